/*
 * Plays one tower course from its menu button in a simulated game and checks checkpoints, deaths,
 * payments, section streaming and bots. Spire writes the wanted progress to the store and then
 * enters the level, so a test begins at the checkpoint it names. From there a test places the
 * player or taps buttons, lets game time run, and reads the outcome from the store, the player or
 * the scene. Progress lives under the store key Helllevel and coins under Bucks, which is why both
 * can be compared across a restart.
 */
#include "course/bots/bot_controller.h"
#include "course/checkpoints.h"
#include "course/kill_zones.h"
#include "course/player/player_check.h"
#include "course/trigger_props.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "shell/skins/map_skins.h"
#include "shell/sound.h"
#include "support/autoplay/autoplayer.h"
#include "support/monkey.h"
#include "support/park_game.h"

namespace tumble::course {
namespace {

using support::ParkGame;

constexpr int kSpiralSpire = 4;

class Spire : public ParkGame {
 public:
  // The base class has started the game by the time this body runs. The checkpoint must be in the
  // store before Enter, because the course takes its starting place from there.
  explicit Spire(int savedCheckpoint, support::DriverOptions options = {}) : ParkGame(std::move(options)) {
    Preferences::SetInt("Helllevel", savedCheckpoint);
    Enter();
  }

  // Kept apart from the constructor so that a test can come back in after Restart without
  // overwriting the progress it wants to check.
  void Enter() {
    TapWhenThere("Hell");
    Wait(0.5f);
  }
  static CheckPoints_Manager& checkpoints() { return The<CheckPoints_Manager>(); }
  static PlayerCheck& player() { return The<PlayerCheck>(); }
  static int coins() { return Preferences::GetInt("Bucks"); }
  static Vec3 Checkpoint(int index) { return checkpoints().CheckPoints[index]->transform().position(); }

