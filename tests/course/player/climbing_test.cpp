/*
 * Takes the player up a rope or a ladder to a ledge and checks how the climb begins, goes on and
 * ends. WallYard builds a wall with the chosen gear in front of it, and its helpers push the stick
 * until a height or the ledge is reached. A rope is caught by moving into it, a ladder by a tap or
 * a key within reach. The last case drives PlayerControl alone, without a yard.
 */
#include "content/kits/climbing_kit.h"
#include "player_yard.h"

namespace tumble::course {
namespace {

/// A wall 4 m high whose face is 5 m ahead of the player.
struct WallYard : PlayerYard {
  explicit WallYard(void (*addGear)(Object&, Vec3, float), int rate = 60) : PlayerYard({.framesPerSecond = rate}) {
    // Centred at x = 7 and 4 m wide, the block has its face at 5; centred at y = 2, it has its top
    // at 4.
    Block({7, 2, 0}, {4, 4, 6});
    const Authoring authoring;
    gear = Scene::Active().Add("Gear");
    // Turns the gear's own z axis to the world's x, so that the 5 m given below lead to the wall's
    // face.
    gear->transform().SetRotation(Euler(0, 90, 0));
    addGear(*gear, {0, 0, 5}, 4);
  }

  bool ClimbsTo(float height) {
    game.Stick({0, 1});
    const bool reached = game.WaitUntil([&] { return climber->WithPlayer && feet().y > height; }, 5);
    // Released whether or not the height was reached, so the caller starts with the stick at rest.
    game.Stick({});
    return reached;
  }
  // Leaves the stick pushed. Being past x = 5.3 on stable ground means standing on the wall's top,
  // not hanging at its face.
  bool ReachesTheLedge() {
    game.Stick({0, 1});
    return game.WaitUntil([&] { return motor->enabled() && motor->ground().stable && feet().x > 5.3f; }, 6);
  }
  void TakeLadder() {
    game.PlacePlayer({4.2f, 0, 0});
    game.Tap("Ladder");
    game.Wait(0.4f);
  }
  bool IsOnLadder() const { return walker->CurrentCharacterState() == CharacterState::Climbing; }

