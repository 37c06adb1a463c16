/*
 * Checks CharacterMotor against slopes, steps, seams, walls, thin obstacles and moving platforms.
 * The motor calls back into a controller that turns a wished velocity into a ground-following one,
 * or applies its own gravity in the air, and counts the airborne updates. A shared yard supplies
 * the floor and the character, and helpers that walk it for a time or measure how far it strays.
 * Walks return the motor's own position, while smoothness is judged by the transform, which is
 * what is shown between steps.
 */
#include "content/art/shapes.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/step_smoothing.h"
#include "support/test_game.h"

namespace tumble {
namespace {

class Walker : public Component, public MotorController {
 public:
  Vec3 wish;
  float jump = 0;
  bool tookOffFromGround = false;
  int stepsInAir = 0;

 private:
  void UpdateVelocity(Vec3& velocity, float seconds) override {
    CharacterMotor& motor = *object().Get<CharacterMotor>();
    if (motor.ground().stable) {
      // The wish is turned along the slope and given back its full length, so a climb is as fast
      // as a walk on the flat.
      velocity = motor.TangentTo(wish, motor.ground().normal) * Length(wish);
    } else {
      ++stepsInAir;
      velocity.y -= 30 * seconds;
    }
    if (jump == 0) return;
    motor.ForceUnground();
    // The exchange clears the request, so one jump gives one take-off. The next line reads the
    // ground after ForceUnground, to record that the report for the current update still says
    // stable.
    velocity.y = std::exchange(jump, 0);
    tookOffFromGround = motor.ground().stable;
  }
};

class Drifter : public Component {
 public:
  Vec3 velocity;
  float degreesPerSecond = 0;
  bool bySteps = true;

 private:
  void Drift() {
    transform().Move(velocity * Time::Delta());
    transform().Rotate({0, degreesPerSecond * Time::Delta(), 0});
  }
  void OnPhysicsStep() override { bySteps ? Drift() : void(); }
  void OnFrame() override { bySteps ? void() : Drift(); }
};

/// A character at the origin, on a floor as large as a course's.
struct Yard {
  Ref<CharacterMotor> motor;
  Ref<Walker> walker;
  support::TestGame game{[this](Scene& scene) {
    Box({0, -2, 0}, {600, 4, 600});
    motor = scene.Add("Walker").Add<CharacterMotor>();
    walker = motor->object().Add<Walker>();
  }};

