/*
 * Plays the colour loop on a small strip of tiles and checks the order and times of its phases,
 * what the panels show and which tiles stand. Tests build a ColourStrip, change the loop while it
 * is still switched off, then enable it and let game time pass. A Recorder subscribed to the loop
 * keeps a timestamped list of phases, which is compared with the moment the loop was enabled or
 * the tiles vanished. The called colour is drawn by the loop, so expectations are phrased against
 * CurrentColorIndex rather than a fixed number.
 */
#include "course_modes/color/color_game.h"

#include "course_modes/color/colour_strip.h"
#include "platform/physics/character_motor.h"
#include "platform/ui/label.h"

namespace tumble::course_modes {
namespace {

/// What the loop said, and when.
struct Phase {
  std::string what;
  int color;
  float at;
};

// The handlers capture `this`, so a Recorder has to stay where it was built for as long as the
// loop may raise events. It hears nothing from before its construction: build it before enabling
// the loop to get the whole story, or midway to catch just what comes next.
class Recorder {
 public:
  explicit Recorder(ColourStrip& strip) {
    ColorGameController& loop = *strip.loop;
    loop.OnWaiting.Subscribe(loop, [this](int color) { heard.push_back({"waiting", color, Time::Now()}); });
    loop.OnSelection.Subscribe(loop, [this](int color) { heard.push_back({"selection", color, Time::Now()}); });
    // This event carries no colour, so -1 fills the field and cannot be mistaken for colour 0.
    loop.OnStartCountdownFinished.Subscribe(loop, [this] { heard.push_back({"started", -1, Time::Now()}); });
    ColorGameEvents::Selection().Subscribe(loop, [this](int color, int seconds) {
      broadcast.push_back({fmt::format("selection {}", seconds), color, Time::Now()});
    });
  }

  // Waiting entries carry a colour too, including the 0 of the count-in, so counting them would
  // list a colour twice per round. One selection entry per round gives the sequence as it was
  // drawn.
  std::vector<int> Announced() const {
    std::vector<int> colors;
    for (const Phase& phase : heard) {
      if (phase.what == "selection") colors.push_back(phase.color);
    }
    return colors;
  }