  Ref<Object> gear;
};

TEST(Rope, HoldingForwardClimbsOntoTheLedge) {
  // At 15 frames a second each step is four times as long as at 60, which makes it easier to
  // overshoot the top.
  for (const int rate : {15, 30, 60}) {
    WallYard yard(kits::AddRope, rate);
    yard.climber->UICheckPoints = Scene::Active().Add("Checkpoints");
    ASSERT_TRUE(yard.ClimbsTo(2)) << rate;
    EXPECT_FALSE(yard.climber->UICheckPoints->activeSelf());
    EXPECT_TRUE(yard.ReachesTheLedge()) << rate;
    EXPECT_NEAR(yard.feet().y, 4, 0.05f);
    EXPECT_TRUE(yard.climber->UICheckPoints->activeSelf());
    // The climb must not leave the player attached to anything.
    EXPECT_FALSE(yard.motor->object().parent());
  }
}

TEST(Rope, JumpingOffOnTheWayDownHopsAndDropsThePose) {
  WallYard yard(kits::AddRope);
  ASSERT_TRUE(yard.ClimbsTo(2));
  const Animator& animator = *yard.walker->_animator;
  yard.Hold(Key::S);
  yard.game.Wait(0.2f);
  EXPECT_EQ(animator.StateName(), "Climb_Down");

  const float from = yard.feet().y;
  yard.game.Press(Key::Space);
  // S is let go only after the jump, so the jump really starts on the way down.
  yard.Hold(Key::S, false);
  EXPECT_NEAR(yard.Peak(0.3f) - from, 0.6f, 0.1f) << "the press must not count as a full jump too";
  EXPECT_EQ(animator.StateName(), "Sherif_Jump");
}

TEST(Rope, StopsAtItsFootAndIsCaughtAgainAfterASecond) {
  WallYard yard(kits::AddRope);
  ASSERT_TRUE(yard.ClimbsTo(1));
  yard.game.Stick({0, -1});
  yard.game.Wait(2);
  EXPECT_NEAR(yard.feet().y, 0.1f, 0.001f);
  EXPECT_EQ(yard.walker->_animator->StateName(), "Climb_Idle");

  yard.game.Stick({0, 1});
  yard.game.Press(Key::Space);
  // The stick still points at the rope, so only the pause after letting go keeps the player off
  // it.
  EXPECT_FALSE(yard.game.WaitUntil([&] { return yard.climber->WithPlayer; }, 0.9f));
  EXPECT_TRUE(yard.ReachesTheLedge());
}

TEST(Rope, IsCaughtInMidJumpButNotFromAbove) {
  WallYard yard(kits::AddRope);
  // Dropped from above the ledge past the rope, the player has to land without being held.
  yard.game.PlacePlayer({4.4f, 6, 0});
  ASSERT_TRUE(yard.Lands());
  EXPECT_FALSE(yard.climber->WithPlayer);

  yard.game.PlacePlayer({0.5f, 0, 0});
  ASSERT_TRUE(yard.Lands());
  yard.game.Press(Key::Space);
  ASSERT_TRUE(yard.ClimbsTo(0.5f));
  EXPECT_EQ(yard.walker->_animator->speed, 1) << "the jump's hold must not freeze the climb";
}

TEST(Rope, IsReadyAgainAfterBeingSwitchedOffInItsPause) {
  WallYard yard(kits::AddRope);
  ASSERT_TRUE(yard.ClimbsTo(1));
  yard.game.Press(Key::Space);
  yard.game.Wait(0.1f);
  // Only 0.1 s of the pause has passed. The rope has to be ready when it comes back, even if the
  // pause never ran to its end.
  yard.gear->SetActive(false);
  yard.game.PlacePlayer({});
  yard.gear->SetActive(true);
  EXPECT_TRUE(yard.ReachesTheLedge());
}

TEST(Climbing, ATeleportTakesThePlayerOffRopeOrLadder) {
  for (const auto addGear : {kits::AddRope, kits::AddLadder}) {
    WallYard yard(addGear);
    // For the rope this merely puts the player close to it; the stick then does the rest.
    yard.TakeLadder();
    yard.game.Stick({0, 1});
    ASSERT_TRUE(yard.game.WaitUntil([&] { return yard.feet().y > 1; }, 2));
    yard.game.Stick({});
    yard.motor->SetPosition({-10, 2, 0});
    yard.game.Wait(1.5f);
    // The player has dropped 2 m straight down; gear that still held on would have drawn the body
    // back to x = 5.
    EXPECT_LT(Distance(yard.feet(), Vec3(-10, 0, 0)), 0.1f);
  }
}

TEST(Ladder, LeadsUpAtFullSpeedForAnyTilt) {
  WallYard yard(kits::AddLadder);
  yard.game.Press(Key::E);
  EXPECT_FALSE(yard.IsOnLadder()) << "out of reach";
  yard.TakeLadder();
  ASSERT_TRUE(yard.IsOnLadder());
  const float from = yard.feet().y;
  yard.game.Stick({0, 0.2f});
  yard.game.Wait(0.5f);
  // 2 m in 0.5 s is 4 m/s. Were the speed in proportion to the tilt of 0.2, only 0.4 m would be
  // gained.
  EXPECT_NEAR(yard.feet().y - from, 2, 0.15f);
  EXPECT_TRUE(yard.ReachesTheLedge());
  EXPECT_NEAR(yard.feet().y, 4, 0.05f);
  EXPECT_FALSE(yard.walker->_animator->GetBool("Climb_Idle"));
}

TEST(Ladder, IsLeftAtItsFootOrByTheKey) {
  for (const Key key : {Key::S, Key::E}) {
    WallYard yard(kits::AddLadder);
    yard.TakeLadder();
    yard.game.Stick({0, 1});
    yard.game.Wait(0.5f);
    yard.game.Stick({});
    // S has to be held to climb down to the foot, while one press of E lets go at once.
    key == Key::S ? yard.Hold(key) : yard.game.Press(key);
    ASSERT_TRUE(yard.Lands());
    EXPECT_FALSE(yard.IsOnLadder());
    EXPECT_NEAR(yard.feet().y, 0, 0.05f);
  }
}

TEST(PlayerControl, KeepsItsMarkerWithinLimitsAndLetsGo) {
  Ref<PlayerControl> control;
  support::TestGame game([&](Scene& scene) {
    control = scene.Add("Climber").Add<PlayerControl>();
    control->point = scene.Add("Marker", {0, -8, 0});
    control->WithPlayer = true;
  });
  // The marker starts at -8 and may go 4 m either way; 5 s are enough to run into each limit.
  for (const auto& [key, limit] : {std::pair{Key::E, -4.0f}, {Key::Q, -12.0f}}) {
    PlayerYard::Hold(key);
    game.Wait(5);
    PlayerYard::Hold(key, false);
    EXPECT_NEAR(control->point->transform().position().y, limit, 0.1f);
  }
  // The climber started at 0, so it has followed its marker down.
  EXPECT_LT(control->transform().position().y, -3);
  game.Press(Key::Space);
  EXPECT_FALSE(control->WithPlayer);
}

}  // namespace
}  // namespace tumble::course
