/*
 * Checks the orbit camera and the input that steers it through the camera's transform and
 * TargetDistance. Input is posted as events and takes effect when frames run, so the helpers run
 * frames after each event to keep a press, a move and a release apart. In the yard the view starts
 * at a yaw of 90 degrees, looking along +x, and the expected angles build on that.
 */
#include "platform/physics/physics.h"
#include "player_yard.h"

namespace tumble::course {
namespace {

float Yaw(const PlayerYard& yard) { return EulerAngles(yard.camera->transform().rotation()).y; }

void Finger(PlayerYard& yard, int id, TouchPhase phase, Vec2 point) {
  Input::Post(TouchEvent{id, phase, point});
  yard.game.Frames();
}

// The first move has no delta: it only brings the pointer to its place, so that the turn comes
// from the drag alone.
void DragMouse(PlayerYard& yard, Vec2 from, Vec2 way) {
  for (const InputEvent& event :
       {InputEvent(MouseMoveEvent{from, {}}), InputEvent(MouseButtonEvent{MouseButton::Left, true}),
        InputEvent(MouseMoveEvent{from + way, way}), InputEvent(MouseButtonEvent{MouseButton::Left, false})}) {
    Input::Post(event);
    yard.game.Frames();
  }
}

TEST(OrbitCamera, StartsBehindItsTargetAndGlidesToANewOne) {
  Ref<ExampleCharacterCamera> camera;
  support::TestGame game([&](Scene& scene) { camera = scene.Add("Camera").Add<ExampleCharacterCamera>(); });
  const auto position = [&] {
    // The camera is updated by hand with a step of 0.1 s, so each call of position() also moves it
    // on.
    camera->UpdateWithInput(0.1f, 0, {});
    return camera->transform().position();
  };
  // The framing shift and the 7 m of distance are in the camera's own axes, then tilted by its
  // pitch of 30 degrees.
  const Vec3 offset = Euler(30, 0, 0) * Vec3(0.5f, 1.5f, -7);
  camera->SetFollowTransform(Scene::Active().Add("First"));
  EXPECT_LT(Distance(position(), offset), 0.001f);

  camera->SetFollowTransform(Scene::Active().Add("Second", {5, 0, 0}));
  // One step into the glide, the camera has covered 0.2 m of the 5 m; a jump to the new target
  // would show all 5.
  EXPECT_LT(Distance(position(), offset + kRight * 0.2f), 0.001f);
  game.Wait(0.35f);
  EXPECT_LT(Distance(position(), offset + kRight * 5.0f), 0.001f);
}

TEST(OrbitCamera, NeverEntersSceneryWhateverItsFraming) {
  for (const Vec2 framing : {Vec2(0, 1.5f), Vec2(0.5f, 1.5f), Vec2(-2, 3)}) {
    PlayerYard yard;
    yard.camera->FollowPointFraming = framing;
    // A walled yard with pillars, and a low roof over one half.
    for (const float side : {-9.0f, 9.0f}) {
      yard.Block({side, 6, 0}, {1, 12, 20});
      yard.Block({0, 6, side}, {20, 12, 1});
      yard.Block({side / 3, 3, side / 2}, {1, 6, 1});
    }
    yard.Block({5, 2.6f, 0}, {8, 0.4f, 18});

    for (int frame = 0; frame < 3000; ++frame) {
      // Seconds at 60 frames each, so the run lasts 50 s. The sines below have different rates, so
      // that running, turning and tilting meet in ever new combinations.
      const float phase = static_cast<float>(frame) / 60;
      yard.game.Stick({std::sin(phase * 0.9f), std::cos(phase * 0.4f)});
      yard.Hold(Key::Space, frame % 70 == 0);
      // Up on the first frame and held from the second, so the moves turn the camera.
      Input::Post(MouseButtonEvent{MouseButton::Left, frame > 0});
      Input::Post(MouseMoveEvent{{800, 400}, {25 * std::sin(phase * 0.7f), 12 * std::sin(phase * 2)}});
      yard.game.Frames();
      // The sphere is wider than a point test, so the camera has to keep its distance from walls,
      // not just stay out of them.
      ASSERT_TRUE(Physics::OverlapSphere(yard.camera->transform().position(), 0.33f, {Layer()}).empty())
          << "frame " << frame << ", framing " << framing.x;
    }
  }
}

TEST(OrbitCamera, IsSteadyOnARunAndAgainstAWall) {
  for (const int rate : {30, 60}) {
    PlayerYard yard({.framesPerSecond = rate});
    // The near face is at x = -19.5, behind the camera, which looks along +x.
    yard.Block({-20, 10, 0}, {1, 20, 20});
    const auto step = [&] {
      const Vec3 before = yard.camera->transform().position();
      yard.game.Frames();
      return yard.camera->transform().position() - before;
    };
    yard.Hold(Key::S);
    yard.game.Wait(1);
    for (int i = 0; i < rate / 3; ++i) {
      // At the running speed of 7 m/s the camera has to move 0.233 m a frame at 30 frames a second
      // and 0.117 m at 60, with no jitter.
      EXPECT_LT(Distance(step(), Vec3(-7.0f / static_cast<float>(rate), 0, 0)), 0.002f) << rate;
    }
    // At 7 m/s this is time enough for the player to be stopped by the wall as well, so the camera
    // has to be at rest.
    yard.game.Wait(4);
    for (int i = 0; i < rate; ++i) ASSERT_LT(Length(step()), 0.001f) << rate;

    yard.Hold(Key::S, false);
    yard.Hold(Key::W);
    // Coming away from the wall the camera may catch up, but at no more than 12 m/s, which rules
    // out a visible jump.
    for (int i = 0; i < 2 * rate; ++i) ASSERT_LT(Length(step()), 12.0f / static_cast<float>(rate)) << rate;
  }
}

TEST(OrbitCamera, ZoomsFromWhereAWallHasPushedIt) {
  PlayerYard yard;
  // Its near face is 3.5 m behind the player, less than the distance the camera wants.
  yard.Block({-4, 10, 0}, {1, 20, 20});
  Input::Post(MouseMoveEvent{{800, 400}, {}});
  yard.game.Wait(0.2f);
  Input::Post(WheelEvent{1});
  yard.game.Frames();
  EXPECT_LT(yard.camera->TargetDistance, 4) << "from the 8 m that it wanted, one notch would lead to 7.5";
  EXPECT_GT(yard.camera->TargetDistance, 2.5f);
}

TEST(PlayerInput, TheMouseTurnsTheCameraFromTheRightSideAndKeysFollowIt) {
  PlayerYard yard;
  DragMouse(yard, {300, 500}, {100, 0});
  EXPECT_NEAR(Yaw(yard), 90, 0.01f);
  // Starting further right, 500 px turn the view by 90 degrees, from +x to -z; the drag before it
  // began on the left and changed nothing.
  DragMouse(yard, {600, 500}, {500, 0});
  EXPECT_NEAR(Yaw(yard), 180, 0.01f);
  yard.Hold(Key::W);
  yard.game.Wait(1);
  EXPECT_LT(yard.feet().z, -6);
  EXPECT_NEAR(yard.feet().x, 0, 0.01f);

  yard.game.Press(Key::V);
  yard.Hold(Key::W, false);
  yard.Hold(Key::D);
  yard.game.Wait(1);
  // The body goes on facing along the view, -z, while D moves it across.
  EXPECT_LT(yard.motor->forward().z, -0.99f) << "it sidesteps";
}

TEST(PlayerInput, TwoThumbsRunTurnAndJumpAtOnce) {
  PlayerYard yard({.mobile = true});
  const Vec2 stick = yard.camera->joystick->transform().position();
  Finger(yard, 0, TouchPhase::Began, stick);
  Finger(yard, 0, TouchPhase::Moved, stick + Vec2(0, 100));
  yard.game.Wait(0.5f);
  EXPECT_GT(yard.feet().x, 2.5f);
  EXPECT_NEAR(Yaw(yard), 90, 0.01f);

  Finger(yard, 1, TouchPhase::Began, {800, 400});
  Finger(yard, 1, TouchPhase::Moved, {900, 400});
  // 100 px of touch add 27 degrees to the 90.
  EXPECT_NEAR(Yaw(yard), 117, 0.01f);
  // With the stick on this list and a finger resting on it, the next 100 px must not turn the
  // view; otherwise the yaw would come to 144.
  yard.camera->NoRotateUI = {yard.camera->joystick->object()};
  Finger(yard, 1, TouchPhase::Moved, {1000, 400});
  yard.camera->Change();
  Finger(yard, 1, TouchPhase::Ended, {1000, 400});
  EXPECT_NEAR(Yaw(yard), 117, 0.01f) << "the first finger is on the stick";

  Finger(yard, 1, TouchPhase::Began, Scene::Active().FindNamed("Hud")->Find("SafeArea/Jump")->transform().position());
  EXPECT_GT(yard.Peak(0.6f), 2.8f);
  // Only the level part of the velocity is compared, since the jump adds a vertical one.
  EXPECT_NEAR(Length(Flat(yard.motor->baseVelocity)), 7, 0.2f);
}

TEST(PlayerInput, APinchZoomsWithoutTurningAndTheButtonGoesOnFromThere) {
  PlayerYard yard({.mobile = true});
  const auto tapZoom = [&] {
    yard.game.Tap("Zoom");
    return yard.camera->TargetDistance;
  };
  EXPECT_EQ(tapZoom(), 8);
  EXPECT_EQ(tapZoom(), 0);
  EXPECT_EQ(tapZoom(), 8);

  Finger(yard, 0, TouchPhase::Began, {700, 400});
  Finger(yard, 1, TouchPhase::Began, {800, 400});
  // The fingers part from 100 px to 200 px, which has to bring the camera nearer.
  Finger(yard, 0, TouchPhase::Moved, {600, 400});
  Input::Post(WheelEvent{3});
  Finger(yard, 0, TouchPhase::Ended, {600, 400});
  Finger(yard, 1, TouchPhase::Ended, {800, 400});
  EXPECT_NEAR(yard.camera->TargetDistance, 7, 0.001f);
  EXPECT_NEAR(Yaw(yard), 90, 0.01f);
  // The button does not need exactly 8 to zoom in: from the pinched 7 it goes to 0 as well.
  EXPECT_EQ(tapZoom(), 0);
}

TEST(PlayerInput, TheSliderAndTheZoomButtonKeepInStep) {
  PlayerYard yard;
  auto& slider = art::ui::AddSlider(*Scene::Active().FindNamed("Hud"), "Slider", {});
  slider.onChange.Subscribe(*yard.input, &MyPlayer::OnSliderValueChanged);
  // The subscription carries the slider's value to the camera; this reference is the way back, by
  // which the button moves the slider.
  yard.input->ZoomSlider = slider;
  yard.input->EnableSliderZoom = true;
  slider.SetValue(0.25f);
  EXPECT_FLOAT_EQ(yard.camera->TargetDistance, 2);
  yard.input->ToggleZoom();
  EXPECT_EQ(slider.value(), 0);
}

}  // namespace
}  // namespace tumble::course
