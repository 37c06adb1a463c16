/*
 * Climbs the three towers with autoplay and checks what each top pays and opens. Progress shows in
 * two places: the preferences hold points, coins and unlocked towers, while a cage of colliders
 * bars each later tower until its object is switched off. One test skips the ad at the top
 * instead, and then neither the balance nor the cage may change.
 */
#include <set>

#include "content/kits/course/route.h"
#include "course_modes/jump_towers.h"
#include "platform/physics/collider.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble {
namespace {

using course_modes::PlusToJumpManager;

// Reads the first collider only, so the list must not be empty and the cage has to be switched on
// and off as a whole.
bool CageStands(const std::vector<Ref<Collider>>& cage) { return cage.front()->object().activeSelf(); }

TEST(JumpTowers, TheFirstTowerCanBeClimbedFromScratchAndPays) {
  support::ParkGame game({.mobile = true});
  game.TapWhenThere("Enter");
  EXPECT_TRUE(support::Autoplay(game, 200).finished) << "at " << Preferences::GetInt("PlusToJump_JumpPoints");
  EXPECT_EQ(Preferences::GetInt("Bucks"), 2000);
  EXPECT_EQ(Preferences::GetInt("PlusToJump_Tower2_Unlocked"), 1);
  EXPECT_EQ(Preferences::GetInt("Enter_Completed"), 1);
  EXPECT_FALSE(CageStands(support::ParkGame::The<PlusToJumpManager>().tower2BlockingColliders));
  EXPECT_EQ(game.faults(), 0);
}

TEST(JumpTowers, EachTopOpensTheNextTower) {
  support::ParkGame game;
  game.TapWhenThere("Enter");
  // This reference is used through all three climbs, so the scene must not be reloaded between
  // them.
  const PlusToJumpManager& towers = support::ParkGame::The<PlusToJumpManager>();
  EXPECT_TRUE(CageStands(towers.tower2BlockingColliders));
  EXPECT_TRUE(CageStands(towers.tower3BlockingColliders));

  ASSERT_TRUE(support::Autoplay(game, 200).finished)
      << "at " << Preferences::GetInt("PlusToJump_JumpPoints") << " " << game.Player()->transform().position().x << ","
      << game.Player()->transform().position().y;
  EXPECT_EQ(towers.GetCurrentActiveTower(), 2);
  // One top opens one tower: the third stays shut after the first climb.
  EXPECT_TRUE(CageStands(towers.tower3BlockingColliders));

  ASSERT_TRUE(support::Autoplay(game, 400).finished) << "at " << Preferences::GetInt("PlusToJump_JumpPoints");
  EXPECT_EQ(towers.GetCurrentActiveTower(), 3);
  EXPECT_FALSE(CageStands(towers.tower3BlockingColliders));
  EXPECT_EQ(Preferences::GetInt("PlusToJump_Tower3_Unlocked"), 1);

  ASSERT_TRUE(support::Autoplay(game, 600).finished) << "at " << Preferences::GetInt("PlusToJump_JumpPoints");
  // There is no fourth tower, so the active one stays at 3.
  EXPECT_EQ(towers.GetCurrentActiveTower(), 3);
  // The exact sum of 12000 also fails if a top pays twice.
  EXPECT_EQ(Preferences::GetInt("Bucks"), 2000 + 4000 + 6000);
  EXPECT_EQ(game.faults(), 0);
}

// Names go into a set so that the buttons on screen at two moments can be compared; buttons
// sharing a name count as one.
std::set<std::string> Pressable(support::ParkGame& game) {
  std::set<std::string> names;
  for (const support::PressableButton& button : game.Buttons()) names.insert(button.name);
  return names;
}

TEST(JumpTowers, NothingButTheAdAtTheTopPaysOrOpensTheNextTower) {
  support::ParkGame game;
  game.TapWhenThere("Enter");
  const PlusToJumpManager& towers = support::ParkGame::The<PlusToJumpManager>();
  // Taken before the top is reached, to tell the ordinary buttons from those the top adds.
  const std::set<std::string> below = Pressable(game);
  game.PlacePlayer(support::ParkGame::The<kits::CourseRoute>().stages.front().back().to + kUp * 0.5f);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Tower 1 climbed!"); }, 2));
  const std::set<std::string> atTheTop = Pressable(game);
  ASSERT_TRUE(atTheTop.contains("+2000 🪙"));

  game.Tap("+2000 🪙");
  game.TapWhenThere("Skip");
  for (const std::string& button : atTheTop) {
    // Tries every button the top added except the paying one. CanTap is asked each time because an
    // earlier tap may have closed the panel.
    if (!below.contains(button) && button != "+2000 🪙" && game.CanTap(button)) game.TapWhenThere(button);
  }
  // Leaves time for a late payment to show up before the balance is read.
  game.Wait(1);
  EXPECT_EQ(Preferences::GetInt("Bucks"), 0);
  EXPECT_EQ(towers.GetCurrentActiveTower(), 1);
  EXPECT_TRUE(CageStands(towers.tower2BlockingColliders));
}

TEST(JumpTowers, SurvivesAMonkey) {
  for (const uint64_t seed : {1, 2, 3}) {
    support::ParkGame game({.seed = seed});
    // Seeds 1, 2 and 3 start with 0, 40 and 80 points. They are stored before the mode is entered,
    // so that it starts from them.
    Preferences::SetInt("PlusToJump_JumpPoints", static_cast<int>(seed) * 40 - 40);
    game.TapWhenThere("Enter");
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble
