/*
 * Drives a LavaController through start, rise, stop and restart and reads the height of the
 * surface it moves. The surface travels between two marker objects in travelTime seconds, with a
 * warning text shown while it runs. Bots it swallows are switched off and remembered until a
 * restart.
 */
#include "course_modes/lava/rising_lava.h"

#include "support/test_game.h"

namespace tumble::course_modes {
namespace {

/// A surface that climbs from -4 m to 8 m, with its warning.
struct RisingLava : ::testing::Test {
  Ref<LavaController> lava;
  Ref<Object> surface;
  Ref<Object> text;
  support::TestGame game{[this](Scene& scene) {
    Object& shaft = scene.Add("Shaft");
    // Its x of 3 differs from the markers' 0, so copying a marker's whole position would show.
    surface = shaft.AddChild("Surface", {3, 0, 5});
    text = shaft.AddChild("Warning");
    lava = shaft.Add<LavaController>();
    lava->startPoint = shaft.AddChild("Bottom", {0, -4, 0});
    lava->finishPoint = shaft.AddChild("Top", {0, 8, 0});
    lava->lavaObject = surface;
    lava->textObject = text;
    lava->travelTime = 4;
  }};

  float height() const { return surface->transform().position().y; }
};

TEST_F(RisingLava, WaitsAtTheBottomThenRisesEvenlyAndStaysAtTheTop) {
  EXPECT_FLOAT_EQ(height(), -4);
  EXPECT_FALSE(text->activeSelf());
  game.Wait(1);
  EXPECT_FLOAT_EQ(height(), -4);

  lava->StartLava();
  EXPECT_TRUE(text->activeSelf());
  // Twelve metres in 4 s is 3 m/s: -4 + 3 = -1 after one second and 2 after two. The tolerance
  // leaves room for frame steps.
  game.Wait(1);
  EXPECT_NEAR(height(), -1, 0.25f);
  game.Wait(1);
  EXPECT_NEAR(height(), 2, 0.25f);
  EXPECT_EQ(surface->transform().position().x, 3) << "only the height changes";
  game.Wait(2.5f);
  EXPECT_FLOAT_EQ(height(), 8);
  EXPECT_FALSE(lava->IsActive());
  EXPECT_FALSE(text->activeSelf());
}

// The frame that overshoots is held at the top and leaves the controller active; the frame after
// it ends the run.
TEST_F(RisingLava, ALongFrameLandsExactlyOnTheTopAndStopsInTheNext) {
  lava->travelTime = 0.01f;
  lava->StartLava();
  game.Frames();
  EXPECT_FLOAT_EQ(height(), 8);
  EXPECT_TRUE(lava->IsActive());
  game.Frames();
  EXPECT_FALSE(lava->IsActive());
  EXPECT_FALSE(text->activeSelf());
}

TEST_F(RisingLava, ARestartBeginsAgainFromTheBottomWithTheSwallowedBotsBack) {
  Object& first = Scene::Active().Add("Bot1");
  Object& second = Scene::Active().Add("Bot2");
  Object& gone = Scene::Active().Add("Bot3");
  gone.SetActive(false);
  lava->StartLava();
  game.Wait(2);
  // The repeated bot and the one already inactive are not recorded, so these calls and the null
  // one leave a count of 2.
  for (Object* bot : {&first, &first, &gone, &second}) lava->HandleBotCollision(*bot);
  lava->HandleBotCollision(nullptr);
  ASSERT_EQ(lava->GetDisabledBotsCount(), 2) << "each once, and only those still about";
  EXPECT_EQ(lava->disabledBots.front(), Ref<Object>(first));
  EXPECT_FALSE(first.activeSelf());

  // Only recorded bots come back, which is why the third, inactive beforehand, stays off.
  lava->RestartLava();
  EXPECT_FLOAT_EQ(height(), -4);
  EXPECT_EQ(lava->currentTime, 0);
  EXPECT_TRUE(lava->IsActive());
  EXPECT_TRUE(first.activeSelf() && second.activeSelf());
  EXPECT_FALSE(gone.activeSelf());
  EXPECT_EQ(lava->GetDisabledBotsCount(), 0);

  lava->enableBotCollision = false;
  lava->HandleBotCollision(first);
  EXPECT_TRUE(first.activeSelf());
}

TEST_F(RisingLava, StopFreezesItWhereItIs) {
  lava->StartLava();
  game.Wait(2);
  lava->StopLava();
  const float stopped = height();
  // Half of the 4 s climb was still ahead, so a surface that had not stopped would move in this
  // time.
  game.Wait(2);
  EXPECT_FLOAT_EQ(height(), stopped);
  EXPECT_FALSE(text->activeSelf());
}

TEST(RisingLavaSetUp, WithoutBothPointsItNeverMoves) {
  Ref<LavaController> lava;
  support::TestGame game([&](Scene& scene) {
    Object& shaft = scene.Add("Shaft", {0, 2, 0});
    lava = shaft.Add<LavaController>();
    lava->finishPoint = shaft.AddChild("Top", {0, 8, 0});
    lava->autoStart = true;
  });
  // Neither autoStart nor this explicit start takes effect, because startPoint is unset.
  lava->StartLava();
  game.Wait(1);
  EXPECT_FALSE(lava->IsActive());
  EXPECT_FLOAT_EQ(lava->transform().position().y, 2);
}

TEST(RisingLavaSetUp, AHandlerWithoutALavaSaysSo) {
  // No LavaController exists in this scene. The message is matched by its text, so a new wording
  // has to be entered here too.
  support::TestGame game([](Scene& scene) { scene.Add("Surface").Add<LavaTriggerHandler>(); });
  EXPECT_TRUE(game.Logged("LavaTriggerHandler: LavaController не найден!"));
}

}  // namespace
}  // namespace tumble::course_modes
