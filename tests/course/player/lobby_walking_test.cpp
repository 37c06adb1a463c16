/*
 * Drives the lobby player with real key events and checks jumping, air steering, facing, leaning,
 * crouching, footsteps and the camera that follows. Each test builds a floor with its top at y =
 * 0, changes public settings on the walker or camera, holds or presses keys, lets game time pass,
 * and reads the motor, animator, sounds or camera. Held keys stay down until they are posted as
 * released, so the order of Hold and Wait calls decides what the player does. Jumps are measured
 * from physics steps, which makes the numbers comparable across frame rates.
 */
#include "content/art/player_sounds.h"
#include "course/player/lobby/lobby_input.h"
#include "support/test_game.h"
#include "yard.h"

namespace tumble::course {
namespace {

/// Notes every physics step, which frames are too coarse to do.
struct StepLog : Component {
  // Must be set before time moves on, because each physics step reads through it.
  Ref<CharacterMotor> motor;
  std::vector<Vec3> positions;

  void OnPhysicsStep() override { positions.push_back(motor->position()); }
};

// Turns 45 degrees a second about the vertical axis. Scaling by the frame's length keeps the total
// equal at any frame rate: 2 s give 90 degrees.
struct Turntable : Component {
  void OnFrame() override { transform().SetRotation(Euler(0, 45 * Time::Delta(), 0) * transform().rotation()); }
};

/// The lobby player at the origin of a wide floor, facing +z.
struct LobbyFloor : Yard {
  explicit LobbyFloor(support::DriverOptions options = {}) : game([this](Scene& scene) { Build(scene); }, options) {
    game.Wait(0.2f);
  }

  float airSpeed() const { return Length(Flat(motor->baseVelocity)); }
  // True if the upward speed passes 8 within 0.1 s. A player who is already rising that fast also
  // counts, so callers must let an earlier jump slow down first.
  bool Rises() {
    return game.WaitUntil([this] { return motor->baseVelocity.y > 8; }, 0.1f);
  }

  Ref<CharacterMotor> motor;
  Ref<ExampleCharacterController> walker;
  Ref<ExamplePlayer> input;
  Ref<ExampleCharacterCamera> camera;
  Ref<Object> floor;
  // Last on purpose: the Refs above must be constructed before game is given the callback that
  // assigns them.
  support::TestGame game;

