/*
 * Drives the chase camera through whole frames of a small game and checks where it ends up. The
 * fixture hangs a camera rig under a plane, points the controller at both the plane and its flight
 * controller, and enables it. Tests then set flight flags, turn the plane or post touches, let
 * frames or seconds pass, and read the camera's yaw, pitch, distance or position. Touches are
 * posted first and a frame is run after them, so that the controller has a step in which to see
 * them.
 */
#include "plane_flight/plane_camera.h"

#include "plane_build/parts.h"
#include "plane_flight/flight_controller.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

/// A plane of one 4 m box, heading +z, and its camera; a physics step a frame, on a 1280 x 720 screen.
struct Chase {
  explicit Chase(bool withPart = true)
      : game(
            [this, withPart](Scene& scene) {
              plane = scene.Add("PlaneParent", {0, 100, 0});
              flight = plane->Add<FlightController>();
              if (withPart) plane->AddChild("Cube").Add<BoxCollider>(Vec3(4));
              Object& rig = plane->AddChild("FlightCamera");
              rig.tag = plane_build::tags::kFlightCamera;
              rig.Add<Camera>();
              camera = rig.Add<CameraController>();
              camera->target = plane;
              camera->flightController = flight;
              camera->maxDistance = 45;
            },
            {.framesPerSecond = 50}) {
    // Runs after the scene callback has filled the reference, and after a frame-ready plane with
    // its collider is there to be framed.
    camera->EnableCamera();
  }

  void Fly() {
    flight->isFlying = true;
    // Three seconds let the distance settle at its value for flight before a test compares it.
    game.Wait(3);
  }
  static void Finger(int id, TouchPhase phase, Vec2 at) { Input::Post(TouchEvent{id, phase, at}); }

  Ref<Object> plane;
  Ref<FlightController> flight;
  Ref<CameraController> camera;
  // Stays the last member: its constructor runs the scene callback, which writes the references
  // above, and they must have been constructed by then.
  support::TestGame game;
};

TEST(CameraController, FramesThePlaneFromBehindAndFartherInFlightWhetherOrNotItSpeedsUp) {
  Chase chase;
  CameraController& camera = *chase.camera;
  const float framed = camera.targetDistance;
  EXPECT_GT(framed, 4) << "the whole box in view";
  // The expected place starts half a metre over the plane's origin and backs off by the framed
  // distance along a view pitched 10 degrees.
  EXPECT_LT(Distance(camera.transform().position(), Vec3(0, 100.5f, 0) + Euler(10, 0, 0) * Vec3(0, 0, -framed)), 0.01f)
      << "behind and a little above, looking down by its default pitch";
  chase.Fly();
  EXPECT_NEAR(camera.distance, framed * 1.5f, 0.05f);
  // The distance already stands at one and a half times the framed one. Speeding up must not add
  // to it.
  chase.flight->isAccelerating = true;
  chase.game.Wait(1);
  EXPECT_NEAR(camera.distance, framed * 1.5f, 0.05f);
}

TEST(CameraController, SwingsBehindATurningPlaneAfterTheLastDrag) {
  Chase chase;
  chase.Fly();
  chase.plane->transform().SetRotation(Euler(0, 90, 0));
  chase.game.Wait(0.5f);
  EXPECT_NEAR(chase.camera->yaw, 90, 10) << "most of the way already";
  chase.game.Wait(2);
  EXPECT_NEAR(chase.camera->yaw, 90, 1e-3f);

  // A drag on the right half looks round, and holds the view for two seconds.
  Chase::Finger(1, TouchPhase::Began, {1000, 300});
  chase.game.Frames(1);
  // Ten steps of 20 across and 60 along y take the finger from (1000, 300) to (1200, 900), each in
  // a frame of its own. That is more than enough travel to run the pitch into its limit.
  for (int i = 0; i < 10; ++i) {
    Chase::Finger(1, TouchPhase::Moved,
                  {1000 + 20.0f * static_cast<float>(i + 1), 300 + 60.0f * static_cast<float>(i + 1)});
    chase.game.Frames(1);
  }
  Chase::Finger(1, TouchPhase::Ended, {1200, 900});
  chase.game.Frames(1);
  const float looked = chase.camera->yaw;
  EXPECT_GT(looked, 100);
  EXPECT_EQ(chase.camera->pitch, -80) << "pitch stops at its limit";
  // Still within the two seconds of hold, so the yaw must be exactly the one left by the drag. The
  // three seconds after that cover the rest of the hold and the swing back.
  chase.game.Wait(1.5f);
  EXPECT_EQ(chase.camera->yaw, looked);
  chase.game.Wait(3);
  EXPECT_NEAR(chase.camera->yaw, 90, 1e-3f);
  EXPECT_EQ(chase.camera->pitch, 10);
}

