/*
 * Plays the arena maps by autoplayer, by posted input and by random monkey, and checks what the
 * scene holds afterwards. Arena boots a TestGame on the arena scenes and loads the wanted map; the
 * tests then run frames and look objects up in the active scene. A time scale of 0 means that play
 * is halted, either by the spell cards or by the menu, and CardsShown tells the two apart. Restart
 * followed by Boot checks what outlives a session.
 */
#include "content/scenes/wizard_arena/arena_scenes.h"
#include "platform/graphics/camera.h"
#include "platform/ui/group.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/test_game.h"
#include "wizard_arena/enemies.h"
#include "wizard_arena/menus.h"
#include "wizard_arena/player.h"
#include "wizard_arena/spells.h"

namespace tumble::wizard_arena {
namespace {

using support::DriverOptions;
using support::TestGame;

// The index is also the scene number given to LoadScene, so the order here has to match that of
// ArenaScenes.
constexpr std::array kMaps{"ArenaStart", "ArenaMapOne", "ArenaMapTwo"};

class Arena : public TestGame {
 public:
  // Boot already opens scene 0, so only the other maps need a load of their own.
  explicit Arena(int map, DriverOptions options = {}) : TestGame(WithScenes(std::move(options))) {
    Boot();
    if (map != 0) LoadScene(map);
  }

  /// The living enemies that a look at the field finds.
  static int EnemiesStanding() { return static_cast<int>(Scene::Active().FindAll<EnemyAI>().size()); }

  bool CanTap(std::string_view name) {
    return std::ranges::count(Buttons(), name, &support::PressableButton::name) > 0;
  }
  // Needs a scene with an AbilitySystem in it, active or not, since the result of the search is
  // used directly.
  static bool CardsShown() {
    return Scene::Active().Find<AbilitySystem>(Search::IncludeInactive)->_canvasGroup->interactable;
  }

  /// Every copy that the scene's pools have made so far.
  static int CopiesMade() {
    // Inactive pools are searched too, and the sizes count copies at rest as well as those in use.
    // The total therefore shows how far the pools have grown, not how busy the field is.
    int copies = 0;
    for (const auto& pool : Scene::Active().FindAll<EnemyPool>(Search::IncludeInactive)) copies += Size(pool->pool);
    copies += Size(Scene::Active().Find<DeathPool>(Search::IncludeInactive)->pool);
    copies += Size(Scene::Active().Find<FireBallPool>(Search::IncludeInactive)->pool);
    copies += Size(Scene::Active().Find<PickUpPool>(Search::IncludeInactive)->pool);
    return copies;
  }

 private:
  // A pool that has not been set up yet is an empty optional and counts as 0.
  template <class Pool>
  static int Size(const std::optional<Pool>& pool) {
    return pool ? static_cast<int>(pool->pool().size()) : 0;
  }

