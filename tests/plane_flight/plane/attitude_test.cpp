/*
 * Checks how stick and button input becomes heading, bank and nose tilt, and how a plane comes
 * back to level. Cockpit puts the yaw, roll and pitch components on one root with a Body, which
 * they turn together, and a FlightController whose isFlying decides whether the stick counts. At
 * 50 frames a second a frame is one physics step of 0.02 s, so rates can be followed step by step.
 * RotateController is tried apart from these, on an object without a Body, with Turning calling it
 * once a frame.
 */
#include "plane_flight/plane/attitude.h"

#include "plane_flight/flight_controller.h"
#include "plane_flight/plane/plane_stats.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

/// A flying plane's root with the three steering components, at one physics step a frame.
struct Cockpit {
  Cockpit()
      : game(
            [this](Scene& scene) {
              Object& root = scene.Add("PlaneParent", {0, 100, 0});
              body = root.Add<Body>();
              body->usesGravity = false;
              flight = root.Add<FlightController>();
              stats = root.Add<PlaneManager>();
              stats->statsConfig = Assets::Create<PlaneStatsConfig>();
              flight->planeManager = stats;
              yaw = root.Add<YPlaneRotate>();
              roll = root.Add<ZPlaneRotate>();
              pitch = root.Add<XPlaneRotate>();
              // The pitch component is left without a controller on purpose: it has to find the
              // one on its own object, which the first test checks.
              yaw->flightController = roll->flightController = flight;
            },
            {.framesPerSecond = 50}) {
    flight->isFlying = true;
    stats->currentFuel = 1000;  // Speeding up needs fuel.
  }

  Vec3 Angles() const { return EulerAngles(body->rotation()); }
  // ToSigned brings an angle into a range around zero, so that a right bank can be compared with
  // -45.
  float Bank() const { return ZPlaneRotate::ToSigned(Angles().z); }
  float Tilt() const { return ZPlaneRotate::ToSigned(Angles().x); }

  Ref<Body> body;
  Ref<FlightController> flight;
  Ref<PlaneManager> stats;
  Ref<YPlaneRotate> yaw;
  Ref<ZPlaneRotate> roll;
  Ref<XPlaneRotate> pitch;
  // Last, because its constructor runs the callback that fills the references above; their own
  // initialisation must already be done by then.
  support::TestGame game;
};

TEST(Attitude, FreezesTheBodysRotationForItself) {
  Cockpit cockpit;
  // The fixture never sets this, so the steering components must have. With the axes free,
  // collisions could turn the body against them.
  EXPECT_EQ(cockpit.body->frozenRotation, glm::bvec3(true));
  EXPECT_EQ(cockpit.pitch->flightController, cockpit.flight) << "found on its own object";
}

TEST(Attitude, TurnsUpToItsRateQuicklyAndReversesTenTimesFaster) {
  Cockpit cockpit;
  YPlaneRotate& yaw = *cockpit.yaw;
  cockpit.game.Stick({1, 0});
  cockpit.game.Frames(6);
  // The rate grows by 240 degrees a second each second, 4.8 a step: six steps make 28.8, and the
  // seventh would make 33.6 but is held to 30.
  EXPECT_NEAR(yaw.currentYawRate, 28.8f, 1e-3f);
  cockpit.game.Frames(1);
  EXPECT_NEAR(yaw.currentYawRate, 30, 1e-3f) << "in 0.125 s";
  EXPECT_NEAR(yaw.CurrentYaw, cockpit.Angles().y, 0.1f) << "the nose's tilt shifts the heading read back a little";
  const float heading = yaw.CurrentYaw;
  cockpit.game.Stick({-1, 0});
  cockpit.game.Frames(1);
  // Against the present turn the change is ten times larger, 48 a step: 30 - 48 = -18. The step
  // crosses zero without stopping there. Once the signs agree the usual 4.8 applies again, giving
  // -22.8.
  EXPECT_NEAR(yaw.currentYawRate, -18, 1e-3f) << "2,400 degrees a second each second";
  cockpit.game.Frames(1);
  EXPECT_NEAR(yaw.currentYawRate, -22.8f, 1e-3f) << "turning the new way, at the usual rate";
  EXPECT_LT(yaw.CurrentYaw, heading + 1);

  cockpit.game.Stick({0, 0});
  cockpit.game.Wait(1);
  EXPECT_EQ(yaw.currentYawRate, 0) << "an idle stick stops the turn";
  yaw.currentYawRate = 0.1f;
  // Compared exactly below, so a turn of even a fraction of a degree would fail.
  const Quat still = cockpit.body->rotation();
  cockpit.flight->isFlying = false;
  cockpit.game.Frames(1);
  EXPECT_EQ(yaw.currentYawRate, 0);
  EXPECT_EQ(cockpit.body->rotation(), still) << "too slow a turn is dropped";
}