TEST(CameraController, TwoFingersOnTheRightPinchAndOneOnEachSideTurns) {
  Chase chase;
  chase.Fly();
  const float wanted = chase.camera->targetDistance;
  // Both fingers start beyond x = 640, the middle of the screen. Their gap grows from 200 to 300,
  // so the wanted distance drops by 100 * 0.01 * 5 = 5, within 1 to 45.
  Chase::Finger(1, TouchPhase::Began, {800, 300});
  Chase::Finger(2, TouchPhase::Began, {1000, 300});
  chase.game.Frames(1);
  Chase::Finger(1, TouchPhase::Moved, {750, 300});
  Chase::Finger(2, TouchPhase::Moved, {1050, 300});
  chase.game.Frames(1);
  EXPECT_NEAR(chase.camera->targetDistance, Clamp(wanted - 100 * 0.01f * 5, 1, 45), 1e-3f) << "spreading comes closer";
  EXPECT_EQ(chase.camera->yaw, 0) << "and turns nothing";
  // Both fingers are lifted so that the second half of the test starts with no touch left over.
  Chase::Finger(1, TouchPhase::Ended, {750, 300});
  Chase::Finger(2, TouchPhase::Ended, {1050, 300});
  chase.game.Frames(1);

  Chase::Finger(3, TouchPhase::Began, {200, 300});
  Chase::Finger(4, TouchPhase::Began, {1000, 300});
  chase.game.Frames(1);
  const float distance = chase.camera->targetDistance;
  // The gap grows from 800 to 1000, which would count as a spread if the halves of the screen were
  // not told apart.
  Chase::Finger(3, TouchPhase::Moved, {100, 300});
  Chase::Finger(4, TouchPhase::Moved, {1100, 300});
  chase.game.Frames(1);
  EXPECT_GT(chase.camera->yaw, 0) << "the right-hand finger turns";
  EXPECT_EQ(chase.camera->targetDistance, distance) << "no pinch across the halves";
}

TEST(CameraController, ShakesAsHardAndLongAsTheStrongestAskAndSitsOutSuspendedSteps) {
  Chase chase;
  CameraController& camera = *chase.camera;
  camera.Shake(1, 0.5f);
  // Weaker and shorter than the shake under way, so neither figure may change. The suspensions
  // below follow the same rule: 3 after 5 leaves 5, not 8.
  camera.Shake(0.2f, 0.1f);
  EXPECT_EQ(camera.shakeAmp, 1);
  EXPECT_EQ(camera.shakeTime, 0.5f);
  camera.SuspendForFrames(5);
  camera.SuspendForFrames(3);
  EXPECT_EQ(camera.suspendFrames, 5);
  const Vec3 still = camera.transform().position();
  // Gives the camera somewhere else to be, so that standing still shows the suspension at work.
  // With one physics step a frame, five frames use up the five steps and the sixth moves it.
  camera.yaw = 45;
  chase.game.Frames(5);
  EXPECT_EQ(camera.transform().position(), still) << "frozen";
  chase.game.Frames(1);
  EXPECT_NE(camera.transform().position(), still);
}

TEST(CameraController, AnEmptyPlaneKeepsItsDistanceAndItsOrigin) {
  Chase chase(false);
  // Starts beyond the maximum of 45. With no collider to frame, the rebuild just clamps the
  // distance and leaves the centre at zero.
  chase.camera->distance = 60;
  chase.camera->RebuildLocalBoundsAndDistance();
  EXPECT_EQ(chase.camera->distance, 45);
  EXPECT_EQ(chase.camera->centerLocal, Vec3());
}

TEST(CameraController, GlidesToTheSlingshotsPoseStaysPinnedAndGlidesBack) {
  Chase chase;
  Object& pose = Scene::Active().Add("SlingshotView", {0, 114, 6});
  pose.transform().SetRotation(Euler(40, 0, 0));
  CameraController& camera = *chase.camera;
  // A null pose is logged and changes no state, so the real move afterwards starts from the chase
  // view.
  camera.MoveToSlingshotPosition(nullptr, 0.45f);
  EXPECT_FALSE(camera.isSlingshotActive);
  EXPECT_TRUE(chase.game.Logged("targetPosition is null"));
  camera.MoveToSlingshotPosition(pose, 0.45f);
  // 0.2 s falls inside the glide of 0.45 s. The further 0.4 s takes it past the end.
  chase.game.Wait(0.2f);
  EXPECT_TRUE(camera.IsTransitioning());
  chase.game.Wait(0.4f);
  EXPECT_LT(Distance(camera.transform().position(), Vec3(0, 114, 6)), 1e-3f);
  // A shake and the start of flight would each move a chasing camera. Here both must leave it on
  // the pose.
  camera.Shake(1, 1);
  chase.flight->isFlying = true;
  chase.game.Wait(0.5f);
  EXPECT_LT(Distance(camera.transform().position(), Vec3(0, 114, 6)), 1e-3f) << "pinned, unshaken";
  camera.MoveToFlightPosition(0.45f);
  chase.game.Wait(0.7f);
  EXPECT_FALSE(camera.isSlingshotActive);
  EXPECT_GT(Distance(camera.transform().position(), Vec3(0, 114, 6)), 5);
}

}  // namespace
}  // namespace tumble::plane_flight
