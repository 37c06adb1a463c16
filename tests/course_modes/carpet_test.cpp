/*
 * Flies the carpet on the plaza, where the player starts with 50,000 to spend. The carpet is
 * reached by renting, buying, a free pad or a direct Mount, and tests follow its enabled state to
 * see when a flight starts and ends.
 */
#include "course/player/carpet.h"

#include "course/checkpoints.h"
#include "course/player/player_check.h"
#include "course_modes/boosters.h"
#include "support/plaza_game.h"

namespace tumble::course_modes {
namespace {

struct Carpet : ::testing::Test {
  support::PlazaGame game{50'000};

  course::KoverController& carpet() { return game.The<course::KoverController>(); }
  course::PlayerCheck& player() { return game.The<course::PlayerCheck>(); }
  Vec3 position() { return game.Player()->transform().position(); }
  void StepOntoThePad() { game.PlacePlayer(game.wallet().koverActivate->transform().position()); }
};

TEST_F(Carpet, ARentFliesLevelWhereTheCameraLooksAndEnds) {
  StepOntoThePad();
  game.WatchAd("Try for 20 s");
  ASSERT_TRUE(game.WaitUntil([&] { return carpet().enabled(); }, 2));
  const Vec3 from = position();
  EXPECT_NEAR(from.y, 4.17f, 0.1f);
  game.Stick({0, 1});
  game.Wait(1);
  game.Stick({0, 0});
  // The full distance is compared, so climbing or sinking would count against it as well as a
  // wrong heading.
  EXPECT_LT(Distance(position(), from + kRight * 10.0f), 1);

  // With the second of steering, about 19 s of the 20 are gone; the next wait goes well past the
  // end.
  game.Wait(18);
  EXPECT_TRUE(carpet().enabled());
  game.Wait(3);
  EXPECT_FALSE(carpet().enabled());
  EXPECT_NEAR(position().y, 0, 0.1f);
}

TEST_F(Carpet, LavaEndsTheFlightAndTheDeadCannotMount) {
  StepOntoThePad();
  game.TapWhenThere("Keep for 50K");
  ASSERT_TRUE(game.WaitUntil([&] { return carpet().enabled(); }, 1));
  game.PlacePlayer({-20, -2, 30});
  ASSERT_TRUE(game.WaitUntil([&] { return player().isDead(); }, 1));
  // Asks for the carpet directly, without a pad, after the death that ended the flight.
  game.wallet().TrytoOpenPanelKovrik();
  EXPECT_FALSE(carpet().enabled());
}

TEST_F(Carpet, AFreePadLeftWithoutACarpetLendsThePlayersOwn) {
  const std::vector<Ref<KoverActivate>> pads = Scene::Active().FindAll<KoverActivate>();
  const auto free = std::ranges::find(pads, true, &KoverActivate::isgiver);
  ASSERT_NE(free, pads.end());
  (*free)->KoverController = nullptr;
  game.PlacePlayer((*free)->transform().position());
  EXPECT_TRUE(game.WaitUntil([&] { return carpet().enabled(); }, 1));
}

TEST_F(Carpet, TheCourseAppearsRoundAFlierWhoCanHopOff) {
  auto& checkpoints = game.The<course::CheckPoints_Manager>();
  carpet().Mount();
  // Hovers 5 m above the checkpoint: its platform must appear for a flier, and hopping off then
  // lands the player there, which stores level 12.
  game.PlacePlayer(checkpoints.CheckPoints[12]->transform().position() + kUp * 5.0f);
  game.Wait(1.5f);
  EXPECT_TRUE(checkpoints.Level_Platforms[12]->activeSelf());
  game.TapWhenThere("Hop off");
  game.Wait(1.5f);
  EXPECT_EQ(Preferences::GetInt("Helllevel"), 12);
}

}  // namespace
}  // namespace tumble::course_modes
