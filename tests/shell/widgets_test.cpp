/*
 * Tries out buttons, drawers, shakes, menus, sounds and mesh inflation in a small scene with one
 * screen. The fixture builds a fresh scene for each test, and its Add creates a widget and fills
 * in its fields. Tests then post touches or call methods, let frames or seconds pass, and read the
 * result, since much of this behaviour unfolds over time.
 */
#include "shell/widgets/widgets.h"

#include "content/art/scenery.h"
#include "content/art/ui_theme.h"
#include "shell/inflate_mesh.h"
#include "shell/menu/menu_manager.h"
#include "shell/sound.h"
#include "shell/widgets/motion.h"
#include "support/test_game.h"

namespace tumble::shell {
namespace {

struct Widgets : ::testing::Test {
  // Declared before game, whose construction runs the lambda that assigns it; in the other order
  // the reference would not exist yet.
  Ref<Rect> screen;
  support::TestGame game{[this](Scene& scene) { screen = art::ui::AddScreen(scene, "Screen"); }};

  template <class T>
  T& Add(const std::function<void(T&)>& setUp) {
    // Stays in force until the return, so setUp runs under it as well.
    const Authoring authoring;
    T& widget = Scene::Active().Add("Widget").Add<T>();
    setUp(widget);
    return widget;
  }
  static AudioClip& ClipOf(float seconds) {
    // At 1000 samples a second, a 5 second clip has 5000 samples. All are zero, so tests judge by
    // IsPlaying and not by level.
    return Assets::Create<AudioClip>(std::vector<float>(static_cast<size_t>(seconds * 1000)), 1000);
  }
};

TEST_F(Widgets, APressHandlerFiresOncePerPress) {
  int clicks = 0;
  art::ui::AddButton(*screen, "Slap", {.size = {400, 200}}).Bind([&] { ++clicks; }).object().Add<ButtonClickHandler>();
  Input::Post(TouchEvent{0, TouchPhase::Began, {640, 360}});
  game.Frames(3);
  // The finger is still down here: the click belongs to the press, and the release below must add
  // none.
  EXPECT_EQ(clicks, 1);
  Input::Post(TouchEvent{0, TouchPhase::Ended, {640, 360}});
  game.Frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ADrawerOpenedTwiceStillCloses) {
  auto& drawer = Add<ONorOffPanel>([](auto& it) {
    it.targetObject = it.object();
    it.moveSpeed = 100;
    it.openTargetX = 500;
  });
  drawer.Open();
  // Comes before a frame has passed, while the first opening is still under way.
  drawer.Open();
  game.Wait(0.5f);
  drawer.Close();
  game.Wait(3);
  EXPECT_EQ(drawer.transform().position().x, -160);
}

TEST_F(Widgets, AShakeStaysAboutItsStartingAngleAndRestsThere) {
  auto& shake = Add<ShakeZ>([](auto& it) {
    it.useShakeWithPause = true;
    it.shakeDuration = 0.3f;
    // Five degrees short of a full turn, so a swing of ten degrees crosses zero, where plain
    // subtraction of angles would go wrong.
    it.transform().SetLocalRotation(Euler(0, 0, 355));
  });
  const auto turned = [&] { return Angle(shake.transform().rotation(), Euler(0, 0, 355)); };
  EXPECT_TRUE(game.WaitUntil([&] { return turned() > 9; }, 0.3f));
  // False means that the limit was not passed at any time in these 0.7 seconds, which outlast the
  // 0.3 second shake.
  EXPECT_FALSE(game.WaitUntil([&] { return turned() > 10.01f; }, 0.7f));
  EXPECT_LT(turned(), 0.01f);
}

TEST_F(Widgets, ADragInsideTheAreaTurnsTheTarget) {
  Object& figure = Scene::Active().Add("Figure");
  Rect& area = art::ui::AddCard(*screen, "Area", {.size = {600, 600}}).rect();
  auto& turner = area.object().Add<ObjectRotationManager>();
  turner.rotationArea = area;
  turner.SetTargetObject(figure);
  Input::Post(TouchEvent{0, TouchPhase::Began, {640, 360}});
  // The first move goes 40 pixels left inside the area and turns the figure 20 degrees. The second
  // ends outside the area and must add nothing.
  for (const float x : {600.0f, 10.0f}) {
    Input::Post(TouchEvent{0, TouchPhase::Moved, {x, 360}});
    game.Frames(2);
  }
  EXPECT_NEAR(EulerAngles(figure.transform().rotation()).y, 20, 0.01f);
}

TEST_F(Widgets, ClosingTheCustomizationScreenHalfWayReversesTheSlide) {
  auto& menu = Add<MenuManager>([&](auto& it) {
    it.PlayMenu = it.levelmenu = it.object().AddChild("Play");
    it.CustomizationMenu = it.money = it.object().AddChild("Customize");
    it.targetObject = it.object().AddChild("Camera", {1, 0, 0});
    it.uiElementToMove = AddRect(screen->object(), "Slider");
  });
  game.Frames();
  menu.OpenCustomizationMenu();
  game.Wait(1);
  EXPECT_FLOAT_EQ(menu.uiElementToMove->offset().x, 100);
  menu.CloseCustomizationMenu();
  game.Wait(0.5f);
  // Half a second into closing, the camera is midway at 2; 0.6 seconds later it must be exactly at
  // 1, where it started.
  EXPECT_NEAR(menu.targetObject->transform().position().x, 2, 0.05f);
  game.Wait(0.6f);
  EXPECT_EQ(menu.targetObject->transform().position().x, 1);
  EXPECT_TRUE(menu.PlayMenu->IsActive());
}

TEST_F(Widgets, ShortSoundsQueueOneDeepAndTheNewestWins) {
  auto& sound = Add<SoundManager>([](auto&) {});
  // Returns the time up to the last frame with sound, not up to the moment silence is noticed. The
  // 0.2 second allowance bridges the gap between two queued clips.
  const auto secondsUntilSilence = [&] {
    const float start = Time::Now();
    for (float lastHeard = start; true; game.Frames()) {
      if (sound.shortSoundSource->IsPlaying()) lastHeard = Time::Now();
      if (Time::Now() - lastHeard > 0.2f) return lastHeard - start;
    }
  };
  // The 1 second clip plays at once, the 5 second one waits, and the 2 second one takes its place:
  // 1 + 2 seconds and a short gap. Keeping the 5 second clip would give about 6.
  for (const float seconds : {1.0f, 5.0f, 2.0f}) sound.PlaySound(ClipOf(seconds));
  EXPECT_NEAR(secondsUntilSilence(), 3.05f, 0.1f);

  AudioClip& repeated = ClipOf(1);
  sound.PlaySound(repeated);
  // A clip that is already playing is not queued again, so the total stays at 1 second instead of
  // 2.
  sound.PlaySound(repeated);
  EXPECT_NEAR(secondsUntilSilence(), 1, 0.1f);

  sound.SetParameters(1, true);
  // With these parameters the newer clip cuts the older one off, so only its own second is heard.
  for (const float seconds : {5.0f, 1.0f}) sound.PlaySound(ClipOf(seconds));
  EXPECT_NEAR(secondsUntilSilence(), 1, 0.1f);

  Add<SoundManager>([](auto&) {});
  EXPECT_EQ(Scene::Active().FindAll<SoundManager>().size(), 1);
}

TEST_F(Widgets, InflatingSwellsACopy) {
  auto& inflater = Add<InflateMesh>([](auto& it) { art::Show(it.object(), art::Model().Sphere(1)); });
  const Ref<Mesh> copy = inflater.InflateAndSaveMesh();
  EXPECT_EQ(copy->name, "Widget_Inflated");
  EXPECT_NEAR(copy->bounds().max.y, 1.1f, 1e-4f);
  // The mesh on show keeps its radius of 1; only the returned copy has grown to 1.1.
  EXPECT_NEAR(inflater.object().Get<MeshRenderer>()->mesh->bounds().max.y, 1, 1e-4f);
}

}  // namespace
}  // namespace tumble::shell
