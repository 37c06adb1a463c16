/*
 * Checks how a plane's mover adds up forward speed, slingshot kick, impact slow-down, bounce and
 * vertical speed, and how it behaves at a wall. Range sets one cube plane on its way to a wall,
 * with gravity and rotation off so that position alone tells what the mover did. A test asks for
 * motion through MoveController, lets steps of 0.02 s pass and reads the body's position or the
 * mover's fields. FallController acts through the same mover, writing its extraYSpeed. Touches
 * records the contacts that physics reports.
 */
#include "plane_flight/plane/plane_mover.h"

#include "plane_build/parts.h"
#include "plane_flight/flight_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/step_smoothing.h"
#include "support/test_game.h"

namespace tumble::plane_flight {
namespace {

/// Notes what its object's body touches.
struct Touches : Component {
  // One name is added when a contact begins, so a plane that bounces off and returns would leave
  // the wall here twice.
  std::vector<std::string> met;
  void OnCollisionEnter(const Collision& collision) override { met.push_back(collision.other->object().name); }
};

/// At 50 frames a second, each frame is one physics step. A plane of one cube part at the origin, heading +z, and a
/// wall across its way whose near face stands at z 20.
struct Range {
  static constexpr float kWallFace = 20;

  Range()
      : game(
            [this](Scene& scene) {
              // The box is 8 deep around its centre, so the centre lies 4 behind the near face.
              Object& wall = scene.Add("Wall", {0, 0, kWallFace + 4});
              wall.SetLayer(plane_build::layers::Map());
              wall.Add<BoxCollider>(Vec3(60, 60, 8));
              Object& root = scene.Add("PlaneParent");
              body = root.Add<Body>();
              body->usesGravity = false;
              // Without this a touch could turn the cube, and its front would no longer be half a
              // metre ahead of the centre, as Front assumes.
              body->frozenRotation = glm::bvec3(true);
              root.Add<StepSmoothing>();
              Object& cube = root.AddChild("Cube");
              cube.SetLayer(plane_build::layers::Part());
              cube.Add<BoxCollider>();
              mover = root.Add<MoveController>();
              mover->root = root;
              // The wall is on the map layer and the plane's own cube on the part layer, so the
              // mover looks for walls without finding itself.
              mover->mapMask = plane_build::layers::Map();
              touches = root.Add<Touches>();
              fall = root.Add<FallController>();
            },
            {.framesPerSecond = 50}) {}

  float Front() const { return body->position().z + 0.5f; }