  // Replaces the scenes in the options and lets the rest, such as seed and mobile, pass through.
  // It is static because it runs to make the base class's argument, before the Arena exists.
  static DriverOptions WithScenes(DriverOptions options) {
    options.scenes = scenes::ArenaScenes();
    return options;
  }
};

TEST(WizardArena, IsFoughtToASpellChoiceOnEachMapWithKeysAndWithThumbs) {
  for (const bool mobile : {false, true}) {
    for (int map = 0; map < std::ssize(kMaps); ++map) {
      Arena game(map, {.mobile = mobile});
      const support::AutoplayResult result = support::Autoplay(game, 180);
      EXPECT_TRUE(result.finished) << kMaps[map] << ", mobile " << mobile;
      EXPECT_EQ(Scene::Active().name(), kMaps[map]);
      const auto& spells = *Scene::Active().Find<AbilitySystem>(Search::IncludeInactive);
      // The autoplayer's goal is the first spell choice, so exactly one spell is owned here. The
      // check also guards the [0] below.
      ASSERT_EQ(spells.playerArsenal.size(), 1u) << kMaps[map];
      // The chosen spell is in the scene, and play goes on.
      const std::string chosen = spells.playerArsenal[0]->AbilityPrefab.name + "(Clone)";
      EXPECT_TRUE(Scene::Active().FindNamed(chosen, Search::IncludeInactive)) << kMaps[map] << ": " << chosen;
      // The cards halt the clock while they are up; a scale of 1 shows that the choice set it
      // going again.
      EXPECT_EQ(Time::Scale(), 1) << kMaps[map];
    }
  }
}

TEST(WizardArena, TheWizardWalksLooksAndCastsByKeysAndMouseOnEachMap) {
  for (int map = 0; map < std::ssize(kMaps); ++map) {
    Arena game(map);
    game.Wait(3.2f);
    const Vec3 start = game.Player()->transform().position();
    Input::Post(KeyEvent{Key::W, true});
    game.Wait(1);
    Input::Post(KeyEvent{Key::W, false});
    game.Frames(2);
    // The difference from the start is taken so that the check holds wherever a map puts the
    // wizard. Walking by W gains z and hardly any x, so the view starts out along z.
    const Vec3 walked = game.Player()->transform().position() - start;
    EXPECT_GT(walked.z, 4) << kMaps[map];
    EXPECT_LT(std::abs(walked.x), 0.3f) << kMaps[map];

    // A drag of the mouse to the right turns the view that way.
    for (int frame = 0; frame < 10; ++frame) {
      Input::Post(MouseMoveEvent{{640 + 20.0f * static_cast<float>(frame), 360}, {20, 0}});
      game.Frames();
    }
    // As the view began along z, a forward x above 0.3 can only come from a turn to the right.
    const Vec3 facing = Camera::Main()->transform().forward();
    EXPECT_GT(facing.x, 0.3f) << kMaps[map];

    // Holding the button swings the staff, which looses fireballs where the view points.
    const auto& balls = *Scene::Active().Find<FireBallPool>(Search::IncludeInactive);
    Input::Post(MouseButtonEvent{MouseButton::Left, true});
    bool flew = false;
    // The frame runs in the loop's step, after the pool has been looked at. The loop ends with the
    // first active ball or after 60 frames; balls at rest stay in the pool inactive, so its size
    // alone would prove nothing.
    for (int frame = 0; frame < 60 && !flew; ++frame, game.Frames()) {
      for (const auto& ball : balls.pool->pool()) flew |= ball->object().IsActive();
    }
    Input::Post(MouseButtonEvent{MouseButton::Left, false});
    EXPECT_TRUE(flew) << kMaps[map];
  }
}

TEST(WizardArena, EachMapHasAWayBackToTheStartAtOnceAndAfterRandomPlay) {
  for (int map = 1; map < std::ssize(kMaps); ++map) {
    // With 0 the monkey is left out and the way back is sought from the untouched map; with 20 it
    // is sought from wherever random play has led.
    for (const float play : {0.0f, 20.0f}) {
      Arena game(map);
      const auto seed = static_cast<uint64_t>(map);
      if (play > 0) support::Monkey(game, play, seed);
      EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << kMaps[map] << ", after " << play << " s of play";
      EXPECT_EQ(Scene::Active().name(), kMaps[0]);
      EXPECT_EQ(game.TakeFaults(), 0);
    }
  }
}

TEST(WizardArena, AFallOpensTheMenuWhoseMapsOpenOneAfterTheOther) {
  Arena game(0);
  // The clock stops for the spell cards as well, so a scale of 0 counts as a fall only while no
  // cards are shown.
  const auto fall = [&] {
    // Standing still, the crowd gets him.
    EXPECT_TRUE(game.WaitUntil([] { return Time::Scale() == 0 && !Arena::CardsShown(); }, 120));
    game.Wait(0.3f);
  };
  const auto canTap = [&](std::string_view name) {
    return std::ranges::count(game.Buttons(), name, &support::PressableButton::name) > 0;
  };
  // A mouse player, his pointer locked by the fight, gets it back with the menu.
  Input::SetPointerLocked(true);
  fall();
  EXPECT_FALSE(Input::IsPointerLocked());
  EXPECT_TRUE(canTap("Snowfield"));
  // The hall is not on offer yet, because the snowfield has not been entered. The second fall, in
  // the snowfield, finds it open.
  EXPECT_FALSE(canTap("Volcanic hall"));
  game.Tap("Snowfield");
  game.Wait(0.5f);
  ASSERT_EQ(Scene::Active().name(), "ArenaMapOne");
  EXPECT_EQ(Time::Scale(), 1);
  fall();
  game.Tap("Volcanic hall");
  game.Wait(0.5f);
  ASSERT_EQ(Scene::Active().name(), "ArenaMapTwo");
  // The best map entered is kept.
  game.Restart();
  game.Boot();
  fall();
  EXPECT_TRUE(canTap("Volcanic hall"));
  game.Tap("Play");
  game.Wait(0.5f);
  EXPECT_EQ(Scene::Active().name(), "ArenaStart");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(WizardArena, NewLocationLeadsOnToTheFurthestOpenMap) {
  Arena game(0);
  const auto fightToTheNotice = [&] {
    const auto player = support::MakeArenaPlayer();
    // One Play per turn, for at most 120 s worth of frames. The assertion after the loop tells a
    // notice that came from a loop that ran out.
    for (int frame = 0; frame < game.FramesIn(120) && !game.CanTap("New location!"); ++frame) player->Play(game);
    player->Stop(game);
    ASSERT_TRUE(game.CanTap("New location!")) << Scene::Active().name();
    game.Tap("New location!");
    game.Wait(0.5f);
  };
  fightToTheNotice();
  EXPECT_EQ(Scene::Active().name(), "ArenaMapOne");
  // Entering the snowfield opened the hall too, and of the two loads the last wins.
  fightToTheNotice();
  EXPECT_EQ(Scene::Active().name(), "ArenaMapTwo");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(WizardArena, TheShopSellsAnAccessoryThatTheWizardWearsAgainAfterARestart) {
  Arena game(0);
  EXPECT_TRUE(game.WaitUntil([] { return Time::Scale() == 0 && !Arena::CardsShown(); }, 120));
  game.Wait(0.3f);
  game.Tap("Shop");
  game.Wait(0.3f);
  const auto& shop = *Scene::Active().Find<BuyAccs>(Search::IncludeInactive);
  EXPECT_TRUE(shop._buyAccs->IsActive());
  // The menu steps aside, and a second camera shows the wizard from behind.
  EXPECT_FALSE(Scene::Active().Find<BackSettings>(Search::IncludeInactive)->_canvasMainMenu->IsActive());
  EXPECT_EQ(Camera::Main()->object().name, "ShopCamera");
  game.Tap("Buy Cape");
  game.Wait(0.3f);
  // The purse starts at 10,000,000 and the cape costs 5,000, which leaves 9,995,000. The same sum
  // is expected after the restart, so wearing the cape again must not charge for it again.
  EXPECT_EQ(shop._money, 10'000'000 - 5'000);
  ASSERT_TRUE(shop._currentAccessory);
  EXPECT_EQ(shop._currentAccessory->parent(), shop._spine);
  game.Tap("Close");
  game.Wait(0.3f);
  EXPECT_TRUE(Scene::Active().Find<BackSettings>(Search::IncludeInactive)->_canvasMainMenu->IsActive());
  EXPECT_NE(Camera::Main()->object().name, "ShopCamera");

  game.Restart();
  game.Boot();
  game.Frames(2);
  const auto& again = *Scene::Active().Find<BuyAccs>(Search::IncludeInactive);
  EXPECT_EQ(again._money, 10'000'000 - 5'000);
  EXPECT_EQ(again._currentAccessoryIndex, 1);
  EXPECT_TRUE(again._currentAccessory);
}

TEST(WizardArena, TheWizardJumpsByTheTouchButtonOnEachMap) {
  for (int map = 0; map < std::ssize(kMaps); ++map) {
    Arena game(map, {.mobile = true});
    game.Wait(3.5f);
    const auto buttons = game.Buttons();
    const auto jump = std::ranges::find(buttons, "Jump", &support::PressableButton::name);
    ASSERT_NE(jump, buttons.end()) << kMaps[map];
    // The press and the release are three frames apart, so that the game sees the finger down
    // before it sees it lifted.
    Input::Post(TouchEvent{2, TouchPhase::Began, jump->point});
    game.Frames(3);
    Input::Post(TouchEvent{2, TouchPhase::Ended, jump->point});
    float highest = 0;
    // The condition also records the highest point so far. If the second runs out, the check below
    // still reports how high he got.
    game.WaitUntil([&] { return (highest = std::max(highest, game.Player()->transform().position().y)) > 1.5f; }, 1);
    EXPECT_GT(highest, 1.5f) << kMaps[map];
    EXPECT_TRUE(game.WaitUntil([&] { return game.Player()->transform().position().y < 0.1f; }, 2)) << kMaps[map];
  }
}

TEST(WizardArena, TenMinutesOfPlayKeepTheCountTrueAndThePoolsBounded) {
  Arena game(2);
  const auto player = support::MakeArenaPlayer();
  int mostCopies = 0, choices = 0;
  // The end is set in frames that the game has run, so the test covers 600 s of them however many
  // a single Play takes.
  const int64_t until = game.framesRun() + game.FramesIn(600);
  while (game.framesRun() < until) {
    const bool cards = Arena::CardsShown();
    player->Play(game);
    // Adds 1 when the cards were up before this Play and are gone after it, which is one spell
    // chosen.
    choices += cards && !Arena::CardsShown();
    // The counts are compared only while the clock runs; halted moments are passed over.
    if (Time::Scale() == 0) continue;
    ASSERT_EQ(*GlobalEventManager::countEnemy, Arena::EnemiesStanding()) << "after " << choices << " spells";
    mostCopies = std::max(mostCopies, Arena::CopiesMade());
  }
  EXPECT_GE(choices, 3);
  EXPECT_LE(Arena::EnemiesStanding(), 17);
  // Thirty-five copies are made up front; a crowd of seventeen and a few blasts in flight need few more.
  EXPECT_LT(mostCopies, 70);
}

TEST(WizardArena, SurvivesAMonkeyOnEachMap) {
  for (int map = 0; map < std::ssize(kMaps); ++map) {
    // The same seed feeds the game and the monkey, so the map and seed in the message are enough
    // to repeat a failed run.
    for (const uint64_t seed : {1, 2, 3}) {
      Arena game(map, {.seed = seed});
      support::Monkey(game, 120, seed);
      EXPECT_EQ(game.faults(), 0) << kMaps[map] << ", seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tumble::wizard_arena