  Yard() { Settle(); }
  // Waits for the motor to find its ground, then clears the count, so that later checks for zero
  // airborne steps cover just the test's own movement. Needed again after a SetPosition.
  void Settle() {
    game.Wait(0.3f);
    walker->stepsInAir = 0;
  }
  static Object& Box(Vec3 center, Vec3 size, Vec3 turn = {}) {
    Object& box = Scene::Active().Add("Box", center);
    box.transform().Rotate(turn);
    box.Add<BoxCollider>(size);
    return box;
  }
  // The wish stays set after the return, so a test has to walk with {} to stop. Corner checks rely
  // on this to measure jitter while still pushing.
  Vec3 Walk(Vec3 wish, float seconds) {
    walker->wish = wish;
    game.Wait(seconds);
    return motor->position();
  }
  /// How far it strays in the next second.
  float Jitter() {
    const Vec3 start = motor->transform().position();
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame, game.Frames()) {
      farthest = std::max(farthest, Distance(motor->transform().position(), start));
    }
    return farthest;
  }
};

TEST(Motor, ClimbsSlopesUpToSixtyDegreesAndStaysOnThemGoingDown) {
  for (const float degrees : {20.0f, 45.0f, 59.0f, 63.0f, 80.0f}) {
    SCOPED_TRACE(degrees);
    Yard yard;
    const Quat tilt = Euler(-degrees, 0, 0);
    // The offset is rotated with the ramp so that its top face passes through (0, 0, 2) at any
    // angle: half the 1 m thickness down and 15 m along a 32 m length, which leaves 1 m of ramp
    // below the floor.
    yard.Box(Vec3(0, 0, 2) + tilt * Vec3(0, -0.5f, 15), {6, 1, 32}, {-degrees, 0, 0});
    const float height = yard.Walk(kForward * 7.0f, 2).y;
    EXPECT_TRUE(degrees < 60 ? height > 3 : height < 0.05f) << height;
    yard.Walk({}, 0.1f);
    EXPECT_LT(yard.Jitter(), 0.001f);
    EXPECT_LT(yard.Walk(kForward * -7.0f, 2.5f).y, 0.05f);
    EXPECT_EQ(yard.walker->stepsInAir, 0);
  }
}

TEST(Motor, TakesStepsUpToHalfAMetreAtAnySpeed) {
  for (const float speed : {0.5f, 7.0f}) {
    for (const float rise : {0.04f, 0.3f, 0.5f, 0.56f}) {
      SCOPED_TRACE(fmt::format("{} m at {} m/s", rise, speed));
      Yard yard;
      yard.Box({0, rise / 2, 6}, {4, rise, 10});
      const Vec3 end = yard.Walk(kForward * speed, 3 / speed);
      EXPECT_NEAR(end.y, rise <= 0.5f ? rise : 0, 0.02f);
      // The box's front face is at z = 1. A rise that is too high stops the walker half a metre
      // before it, at 0.5; otherwise the full 3 m are covered.
      EXPECT_NEAR(end.z, rise <= 0.5f ? 3 : 0.5f, 0.2f);
      EXPECT_EQ(yard.walker->stepsInAir, 0);
    }
  }
}

TEST(Motor, CrossesSeamsAndMeshesAtFullSpeed) {
  Yard yard;
  for (float z = 0; z < 10; ++z) yard.Box({0, 4.5f, z}, {1, 1, 1});
  Scene::Active().Add("Mesh", {0, 5, 19.5f}).Add<MeshCollider>(art::Model().Sheet({2, 20}).ToMesh());
  yard.motor->SetPosition({0, 5, 0});
  yard.Settle();
  EXPECT_LT(Distance(yard.Walk(kForward * 7.0f, 3), {0, 5, 21}), 0.15f);
}

TEST(Motor, SlidesAlongAWallAndRestsInCorners) {
  for (const float turn : {0.0f, 30.0f, -40.0f}) {
    Yard yard;
    yard.Box({1.5f, 2, 0}, {1, 4, 60});
    yard.Box({1, 2, 6}, {30, 4, 1}, {0, turn, 0});
    EXPECT_GT(yard.Walk({5, 0, 5}, 4).z, 3);
    EXPECT_LT(yard.Jitter(), 0.001f) << turn;
    EXPECT_LT(Length(yard.motor->baseVelocity), 0.001f);
  }
}

TEST(Motor, StandsLevelOnABrinkAndFallsBeyondIt) {
  Yard yard;
  yard.Box({0, 2, 0}, {2, 4, 2});
  yard.motor->SetPosition({0, 4, 0});
  yard.Settle();
  // The top ends at z = 1, so at 1.4 the centre is 0.4 m past the edge and still held up.
  EXPECT_NEAR(yard.Walk(kForward, 1.4f).y, 4, 0.02f);
  yard.Walk({}, 0.1f);
  EXPECT_LT(yard.Jitter(), 0.001f);
  EXPECT_NEAR(yard.Walk(kForward, 1.5f).y, 0, 0.02f);
}

TEST(Motor, ATinyJumpLeavesTheGroundAndLands) {
  Yard yard;
  yard.walker->jump = 1;
  // Rising at 1 m/s against 30 m/s² lasts about 0.07 s there and back, so 0.3 s leaves time to
  // land.
  yard.game.Wait(0.3f);
  EXPECT_TRUE(yard.walker->tookOffFromGround);
  EXPECT_GT(yard.walker->stepsInAir, 0);
  EXPECT_TRUE(yard.motor->ground().stable);
}

TEST(Motor, AThinWallAndAThinFloorHoldAtThreeHundredMetresASecond) {
  Yard yard;
  yard.Box({0, 2, 100}, {10, 4, 0.05f});
  // One frame covers 5 m, a hundred times the wall's thickness, so a check of end positions alone
  // would miss it.
  EXPECT_NEAR(yard.Walk(kForward * 300.0f, 1).z, 99.47f, 0.01f);
  yard.Box({0, 20, 0}, {4, 0.05f, 4});
  yard.motor->SetPosition({0, 200, 0});
  yard.motor->baseVelocity = kDown * 300.0f;
  EXPECT_NEAR(yard.Walk({}, 1).y, 20.03f, 0.02f);
}

TEST(Motor, RidesMovingAndTurningPlatformsWithoutSlipOrStutter) {
  for (const bool bySteps : {true, false}) {
    for (const float climb : {3.0f, -3.0f}) {
      Yard yard;
      Object& platform = yard.Box({0, 19.5f, 0}, {8, 1, 8});
      yard.motor->SetPosition({3, 20, 0});
      yard.Settle();
      if (bySteps) platform.Add<StepSmoothing>();
      auto& drifter = platform.Add<Drifter>();
      drifter.velocity = {4, climb, 0};
      drifter.degreesPerSecond = 90;
      drifter.bySteps = bySteps;
      for (int frame = 0; frame < 180; ++frame) {
        yard.game.Frames();
        // Measured in the platform's own space, where a perfect ride is a constant point. Over 180
        // frames the platform travels 12 m along x, climbs or sinks 9 m and turns 270 degrees.
        ASSERT_LT(Distance(platform.transform().ToLocal(yard.motor->transform().position()), {3, 0.515f, 0}), 0.005f)
            << bySteps << climb << " at frame " << frame;
      }
      EXPECT_LT(Angle(yard.motor->transform().rotation(), platform.transform().rotation()), 0.1f);
      EXPECT_EQ(yard.motor->baseVelocity, Vec3());
    }
  }
}

TEST(Motor, IsShownAtAnEvenPaceBetweenSteps) {
  Yard yard;
  yard.Walk(kForward * 6.0f, 0.5f);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = yard.motor->transform().position().z;
    yard.game.Frames();
    EXPECT_NEAR(yard.motor->transform().position().z - before, 0.1f, 0.001f);
  }
}