  std::vector<Phase> heard;
  std::vector<Phase> broadcast;
};

// With these lengths the count-in runs from 0 to 2 s, the call from 2 to 5 s and the vanishing
// from 5 to 7 s, when the next call begins.
TEST(ColorLoop, CountsInThenAnnouncesAndVanishesInTurn) {
  ColourStrip strip({.colors = 3});
  strip.loop->startSeconds = 2;
  strip.loop->waitingSeconds = 3;
  strip.loop->selectionSeconds = 2;
  Recorder recorder(strip);
  const float began = Time::Now();
  strip.loop->SetEnabled(true);
  EXPECT_EQ(strip.ui->startCounterText->text(), "2");
  strip.game.Frames();
  EXPECT_TRUE(strip.grid->IsGridComplete());
  ASSERT_FALSE(recorder.heard.empty());
  EXPECT_EQ(recorder.heard[0].what, "waiting") << "every tile is shown with colour 0 while counting in";
  EXPECT_EQ(recorder.heard[0].color, 0);

  // Half a second into the call. Less than a whole second of it has gone, so the counter still
  // reads the full 3.
  strip.game.Wait(2.5f);
  EXPECT_FALSE(strip.ui->startRoot->IsActive());
  EXPECT_TRUE(strip.ui->waitingRoot->IsActive());
  const int called = strip.loop->CurrentColorIndex();
  for (int color = 0; color < 3; ++color) {
    EXPECT_EQ(strip.ui->colorImages[static_cast<size_t>(color)]->IsActive(), color == called);
    EXPECT_EQ(strip.ui->colorTexts[static_cast<size_t>(color)]->IsActive(), color == called);
  }
  EXPECT_EQ(strip.ui->waitingCounterText->text(), "3");

  strip.game.Wait(3);  // 5.5 s in: the others are gone.
  EXPECT_TRUE(strip.loop->IsVanishing());
  EXPECT_FALSE(strip.ui->waitingRoot->IsActive());
  for (const auto& tile : strip.grid->allTiles) EXPECT_EQ(tile->IsStanding(), tile->colorIndex == called);

  strip.game.Wait(2);  // 7.5 s: all back, and the next colour called.
  EXPECT_FALSE(strip.loop->IsVanishing());
  for (const auto& tile : strip.grid->allTiles) EXPECT_TRUE(tile->IsStanding());

  std::vector<std::string> order;
  for (const Phase& phase : recorder.heard) order.push_back(phase.what);
  // The first "waiting" belongs to the count-in and the second is the real call at 2 s. That makes
  // index 1 the start, index 3 the vanishing at 2 + 3 = 5 s and index 4 the next call at 5 + 2 = 7
  // s.
  EXPECT_EQ(order, (std::vector<std::string>{"waiting", "started", "waiting", "selection", "waiting"}));
  EXPECT_NEAR(recorder.heard[1].at - began, 2, 0.05f);
  EXPECT_NEAR(recorder.heard[3].at - began, 5, 0.05f);
  EXPECT_NEAR(recorder.heard[4].at - began, 7, 0.05f);
  ASSERT_EQ(recorder.broadcast.size(), 1U);
  // The number is the length of the vanishing phase, not of the call before it.
  EXPECT_EQ(recorder.broadcast[0].what, "selection 2");
}

TEST(ColorLoop, ASeededLoopRepeatsItsGridAndItsColours) {
  std::vector<int> layouts[2], colours[2];
  for (int run = 0; run < 2; ++run) {
    ColourStrip strip({.colors = 2});
    strip.loop->useSeed = true;
    strip.loop->seed = 42;
    strip.loop->startSeconds = 0;
    strip.loop->waitingSeconds = strip.loop->selectionSeconds = 1;
    Recorder recorder(strip);
    strip.loop->SetEnabled(true);
    // A round lasts 1 + 1 s and its selection comes after the first of them, so selections fall at
    // 1, 3, 5 and so on up to 23 s. That makes twelve, and stopping at 24.5 s stays clear of the
    // one due at 25 s.
    strip.game.Wait(24.5f);
    for (const auto& tile : strip.grid->allTiles) layouts[run].push_back(tile->colorIndex);
    colours[run] = recorder.Announced();
  }
  EXPECT_EQ(layouts[0], layouts[1]);
  EXPECT_EQ(colours[0], colours[1]);
  ASSERT_EQ(colours[0].size(), 12U);
  // Two colours, twelve draws: some colour comes twice running.
  EXPECT_NE(std::ranges::adjacent_find(colours[0]), colours[0].end());
}

TEST(ColorLoop, ANegativeAnnouncementIsOverAtOnce) {
  ColourStrip strip;
  strip.loop->startSeconds = -1;
  strip.loop->waitingSeconds = -3;
  Recorder recorder(strip);
  strip.loop->SetEnabled(true);
  strip.game.Frames(2);
  // The usual opening still happens in full: waiting, started, waiting, selection. Negative
  // lengths shorten the phases but skip none of them, so index 2 is the call and index 3 its end.
  ASSERT_GE(recorder.heard.size(), 4U);
  EXPECT_EQ(recorder.heard[3].what, "selection");
  EXPECT_LT(recorder.heard[3].at - recorder.heard[2].at, 0.05f);
}

TEST(ColorLoop, AForcedAnnouncementBringsTheTilesBackForItsCount) {
  ColourStrip strip;
  strip.loop->startSeconds = 0;
  strip.loop->selectionSeconds = 20;  // So that the loop itself stays put meanwhile.
  strip.loop->SetEnabled(true);
  ASSERT_TRUE(strip.game.WaitUntil([&] { return strip.loop->IsVanishing(); }, 12));
  // Built after the tiles have vanished, so that its first entry is the forced call and not the
  // loop's own.
  Recorder recorder(strip);
  strip.loop->ForceWaitingPhase();
  for (const auto& tile : strip.grid->allTiles) EXPECT_TRUE(tile->IsStanding());
  EXPECT_TRUE(strip.ui->waitingRoot->IsActive());
  ASSERT_FALSE(recorder.heard.empty());
  EXPECT_EQ(recorder.heard[0].color, strip.loop->CurrentColorIndex());
  EXPECT_EQ(strip.ui->waitingCounterText->text(), "5");
  strip.game.Wait(5.1f);
  EXPECT_FALSE(strip.ui->waitingRoot->IsActive()) << "hidden once counted down";
  for (const auto& tile : strip.grid->allTiles) EXPECT_TRUE(tile->IsStanding());
  // A single entry means that the forced count ended without a selection following it, which is
  // why the tiles are still up.
  EXPECT_EQ(recorder.heard.size(), 1U);
}

TEST(ColorLoop, WarnsAndStopsWithoutItsGridOrPanels) {
  ColourStrip strip;
  strip.loop->ui = nullptr;
  strip.loop->SetEnabled(true);
  strip.game.Wait(3);
  EXPECT_TRUE(strip.game.Logged("ColorGameController: назначьте grid и ui в инспекторе."));
  EXPECT_EQ(strip.loop->CurrentColorIndex(), 0);
  strip.loop->ForceWaitingPhaseImmediate();  // Does nothing, and says nothing more.
}

TEST(ColorLoop, TheReturnBringsEveryTileBackAndPutsThePlayerOnTheLastOne) {
  ColourStrip strip({.colors = 3});
  strip.loop->startSeconds = 0;
  auto& motor = Scene::Active().Add("Player", ColourStrip::kLedge + kUp * 15.0f).Add<CharacterMotor>();
  auto& tracker = motor.object().Add<PlayerLastTileTracker>();
  tracker.motor = motor;
  tracker.controller = strip.loop;
  strip.loop->SetEnabled(true);

  tracker.ReturnToLast();  // No tile yet: nothing happens.
  // The player was placed at 5 + 15 = 20 m, so a height above 19 shows it was not moved to a tile.
  EXPECT_GT(motor.position().y, 19);

  ASSERT_TRUE(strip.game.WaitUntil([&] { return strip.loop->IsVanishing(); }, 12));
  strip.game.Wait(1);
  // One second was waited after the vanishing was noticed, so taking it off again gives the start
  // of that phase.
  const float vanishedAt = Time::Now() - 1;
  const int called = strip.loop->CurrentColorIndex();
  // A tile of another colour has vanished by now, so the return has to bring it back before the
  // player can stand on it.
  const auto gone =
      std::ranges::find_if(strip.grid->allTiles, [&](const auto& tile) { return tile->colorIndex != called; });
  tracker.RegisterTile(**gone);
  tracker.ReturnToLast();
  EXPECT_FALSE(strip.loop->IsVanishing());
  for (const auto& tile : strip.grid->allTiles) EXPECT_TRUE(tile->IsStanding());
  EXPECT_TRUE(strip.ui->waitingRoot->IsActive());
  const Vec3 top = (*gone)->transform().position() + kUp * tracker.yOffset;
  EXPECT_LT(Distance(motor.position(), top), 1e-3f);
  EXPECT_LT(Distance(motor.rotation() * kForward, kRight), 1e-3f) << "facing along the strip";

  // The loop was not restarted: the colour after this one comes when the vanishing phase would have ended.
  Recorder recorder(strip);
  // The recorder was subscribed after the return, so its first entry is the loop's own next call.
  ASSERT_TRUE(strip.game.WaitUntil([&] { return !recorder.heard.empty(); }, 8));
  EXPECT_EQ(recorder.heard.front().what, "waiting");
  EXPECT_NEAR(recorder.heard.front().at - vanishedAt, static_cast<float>(strip.loop->selectionSeconds), 0.05f);
}

}  // namespace
}  // namespace tumble::course_modes
