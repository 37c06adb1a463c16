/*
 * Checks the course player's walking and jumping through real key presses: jump size, the grace
 * given to early and late presses, double and wall jumps, animation and sound, crouching, ignored
 * colliders and pushes. Tests place blocks in the yard, bring the player to a chosen moment by
 * waiting on a condition, press a key there, and judge the result mostly by the greatest height
 * reached afterwards.
 */
#include "player_yard.h"

namespace tumble::course {
namespace {

/// Notes every physics step in the air, which frames are too coarse to do.
struct JumpGauge : Component {
  Ref<CharacterMotor> motor;
  std::vector<Vec3> path;  ///< From the last step on the ground to the first one back on it.
  bool landed = false;

  // While the player stands, path is emptied before each entry and so keeps only the latest floor
  // step. Heights 0, 0, 0.2, 0.5, 0.01 leave 0, 0.2, 0.5, 0.01 and set landed. After that nothing
  // more is recorded, so a later jump cannot spoil the measurement.
  void OnPhysicsStep() override {
    if (landed) return;
    const bool onFloor = motor->position().y < 0.05f;
    if (onFloor && path.size() < 2) path.clear();
    path.push_back(motor->position());
    landed = onFloor && path.size() > 2;
  }
};

TEST(Walking, ARunningJumpMeasuresTheSameAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    SCOPED_TRACE(rate);
    PlayerYard yard({.framesPerSecond = rate});
    auto& gauge = Scene::Active().Add("Gauge").Add<JumpGauge>();
    gauge.motor = yard.motor;
    yard.Hold(Key::W);
    yard.game.Wait(1);
    // Stays down through the landing, so the Peak check at the end can show that no second jump
    // follows.
    yard.Hold(Key::Space);
    yard.game.Wait(1.5f);

    ASSERT_TRUE(gauge.landed);
    EXPECT_NEAR(std::ranges::max(gauge.path, {}, &Vec3::y).y - gauge.path.front().y, 2.87f, 0.01f);
    EXPECT_NEAR(gauge.path.back().x - gauge.path.front().x, 6.1f, 0.06f);
    EXPECT_LT(yard.Peak(1), 0.05f) << "a held key jumps once";
  }
}

TEST(Walking, ForgivesAPressJustPastAnEdgeButNoLater) {
  for (const auto& [late, jumps] : {std::pair{0.03f, true}, {0.25f, false}}) {
    PlayerYard yard;
    // The top is at 10 m and the edge at x = 2. A jump from there clears 11 m, while a plain fall
    // never gets above the top, so 11 tells the two apart.
    yard.Block({0, 5, 0}, {4, 10, 4});
    yard.game.PlacePlayer({0, 10.1f, 0});
    ASSERT_TRUE(yard.Lands());
    yard.Hold(Key::W);
    ASSERT_TRUE(yard.game.WaitUntil([&] { return !yard.motor->ground().stable; }, 2));
    yard.game.Wait(late);
    yard.game.Press(Key::Space);
    EXPECT_EQ(yard.Peak(1) > 11, jumps) << late;
  }
}

TEST(Walking, KeepsAPressJustBeforeALandingButNoEarlier) {
  for (const auto& [height, jumps] : {std::pair{0.6f, true}, {4.0f, false}}) {
    PlayerYard yard;
    yard.game.PlacePlayer({0, 6, 0});
    const float pressAt = height;
    yard.game.WaitUntil([&] { return yard.feet().y < pressAt; }, 2);
    yard.game.Press(Key::Space);
    // Peak counts the starting height, so it may begin only near the floor. Started at the 4 m
    // press, it would exceed 2 without a jump.
    yard.game.WaitUntil([&] { return yard.feet().y < 0.5f; }, 2);
    EXPECT_EQ(yard.Peak(1) > 2, jumps) << height;
  }
}

TEST(Walking, JumpsAgainInTheAirOnlyWhereAllowed) {
  struct Case {
    bool doubleJump;
    float peak;
  };
  for (const Case each : {Case{false, 2.87f}, {true, 5.7f}}) {
    PlayerYard yard;
    yard.walker->AllowDoubleJump = each.doubleJump;
    float peak = 0;
    // One press more than the jumps allowed: two for a single jump, three for a double one. The
    // spare press must add no height.
    for (int press = 0; press < 2 + each.doubleJump; ++press) {
      yard.game.Press(Key::Space);
      peak = std::max(peak, yard.Peak(0.4f));
    }
    EXPECT_NEAR(peak, each.peak, 0.15f);
  }
}

TEST(Walking, KicksOffAWall) {
  PlayerYard yard;
  yard.walker->AllowWallJump = true;
  // The near face is at x = 1. W stays held towards it, so ending behind x = 0 means that the
  // second press threw the player back.
  yard.Block({1.5f, 5, 0}, {1, 10, 10});
  yard.Hold(Key::W);
  yard.game.Press(Key::Space);
  yard.game.Wait(0.3f);
  yard.game.Press(Key::Space);
  yard.game.Wait(0.1f);
  EXPECT_LT(yard.feet().x, 0);
}

TEST(Walking, IsSeenAndHeardToRunJumpAndLand) {
  PlayerYard yard;
  const Animator& animator = *yard.walker->_animator;
  yard.Hold(Key::W);
  yard.game.Wait(1);
  EXPECT_NEAR(animator.GetFloat("forward"), 7, 0.01f);
  EXPECT_FLOAT_EQ(animator.speed, 0.7f);
  EXPECT_TRUE(yard.walker->audioSteps->IsPlaying());

  yard.game.Press(Key::Space);
  yard.game.Frames(3);
  EXPECT_TRUE(yard.walker->audioJump->IsPlaying());
  EXPECT_FALSE(yard.walker->audioSteps->IsPlaying());
  yard.game.Wait(0.6f);
  EXPECT_EQ(animator.StateName(), "Sherif_Jump");
  // In the air the jump animation is held still.
  EXPECT_EQ(animator.speed, 0);

  yard.Hold(Key::W, false);
  yard.game.Wait(1.5f);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_FALSE(yard.walker->audioSteps->IsPlaying());

  // A jump without speed must neither sound nor set the flag.
  yard.walker->JumpSpeed = 0;
  yard.game.Press(Key::Space);
  yard.game.Frames(2);
  EXPECT_FALSE(yard.walker->audioJump->IsPlaying() || animator.GetBool("isJump"));
}

TEST(Walking, StaysCrouchedUntilThereIsHeadroom) {
  PlayerYard yard;
  // Covers x from 2 to 6 with its underside at 1.5 m. C is released beyond x = 3, under the block,
  // and W carries the player out the far side, where standing up becomes possible.
  yard.Block({4, 2, 0}, {4, 1, 4});
  yard.Hold(Key::C);
  yard.Hold(Key::W);
  ASSERT_TRUE(yard.game.WaitUntil([&] { return yard.feet().x > 3; }, 2));
  yard.Hold(Key::C, false);
  yard.game.Wait(0.2f);
  EXPECT_TRUE(yard.walker->IsCrouching());
  yard.game.Wait(1);
  EXPECT_FALSE(yard.walker->IsCrouching());
  EXPECT_EQ(yard.walker->MeshRoot->transform().localScale(), Vec3(1));
}

TEST(Walking, PassesThroughIgnoredCollidersAndTakesAPushOnce) {
  PlayerYard yard;
  // The block stands across the path from x = 1.5 to 2.5, so passing 5 m is possible only by going
  // through it.
  yard.walker->IgnoredColliders = {yard.Block({2, 1, 0}, {1, 2, 4}).Get<Collider>()};
  yard.Hold(Key::W);
  yard.game.Wait(1);
  EXPECT_GT(yard.feet().x, 5);

  yard.walker->OnForceUp();
  yard.walker->AddVelocity(kUp * 10.0f);
  // Height grows with the square of the speed, so a push counted twice would peak near 6.4 m
  // instead.
  EXPECT_NEAR(yard.Peak(1), 1.6f, 0.2f);
}

}  // namespace
}  // namespace tumble::course