  bool StandsOn(int index) { return Distance(player().transform().position(), Checkpoint(index)) < 0.6f; }
  // Sets the player down instead of walking there, then runs 0.3 seconds of game time so that
  // triggers at that place can react before the caller checks anything.
  void Visit(Vec3 position) {
    PlacePlayer(position);
    Wait(0.3f);
  }
  // Returns once the return panel is up, so the caller can tap an answer at once. A failed ASSERT
  // leaves this helper alone; the calling test carries on.
  void FallIntoLava() {
    PlacePlayer({12, 0, -20});
    ASSERT_TRUE(WaitUntil([] { return player().UiReturn->IsActive(); }, 4));
  }
  // Gives the indices of the active sections in order, each followed by a space, so expected
  // strings end in a space too: sections 0 to 3 read "0 1 2 3 ".
  static std::string ActiveSections() {
    std::string active;
    for (int i = 0; const auto& section : checkpoints().Level_Platforms) {
      if (section->IsActive()) active += fmt::format("{} ", i);
      // Counts inactive sections as well, which keeps the number equal to the section's index in
      // Level_Platforms.
      ++i;
    }
    return active;
  }
};

TEST(SpiralSpire, CanBeClimbedAndPaysWithKeysAndWithThumbs) {
  for (const bool mobile : {false, true}) {
    Spire game(0, {.mobile = mobile});
    const support::AutoplayResult result = support::Autoplay(game, 400);
    EXPECT_TRUE(result.finished) << "mobile " << mobile << ", stuck at " << Preferences::GetInt("Helllevel");
    // Twenty checkpoints at 50 coins each and 1000 for the finish make 2000.
    EXPECT_EQ(game.coins(), 20 * 50 + 1000);
    game.Wait(0.5f);
    EXPECT_TRUE(game.StandsOn(0));
    game.Tap("Forward");
    EXPECT_TRUE(game.StandsOn(0)) << "the way back to the prize is closed";
    game.TapWhenThere("Menu");
    EXPECT_EQ(Scene::Active().name(), "Menu");
  }
}

TEST(SpiralSpire, DyingRespawningSkippingAndRestartingKeepTheProgress) {
  Spire game(0);
  game.Visit(game.Checkpoint(1));
  game.Visit(game.Checkpoint(2));
  game.FallIntoLava();
  game.TapWhenThere("Continue");
  game.Wait(2.2f);
  EXPECT_TRUE(game.StandsOn(2)) << "the newest checkpoint, not the one before";
  EXPECT_EQ(game.player().currentHealth(), 100);

  game.FallIntoLava();
  game.TapWhenThere("Skip stage");
  game.TapWhenThere("Collect");
  game.Wait(2.5f);
  EXPECT_TRUE(game.StandsOn(3));
  EXPECT_EQ(game.Events().back().body, R"({"ad_type":"reward", "placement":"skip_level"})");

  game.Restart();
  // Three checkpoints out of 20 are 15 percent.
  EXPECT_TRUE(game.Shows("15%"));
  game.Enter();
  EXPECT_TRUE(game.StandsOn(3));
  // Checkpoints 1, 2 and 3 paid 50 each. The skipped stage counts like a climbed one, and neither
  // the deaths nor coming back in pays again.
  EXPECT_EQ(game.coins(), 150);
}

TEST(SpiralSpire, ARespawnChosenInAFallOutlastsADeathOnTheWay) {
  Spire game(10);
  // High above the lava, so that Continue can be tapped while the player is still falling. The
  // death then arrives after the choice, and the respawn must still happen without a second
  // question.
  game.PlacePlayer({12, 45, -20});
  game.TapWhenThere("Continue");
  EXPECT_TRUE(game.WaitUntil([&] { return game.player().isDead(); }, 1.5f));
  game.Wait(4);
  EXPECT_TRUE(game.StandsOn(10));
  EXPECT_TRUE(game.player().MeshPlayer->IsActive());
  EXPECT_FALSE(game.CanTap("Continue"));
}

TEST(SpiralSpire, FallingOutOfTheWorldAsksOnceAndDoesNotKill) {
  Spire game(4);
  game.PlacePlayer({12, -20, -20});
  game.TapWhenThere("To the start");
  // The wait is expected to run out: for three seconds neither a new panel nor a death may follow
  // the answer.
  EXPECT_FALSE(game.WaitUntil([&] { return game.CanTap("Continue") || game.player().isDead(); }, 3));
  EXPECT_TRUE(game.StandsOn(0));
  game.checkpoints().ClickButtonPlusRewardVertical();
  // One past the saved 4, so going to the start has not lowered what was reached.
  EXPECT_TRUE(game.StandsOn(5));
}

TEST(SpiralSpire, AStripStillKillsAfterItsSectionWasStreamedOutDuringADeath) {
  Spire game(6);
  // Copied once before any streaming, so both rounds aim at the same point even while the strip's
  // section is switched off.
  const Vec3 strip = Scene::Active().Find<kill1>()->transform().position();
  for (int death = 0; death < 2; ++death) {
    game.Visit(strip);
    EXPECT_TRUE(game.player().isDead());
    // Moves the active sections up to 20 while the player lies dead on the strip. The second round
    // of the loop then shows that the strip still kills once its section has returned.
    game.checkpoints().CheckLevels(20, true);
    game.checkpoints().CheckLevels(20, true);
    game.player().ActivatePlayerToLast();
    game.Wait(2.2f);
  }
}

TEST(SpiralSpire, AWaveCanSpareTheBots) {
  for (const bool onlyPlayer : {true, false}) {
    Spire game(3);
    game.Wait(3);
    Object& wave = Scene::Active().Add("Wave");
    // Large enough to take in the player and the bots together, so that KillOnlyPlayer alone
    // decides who dies.
    wave.Add<BoxCollider>(Vec3(200)).SetTrigger(true);
    wave.Add<KillWave>().KillOnlyPlayer = onlyPlayer;
    game.Wait(0.2f);
    EXPECT_TRUE(game.player().isDead());
    const auto bots = Scene::Active().FindAll<BotConntrollerMovingToPoints>();
    EXPECT_EQ(std::ranges::any_of(bots, [](const auto& bot) { return bot->IsKilled; }), !onlyPlayer);
  }
}

TEST(SpiralSpire, APadSellsItsSkinAndPutsItOn) {
  Spire game(0);
  // The pad at index 3 is taken to sell skin 3, so this relies on FindAll listing the pads in skin
  // order.
  game.Visit(Scene::Active().FindAll<shell::BuySkinTrigger>().at(3)->transform().position());
  game.TapWhenThere("Buy");
  EXPECT_EQ(Preferences::GetInt("skin3"), 1);
  EXPECT_TRUE(game.player().MeshPlayer->children()[3]->IsActive());
}

TEST(SpiralSpire, AFinishPaysOnceHoweverOftenItsPanelIsReopened) {
  Spire game(20);
  for (int claim = 0; claim < 3; ++claim) game.player().FinishLevel();
  game.player().RewardToStart();
  game.player().ActivatePlayerToLast();
  game.Wait(2.5f);
  EXPECT_EQ(game.coins(), 1000);
  EXPECT_TRUE(game.StandsOn(0));
  // The active window reaches three sections to either side of the checkpoint. At 0 the lower half
  // is cut off, which leaves 0 to 3.
  EXPECT_EQ(game.ActiveSections(), "0 1 2 3 ");
}

TEST(SpiralSpire, EachModeCountsItsOwnCheckpointsAndAllOfThemStream) {
  const std::tuple<const char*, int, int> cases[] = {
      {"Every one", 7, 100}, {"Every other", 6, 50}, {"Only the first", 0, 0}};
  for (const auto& [mode, saved, coins] : cases) {
    Spire game(0);
    game.TapWhenThere("Settings");
    game.TapWhenThere(mode);
    // Going over both checkpoints twice shows that each pays once: the first mode ends with 2 * 50
    // = 100 coins, not 200.
    for (const int index : {6, 7, 6, 7}) game.Visit(game.Checkpoint(index));
    EXPECT_EQ(Preferences::GetInt("Helllevel"), saved);
    EXPECT_EQ(game.coins(), coins);
    // In the last mode nothing is saved or paid, yet the sections around checkpoint 7 are still
    // active.
    EXPECT_EQ(game.ActiveSections(), saved == 6 ? "3 4 5 6 7 8 9 " : "4 5 6 7 8 9 10 ");
  }
}

TEST(SpiralSpire, TheButtonsStayWithinWhatWasReachedWhateverTheStoreHolds) {
  // Stored progress is held within 0 to 20. A stored 999 makes Forward lead to 20 and Back to 19,
  // while -9 leads to 0 both times.
  for (const auto& [stored, reached] : {std::pair{2, 2}, {-9, 0}, {999, 20}}) {
    Spire game(stored);
    game.TapWhenThere("Forward");
    EXPECT_TRUE(game.StandsOn(reached));
    game.TapWhenThere("Back");
    EXPECT_TRUE(game.StandsOn(std::max(reached - 1, 0)));
  }
}

TEST(SpiralSpire, HealthComesBackAfterAPause) {
  Spire game(0);
  const float hit = Time::Now();
  game.player().DeathAnim(40);
  EXPECT_TRUE(game.WaitUntil([&] { return game.player().SoundManager->shortSoundSource->IsPlaying(); }, 0.2f))
      << "the knock is heard";
  // The wait for the sound has used up an unknown part of the pause, so this waits only for the
  // rest, up to 2.9 seconds after the hit. Health is still 100 - 40 = 60 then, and the 10 points
  // come back within the next 2.1 seconds.
  game.Wait(2.9f - (Time::Now() - hit));
  EXPECT_EQ(game.player().currentHealth(), 60);
  game.Wait(2.1f);
  EXPECT_NEAR(game.player().currentHealth(), 70, 0.2f);
}

TEST(SpiralSpire, PortalsAnswerOnlyThePlayer) {
  Spire game(9);
  game.Visit(game.The<TransportTo>().transform().position());
  EXPECT_TRUE(game.StandsOn(10));

  // Brings the saved progress to 20, so that a restart wrongly set off by the stranger would show
  // as a loss.
  game.Visit(game.Checkpoint(20));
  const Vec3 restart = game.The<Restart>().transform().position();
  Scene::Active().Add("Stranger", restart).Add<CapsuleCollider>();
  game.Wait(0.2f);
  EXPECT_EQ(Preferences::GetInt("Helllevel"), 20);
  game.Visit(restart);
  EXPECT_TRUE(game.StandsOn(0));
  EXPECT_EQ(Preferences::GetInt("Helllevel"), 0);
}

TEST(SpiralSpire, APlateStaysDownForAPlayerWhoComesStraightBack) {
  Spire game(10);
  const Transform& plate = game.The<CapsuleButton3D>().transform();
  const Vec3 rest = plate.position();
  const Vec3 rim = rest + kRight * 1.2f;
  // The player steps off once, returns for about 1.2 seconds and leaves again 0.3 seconds before
  // the check. A release still counting from the first departure, some 1.8 seconds back, would
  // have had time to raise the plate, which is up again 1.3 seconds after the last one.
  for (const Vec3 stop : {rim, game.Checkpoint(10), rim, rim, rim, rim, game.Checkpoint(10)}) game.Visit(stop);
  EXPECT_NEAR(plate.position().y, rest.y - 0.195f, 0.001f);
  game.Wait(1);
  EXPECT_NEAR(plate.position().y, rest.y, 0.001f);
}

TEST(SpiralSpire, ARideIsTrackedByItsHeight) {
  Spire game(0);
  {
    const Authoring authoring;
    // Far to the side at x = 100, so only the height of 33 can bring in sections 5 to 11 while the
    // player's own progress stays at 0. The manager is assigned before the Authoring block ends
    // and frames run.
    Scene::Active().Add("Ride", {100, 33, 0}).Add<HelicopterCheck>().checkPointsManager = game.checkpoints();
  }
  game.Wait(1.5f);
  EXPECT_EQ(game.ActiveSections(), "5 6 7 8 9 10 11 ");
  EXPECT_EQ(Preferences::GetInt("Helllevel"), 0);
}

TEST(SpiralSpire, TheBotsKeepRunningForTenMinutes) {
  Spire game(8);
  const auto bots = Scene::Active().FindAll<BotConntrollerMovingToPoints>(Search::IncludeInactive);
  ASSERT_EQ(bots.size(), 5);
  for (int halfMinute = 0; halfMinute < 20; ++halfMinute) {
    // Started afresh for each half minute, so that earlier roaming cannot hide a bot that froze
    // later.
    std::vector<Bounds> roamed(bots.size());
    std::vector<int> timesOnMesh(bots.size());
    for (int second = 0; second < 30; ++second) {
      game.Wait(1);
      for (size_t i = 0; i < bots.size(); ++i) {
        roamed[i].Include(bots[i]->transform().position());
        // Adds one for each second in which the bot is within 0.4 of the mesh. At least 4 of 30
        // samples must be, which leaves room for jumps and falls.
        timesOnMesh[i] += Navigation::NearestPoint(bots[i]->transform().position(), 0.4f).has_value();
      }
    }
    for (size_t i = 0; i < bots.size(); ++i) {
      ASSERT_GT(Length(roamed[i].Size()), 8) << "bot " << i << " froze in half minute " << halfMinute;
      ASSERT_GT(timesOnMesh[i], 3) << "bot " << i << " stayed off the mesh in half minute " << halfMinute;
    }
  }
}

TEST(SpiralSpire, SurvivesAMonkey) {
  for (const int seed : {1, 2, 3}) {
    // Seeds 1, 2 and 3 start at checkpoints 2, 8 and 14, and the second plays by touch.
    Spire game(seed * 6 - 4, {.seed = static_cast<uint64_t>(seed), .mobile = seed == 2});
    support::Monkey(game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tumble::course