 private:
  void Build(Scene& scene) {
    // Block adds to the active scene, not to the parameter, so both must be the same scene while
    // this runs.
    floor = Block({0, -0.5f, 0}, {100, 1, 100});
    camera = scene.Add("Camera").Add<ExampleCharacterCamera>();
    Object& root = scene.Add("Player");
    motor = root.Add<CharacterMotor>();
    walker = root.Add<ExampleCharacterController>();
    walker->MeshRoot = root.AddChild("MeshRoot");
    walker->CameraFollowPoint = root.AddChild("FollowPoint", kUp);
    walker->_animator = walker->MeshRoot->Add<Animator>();
    walker->audioSteps = root.Add<AudioSource>();
    walker->audioSteps->clip = art::sounds::Footsteps();
    walker->audioSteps->loops = true;
    input = root.Add<ExamplePlayer>();
    input->Character = walker;
    input->CharacterCamera = camera;
  }
};

TEST(LobbyWalking, ARunningJumpMeasuresTheSameAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    SCOPED_TRACE(rate);
    LobbyFloor lobby({.framesPerSecond = rate});
    lobby.Hold(Key::W);
    lobby.game.Wait(1);
    // Logging starts after a second of running but before the jump, so the first entry is a step
    // on the floor and gives the height to compare with.
    auto& log = Scene::Active().Add("Log").Add<StepLog>();
    log.motor = lobby.motor;
    lobby.game.Wait(0.1f);
    // Held to the end of the test, which is what lets the last check show that one long press
    // gives one jump.
    lobby.Hold(Key::Space);
    lobby.game.Wait(0.3f);
    EXPECT_TRUE(lobby.walker->_animator->GetBool("isJump"));
    lobby.game.Wait(1);
    EXPECT_FALSE(lobby.walker->_animator->GetBool("isJump"));

    const auto onFloor = [&](Vec3 feet) { return feet.y < log.positions.front().y + 0.002f; };
    // The first entry is on the floor by definition, so takeOff is never the beginning and
    // takeOff[-1] is the last step before leaving it. If no jump came, both searches stop at the
    // end and the assertion below fails.
    const auto takeOff = std::ranges::find_if_not(log.positions, onFloor);
    const auto landing = std::find_if(takeOff, log.positions.end(), onFloor);
    ASSERT_NE(landing, log.positions.end());
    EXPECT_NEAR(std::ranges::max(log.positions, {}, &Vec3::y).y - takeOff[-1].y, 1.73f, 0.01f);
    EXPECT_NEAR(landing->z - takeOff[-1].z, 13.5f, 0.1f);
    EXPECT_TRUE(std::all_of(landing, log.positions.end(), onFloor)) << "a held key jumps once";
  }
}

TEST(LobbyWalking, ATakeOffIsHeard) {
  LobbyFloor lobby;
  // Build gives the walker a step sound only, so the jump sound is added here.
  lobby.walker->audioJump = lobby.walker->object().AddChild("Jump").Add<AudioSource>();
  lobby.walker->audioJump->clip = art::sounds::Footsteps();
  EXPECT_FALSE(lobby.walker->audioJump->IsPlaying());
  lobby.game.Press(Key::Space);
  EXPECT_TRUE(lobby.Rises());
  EXPECT_TRUE(lobby.walker->audioJump->IsPlaying());
}

TEST(LobbyWalking, OnlyAForcedJumpWorksInTheAir) {
  LobbyFloor lobby;
  // High enough that the player is still falling when the test ends.
  lobby.motor->SetPosition({0, 50, 0});
  lobby.game.Wait(0.2f);
  lobby.game.Press(Key::Space);
  EXPECT_FALSE(lobby.Rises());

  lobby.walker->OnJumpAfter();
  lobby.walker->OnsprintUp();
  EXPECT_TRUE(lobby.Rises());
  // Lets the forced jump lose speed. Otherwise the next Rises would see the old upward velocity
  // and report a jump that was not made.
  lobby.game.Wait(0.3f);
  lobby.walker->OnSpintDown();
  EXPECT_FALSE(lobby.Rises());
}

TEST(LobbyWalking, SteersInTheAirWithoutPassingTheSpeedLimit) {
  LobbyFloor lobby;
  // Without drag nothing but steering and the push can change the horizontal speed, so the limits
  // can be read exactly.
  lobby.walker->Drag = 0;
  lobby.motor->SetPosition({0, 500, 0});
  lobby.Hold(Key::W);
  lobby.game.Wait(1.5f);
  EXPECT_NEAR(lobby.airSpeed(), 15, 0.01f);

  // The push points the way the player already flies: 15 plus 5 gives 20. Steering right
  // afterwards must turn that velocity without changing its length.
  lobby.walker->AddVelocity({0, 0, 5});
  lobby.Hold(Key::W, false);
  lobby.Hold(Key::D);
  lobby.game.Wait(1);
  EXPECT_NEAR(lobby.airSpeed(), 20, 0.02f) << "a push counts once, and steering neither adds to it nor cuts it";
  EXPECT_GT(lobby.motor->baseVelocity.x, 10);
}

TEST(LobbyWalking, RunsByTheCameraAndFacesAsSet) {
  struct Case {
    OrientationMethod method;
    Vec3 facing;
    float forward;
  };
  // With the camera looking along +x, S runs along -x at 10. Facing the camera's way makes that a
  // backward run, so "forward" is -10; facing the movement makes it +10.
  for (const Case each :
       {Case{OrientationMethod::TowardsCamera, kRight, -10}, {OrientationMethod::TowardsMovement, -kRight, 10}}) {
    LobbyFloor lobby;
    lobby.walker->OrientationMethod = each.method;
    lobby.camera->PlanarDirection = kRight;
    lobby.Hold(Key::S);
    lobby.game.Wait(1);
    EXPECT_LT(Distance(lobby.motor->baseVelocity, {-10, 0, 0}), 0.05f);
    EXPECT_LT(Angle(lobby.motor->forward(), each.facing), 1);
    EXPECT_NEAR(lobby.walker->_animator->GetFloat("forward"), each.forward, 0.05f);
  }
}

TEST(LobbyWalking, LeansWithASlopeWithoutLosingItsFooting) {
  LobbyFloor lobby;
  lobby.floor->transform().SetRotation(Euler(0, 0, 25));
  lobby.motor->SetPosition({0, 1, 0});
  lobby.game.Wait(1);
  // A point 0.5 m up the body from the feet. It must stay put while the body tilts: turning 25
  // degrees about the feet instead would shift it by about 0.22 m, far over the 0.02 m allowed.
  const auto roundEnd = [&] { return lobby.motor->position() + lobby.motor->up() * 0.5f; };
  const Vec3 before = roundEnd();
  EXPECT_LT(Angle(lobby.motor->up(), kUp), 0.5f);

  lobby.walker->BonusOrientationMethod = BonusOrientationMethod::TowardsGroundSlopeAndGravity;
  // Waits for the ground to become unstable and expects that not to happen during the whole
  // second.
  EXPECT_FALSE(lobby.game.WaitUntil([&] { return !lobby.motor->ground().stable; }, 1));
  EXPECT_NEAR(Angle(lobby.motor->up(), kUp), 25, 0.5f);
  EXPECT_LT(Distance(roundEnd(), before), 0.02f);

  // With no slope underfoot the body must come upright again.
  lobby.motor->SetPosition({0, 100, 0});
  lobby.game.Wait(1);
  EXPECT_LT(Angle(lobby.motor->up(), kUp), 0.5f);
}

TEST(LobbyWalking, StaysCrouchedUntilThereIsRoom) {
  LobbyFloor lobby;
  lobby.walker->CrouchedCapsuleHeight = 1.2f;
  lobby.Hold(Key::C);
  lobby.game.Wait(0.1f);
  // Added only once the player is crouched. Its underside is at 1.5 m, which clears the 1.2 m
  // capsule but not the standing one of 2 m.
  lobby.Block({0, 2, 0}, {4, 1, 4});
  lobby.Hold(Key::C, false);
  lobby.game.Wait(0.2f);
  EXPECT_FLOAT_EQ(lobby.motor->capsule().height(), 1.2f);
  EXPECT_FLOAT_EQ(lobby.walker->MeshRoot->transform().localScale().y, 0.5f);

  // Walks out past the block's edge at 2 m. C is already up, so the player must rise without
  // another key.
  lobby.Hold(Key::W);
  lobby.game.Wait(1);
  EXPECT_FLOAT_EQ(lobby.motor->capsule().height(), 2);
  EXPECT_FLOAT_EQ(lobby.walker->MeshRoot->transform().localScale().y, 1);
}

TEST(LobbyWalking, FootstepsFollowTheStickEvenInTheAir) {
  LobbyFloor lobby;
  // Far from the floor, so the step sound can depend on nothing but the held key.
  lobby.motor->SetPosition({0, 100, 0});
  for (const bool held : {true, false}) {
    lobby.Hold(Key::A, held);
    lobby.game.Wait(0.2f);
    EXPECT_EQ(lobby.walker->audioSteps->IsPlaying(), held);
  }
}

TEST(LobbyCamera, TurnsWithThePlatformOnlyWhereAskedAndAtAnyFrameRate) {
  for (const auto& [rate, turns] : {std::pair{30, true}, {144, true}, {60, false}}) {
    LobbyFloor lobby({.framesPerSecond = rate});
    lobby.camera->RotateWithPhysicsMover = turns;
    lobby.floor->Add<Turntable>();
    // Two seconds of the turntable make a quarter turn, from forward to right. A camera not asked
    // to follow keeps looking forward.
    lobby.game.Wait(2);
    EXPECT_LT(Angle(lobby.camera->PlanarDirection, turns ? kRight : kForward), 3) << rate;
  }
}

TEST(LobbyCamera, HoldsItsDistanceAndCanBeLeftBehind) {
  LobbyFloor lobby;
  // Both scrolls act on one lobby, so the second starts from the distance of 2 that the first
  // left.
  for (const auto& [scrollData, distance] : {std::pair{0.3f, 2.0f}, {-2.0f, 12.0f}}) {
    lobby.input->scrollData = scrollData;
    lobby.game.Frames();
    EXPECT_EQ(lobby.camera->TargetDistance, distance);
  }

  lobby.input->SetCameraLast();
  const Vec3 left = lobby.camera->transform().position();
  lobby.motor->SetPosition({30, 0, 0});
  lobby.game.Wait(0.5f);
  // Compared exactly: a camera left behind must not drift at all while the player is 30 m away.
  EXPECT_EQ(lobby.camera->transform().position(), left);
  lobby.input->SetCameraNew();
  lobby.game.Wait(1);
  EXPECT_NEAR(lobby.camera->transform().position().x, 30, 1);
}

}  // namespace
}  // namespace tumble::course