TEST(Attitude, BanksAgainstTheTurnToItsLimitAndLevelsOut) {
  Cockpit cockpit;
  cockpit.game.Stick({1, 0});
  cockpit.game.Wait(3);
  EXPECT_NEAR(cockpit.Bank(), -45, 0.6f) << "right turns bank with the left wing up";
  EXPECT_GE(cockpit.Bank(), -45.001f);
  cockpit.game.Stick({0, 0});
  cockpit.game.Wait(2);
  EXPECT_NEAR(cockpit.Bank(), 0, 0.01f);

  // A bank at the limit is held there; just short of it, the wish gives way to the body.
  cockpit.body->TurnTo(Euler(0, 0, 45));
  // The wished roll is put past the limit while the body stands right on it, and the stick asks
  // for still more; the body has to stay at 45.
  cockpit.roll->currentRoll = 50;
  cockpit.game.Stick({-1, 0});
  cockpit.game.Frames(1);
  EXPECT_NEAR(cockpit.Bank(), 45, 1e-3f);
  cockpit.body->TurnTo(Euler(0, 0, 44.6f));
  cockpit.game.Frames(1);
  // The wish drops from where it stood to the body's real 44.6, so it cannot run ahead of a bank
  // the body has not reached.
  EXPECT_NEAR(cockpit.roll->currentRoll, 44.6f, 1e-3f);
  EXPECT_NEAR(cockpit.Bank(), 44.6f, 1e-3f);
}

TEST(Attitude, TiltsTheNoseUpWhileSteeringAndMoreWhileSpeedingUp) {
  struct Case {
    float maxPitchAngle;
    Vec2 stick;
    float tilt;
  };
  // Half a sideways stick already gives the whole of maxPitchAngle, and pushing forward gives
  // twice it, -20 for -10. A positive limit gives no tilt at all, whatever the stick does.
  const Case cases[] = {
      {-10, {0.5f, 0}, -10}, {-10, {0, 1}, -20}, {-10, {0, 0}, 0}, {10, {1, 0}, 0}, {10, {0, 1}, 0},
  };
  for (const Case& flight : cases) {
    Cockpit cockpit;
    cockpit.pitch->maxPitchAngle = flight.maxPitchAngle;
    // Without bank or turn, the x angle read from the body is the pitch alone.
    cockpit.roll->maxRollAngle = 0;
    cockpit.yaw->rotationSpeed = 0;
    cockpit.game.Stick(flight.stick);
    cockpit.game.Wait(3);
    EXPECT_NEAR(cockpit.pitch->targetPitch, flight.tilt, 1e-3f) << flight.maxPitchAngle << " " << flight.stick.y;
    EXPECT_NEAR(cockpit.Tilt(), flight.tilt, 0.05f);
    if (flight.tilt < 0) {
      // The sine of 10 degrees is 0.17, so 0.1 is passed even by the smaller tilt.
      EXPECT_GT((cockpit.body->rotation() * kForward).y, 0.1f) << "a negative tilt raises the nose";
    }
  }
}

TEST(Attitude, OutOfFlightEverythingEasesBackToLevel) {
  Cockpit cockpit;
  cockpit.game.Stick({1, 1});
  cockpit.game.Wait(2);
  cockpit.flight->isFlying = false;
  // Leaving flight takes both the flag and the three Stop calls; the angles then ease back over
  // the following steps.
  cockpit.yaw->Stop();
  cockpit.roll->Stop();
  cockpit.pitch->Stop();
  cockpit.game.Wait(3);
  EXPECT_NEAR(cockpit.Bank(), 0, 0.01f);
  EXPECT_NEAR(cockpit.Tilt(), 0, 0.01f);
  EXPECT_EQ(cockpit.yaw->currentYawRate, 0);
}

/// Calls the turner each frame, as a button's holder would.
struct Turning : Component {
  Ref<RotateController> turner;
  bool stopping = false;
  void OnFrame() override { stopping ? turner->Stop() : turner->Rotate(); }
};

TEST(RotateController, TurnsItsObjectByTheButtonsAndLetsGoOnlyOfItsOwnSide) {
  support::TestGame game([](Scene& scene) {
    Object& ride = scene.Add("Ride");
    // An assignment evaluates its right side first, so the RotateController is added before the
    // Turning that drives it.
    ride.Add<Turning>().turner = ride.Add<RotateController>();
  });
  auto turner = Scene::Active().Find<RotateController>();
  auto turning = Scene::Active().Find<Turning>();
  // Both buttons write the one horizontalInput. A release clears it only if it still points to
  // that button's side, so a late release of left cannot cancel a right turn.
  turner->TurnRight(true);
  turner->TurnLeft(false);
  EXPECT_EQ(turner->horizontalInput, 1) << "letting go of left leaves a right turn";
  game.Wait(4);
  EXPECT_NEAR(turner->currentRoll, 8, 0.01f) << "without a key the button's input fades to a tenth";
  EXPECT_NEAR(turner->currentPitch, 1, 0.01f);
  // With the key held the whole input counts: roll 80 and pitch 10, against 8 and 1 from the
  // button alone.
  Input::Post(KeyEvent{Key::D, true});
  game.Wait(4);
  EXPECT_NEAR(turner->currentRoll, 80, 0.05f);
  EXPECT_NEAR(turner->currentPitch, 10, 0.01f);
  Input::Post(KeyEvent{Key::D, false});
  // The key and the button must both be let go, or input would remain while Stop levels the
  // object.
  turner->TurnRight(false);
  turning->stopping = true;
  game.Wait(4);
  EXPECT_NEAR(turner->currentRoll, 0, 0.05f);
  EXPECT_EQ(turner->horizontalInput, 0);
  EXPECT_LT(Angle(turner->transform().rotation(), Quat()), 0.2f);
}

}  // namespace
}  // namespace tumble::plane_flight