TEST(Motor, IsPushedOutOfAColliderThatTurnsSolid) {
  Yard yard;
  Collider& cage = *yard.Box({0.6f, 2, 0}, {2, 4, 6}).Get<Collider>();
  cage.SetTrigger(true);
  EXPECT_EQ(yard.Walk({}, 0.2f).x, 0);
  cage.SetTrigger(false);
  // The cage spans x from -0.4 to 1.6, so the shortest way out is towards -x, ending half a metre
  // clear of that face.
  EXPECT_NEAR(yard.Walk({}, 0.2f).x, -0.9f, 0.02f);
}

TEST(Motor, DisabledItLeavesTheTransformAloneAndKeepsItsVelocity) {
  Yard yard;
  yard.Walk(kForward * 5.0f, 0.2f);
  yard.motor->SetEnabled(false);
  yard.motor->SetPosition({0, 9, 0});
  EXPECT_EQ(yard.Walk({}, 0.5f), Vec3(0, 9, 0));
  yard.motor->SetEnabled(true);
  // No wish is given, so the distance comes from the 5 m/s kept while disabled: falling 9 m at 30
  // m/s² takes about 0.77 s, which carries it some 3.9 m before it lands.
  EXPECT_GT(yard.Walk({}, 1).z, 3);
  EXPECT_TRUE(yard.motor->ground().stable);
}

}  // namespace
}  // namespace tumble