  Ref<Body> body;
  Ref<MoveController> mover;
  Ref<FallController> fall;
  Ref<Touches> touches;
  // Last, so that the references above are initialised before its callback fills them.
  support::TestGame game;
};

TEST(MoveController, StopsJustShortOfAWallFastOrSlowFeelsItAndNeitherDriftsNorSinksIn) {
  // A step covers 0.6, 0.4 and 1.2 m at these speeds, the last more than the cube's length. 20 is
  // below the speed at which sweeping starts, so the plain way of moving is tried too. Two seconds
  // are enough for even the slowest to cover the 19.5 m to the wall.
  for (const float speed : {30.0f, 20.0f, 60.0f}) {
    Range range;
    range.mover->Move(speed);
    range.game.Wait(2);
    EXPECT_LE(range.Front(), Range::kWallFace + 0.001f) << speed << " m/s: never inside the wall";
    EXPECT_GT(range.Front(), Range::kWallFace - 0.05f) << speed << " m/s: not bounced back";
    EXPECT_NEAR(range.body->position().x, 0, 0.001f) << "no drift sideways";
    EXPECT_NEAR(range.body->position().y, 0, 0.001f);
    EXPECT_EQ(range.touches->met, std::vector<std::string>{"Wall"}) << speed << " m/s: one touch, held";
  }
}

TEST(MoveController, SweepsOnlyAboveItsThresholdAndUntilBelowTheOther) {
  Range range;
  MoveController& mover = *range.mover;
  struct Case {
    float speed;
    bool swept;
  };
  // The order matters, since each answer depends on the one before. 20 is not swept at first, is
  // swept after 23 has switched it on, and is not swept again once 15.9 has switched it off. The
  // gap between the thresholds keeps a speed near one of them from flickering.
  const Case cases[] = {{20, false}, {23, true}, {20, true}, {16.5f, true}, {15.9f, false}, {20, false}};
  for (const Case& step : cases) EXPECT_EQ(mover.ShouldUseAntiTunneling(step.speed), step.swept) << step.speed;
}

TEST(MoveController, AtTheSkinItStillClimbsAndFalls) {
  Range range;
  range.body->MoveTo({0, 0, Range::kWallFace - 0.5f - 0.02f});
  // Set by hand so that the very first step is swept.
  range.mover->antiTunnelActive = true;
  range.mover->Move(30);
  range.mover->SetExtraVertical(5);
  range.game.Frames(5);
  EXPECT_NEAR(range.Front(), Range::kWallFace - 0.02f, 1e-4f) << "less than the skin ahead: no move forward";
  // Five steps of 0.02 s at 5 m/s: the blocked forward move must not take the vertical one with
  // it.
  EXPECT_NEAR(range.body->position().y, 0.5f, 1e-3f);
}

TEST(MoveController, TheSlingshotKickStartsAtHalfAgainAndFades) {
  Range range;
  MoveController& mover = *range.mover;
  mover.Move(10);
  mover.AddSlingshotBoost(30, 2, 1);
  EXPECT_TRUE(mover.IsSlingshotBoostActive());
  // The speed reported is 10 + 30. The extra half shows only in the distance moved: 55 × 0.02 =
  // 1.1 m in the first step.
  EXPECT_NEAR(mover.GetCurrentXZSpeed(), 40, 1e-4f) << "without the kick";
  range.game.Frames(1);
  EXPECT_NEAR(range.body->position().z, (10 + 45) * Time::kPhysicsStep, 1e-3f) << "30 × 1 × 1.5 in the first step";
  mover.Stop();
  range.game.Wait(2.1f);
  EXPECT_FALSE(mover.IsSlingshotBoostActive());
  EXPECT_EQ(mover.GetCurrentXZSpeed(), 0);
  mover.AddSlingshotBoost(30, 0, 1);
  mover.AddSlingshotBoost(-1, 2, 1);
  EXPECT_FALSE(mover.IsSlingshotBoostActive()) << "no length or no force: nothing";
}

TEST(MoveController, AnImpactSlowsItDeeperUntilItEndsAndStopDoesNotEndIt) {
  Range range;
  MoveController& mover = *range.mover;
  mover.Move(10);
  // 0.1 s is five steps. The factor slides from 1 towards 0.25 and is taken before the time of the
  // step is counted, so the fifth step has 1 - 0.75 × 0.8 = 0.4, or 4 m/s. 0.25 itself is never
  // reached.
  mover.ApplyImpactSlowdown(0.25f, 0.1f);
  mover.Stop();
  EXPECT_EQ(mover.impactTimer, 0.1f) << "Stop leaves the slow-down";
  mover.Move(10);
  std::vector<float> travelled;
  for (int i = 0; i < 7; ++i) {
    const float before = range.body->position().z;
    range.game.Frames(1);
    // Distance over the step's length gives the speed the mover really used.
    travelled.push_back((range.body->position().z - before) / Time::kPhysicsStep);
  }
  EXPECT_NEAR(travelled[0], 10, 1e-3f) << "from full speed";
  EXPECT_GT(travelled[1], travelled[3]);
  EXPECT_NEAR(travelled[4], 4, 1e-3f) << "deepest just before it ends";
  EXPECT_NEAR(travelled[5], 10, 1e-3f) << "then full speed at once";
}

TEST(MoveController, ABounceGoesBackAndAlongTheFaceAndDies) {
  Range range;
  MoveController& mover = *range.mover;
  mover.Move(10);
  mover.AddHitBounce({0, 0, -1}, 4, 3, 1);
  EXPECT_NEAR(mover.bounceVel.z, 4, 1e-4f) << "back is away from the wall, against the normal";
  // Flying straight at the face gives no direction along it, so either side is accepted and only
  // the size is checked.
  EXPECT_NEAR(std::abs(mover.bounceVel.x), 3, 1e-4f) << "head-on, it slides along the face";
  range.game.Wait(1.1f);
  EXPECT_EQ(mover.bounceTimer, 0);
  // Cleared exactly, so no remainder is left to drift on.
  EXPECT_EQ(mover.bounceVel, Vec3());
}

TEST(MoveController, StandsStillWhileItsFlightIsNotRunningAndTheFallGateHolds) {
  Range range;
  auto& flight = range.body->object().Add<FlightController>();
  // The controller is new and has not been set flying, which holds the mover still despite Move
  // and the body's own velocity.
  range.mover->flightController = flight;
  range.mover->Move(10);
  range.body->velocity = {0, 0, 3};
  range.game.Frames(3);
  EXPECT_EQ(range.body->position(), Vec3());
  EXPECT_EQ(range.mover->desiredXZVel, Vec3());

  // With no controller set, the mover is not held back, as in the other tests.
  range.mover->flightController = nullptr;
  range.fall->SetSuspended(true);
  // A Fall while suspended is dropped and not kept for later: it has to be called again after the
  // release.
  range.fall->Fall(-4);
  EXPECT_EQ(range.mover->extraYSpeed, 0);
  range.fall->SetSuspended(false);
  range.fall->Fall(-4);
  EXPECT_EQ(range.mover->extraYSpeed, -4);
}

TEST(MoveController, PushesAPlaneOutOfTheCourseThatItEndedUpIn) {
  Range range;
  range.body->MoveTo({0, 0, Range::kWallFace + 0.1f});
  // At 0.001 m/s a step moves the plane by a fifty-thousandth of a metre, upwards, so any change
  // in z comes from being pushed out.
  range.mover->SetExtraVertical(0.001f);
  range.game.Frames(1);
  // The front starts 0.6 m inside. Two pushes of 0.2 leave 0.2 at most after one step, and the
  // next steps take the rest.
  EXPECT_LE(range.Front(), Range::kWallFace + 0.6f - 2 * 0.2f + 1e-3f) << "two pushes at least";
  range.game.Frames(5);
  EXPECT_LE(range.Front(), Range::kWallFace + 0.001f);
  range.mover->Stop();
  // Pushing must move the body without leaving it any speed, or it would go on gliding away after
  // Stop.
  const Vec3 out = range.body->position();
  range.game.Wait(1);
  EXPECT_LT(Distance(range.body->position(), out), 0.01f) << "out, and not drifting away";
}

}  // namespace
}  // namespace tumble::plane_flight
