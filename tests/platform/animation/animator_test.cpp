/*
 * Checks an Animator through the heights of two bones, because the clips here hold offsets that
 * can be summed by hand. The fixture builds the figure as its game starts. A test then sets
 * parameters, lets time pass through the game or by Advance, and compares state names and drawn
 * matrices with the expected sums.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace tumble {
namespace {

/// A body with an arm, whose clips hold each at a telling height.
class Figure : public testing::Test {
 protected:
  // The track counts its samples in the fixture, so a test can tell whether a pose was worked out
  // at all.
  AnimationClip::Track Raised(std::string bone, float height) {
    return {std::move(bone), [this, height](float) { return ++samples, BonePose{.offset = kUp * height}; }};
  }

  void Build(Scene& scene) {
    // Move holds the body at 0 when forward is 0 and at 2 when it is 4, so forward 2 gives 1. Jump
    // lies far above, at 8 to 10, so that a snap between the two would show.
    const AnimationLayer base{
        .states = {{.name = "Move",
                    .clip = {.tracks = {Raised("Body", 0)}},
                    .blendBy = "forward",
                    .blends = {{4, {.length = 0.5f, .tracks = {Raised("Body", 2)}, .cues = {{0.5f, "R"}, {0, "L"}}}}},
                    .speedBy = "pace"},
                   {"Jump", {.loops = false, .tracks = {{"Body", Keyed({{0, {kUp * 8.0f}}, {1, {kUp * 10.0f}}})}}}}},
        .transitions = {{.to = "Jump", .when = {When::On("isJump")}, .blendTime = 0.2f},
                        {.from = "Jump", .to = "Move", .when = {When::Off("isJump")}, .blendTime = 0.2f}}};
    const AnimationLayer arms{.name = "Arms",
                              .states = {{"Rest"}, {"Wave", {.loops = false, .tracks = {Raised("Arm", 1)}}}},
                              .transitions = {{.to = "Wave", .when = {When::Triggered("wave")}, .blendTime = 0},
                                              {.from = "Wave", .to = "Rest", .after = 1}}};
    Object& root = scene.Add("Figure", {5, 0, 0});
    animator = root.Add<Animator>(Assets::Create<AnimationGraph>(std::vector{base, arms}));
    body = root.AddChild("Body");
    arm = body->AddChild("Arm", kRight);
  }

  // Column 3 of the matrix is its translation. The arm's height includes that of the body it hangs
  // from.
  float Height(Ref<Object> bone) { return animator->DrawnMatrix(*bone)[3].y; }

  int samples = 0;
  Ref<Animator> animator;
  Ref<Object> body;
  Ref<Object> arm;
  // Stays the last member: its constructor runs Build, which writes the members above, and they
  // must be initialised before that.
  support::TestGame game{[this](Scene& scene) { Build(scene); }};
};

TEST_F(Figure, StatesRunWithoutPosesAndPosesNeverReachATransform) {
  Animator& twin = Scene::Active().Add("Twin").Add<Animator>(animator->graph);
  animator->SetFloat("forward", 2);
  game.Wait(1);
  // Comes before the first DrawnMatrix, which has to sample the tracks and would raise the count.
  EXPECT_EQ(samples, 0);
  EXPECT_EQ(Vec3(animator->DrawnMatrix(*arm)[3]), Vec3(6, 1, 0));
  EXPECT_EQ(arm->transform().position(), Vec3(6, 0, 0));

  animator->SetBool("isJump", true);
  game.Wait(2);
  EXPECT_EQ(animator->StateName(), "Jump");
  EXPECT_EQ(twin.StateName(), "Move");
  // Jump's last key is at 1 s and it does not loop, yet its time runs on to 2 while the pose holds
  // that key's height of 10.
  EXPECT_NEAR(animator->NormalizedTime(), 2, 0.03f);
  EXPECT_FLOAT_EQ(Height(body), 10);

  animator->speed = 0;
  const float frozenAt = animator->NormalizedTime();
  game.Wait(1);
  EXPECT_EQ(animator->NormalizedTime(), frozenAt);
}

TEST_F(Figure, AnInterruptedBlendDoesNotSnap) {
  for (const bool jumping : {true, false, true, false}) {
    animator->SetBool("isJump", jumping);
    // Ten steps of 0.01 s are half of the 0.2 s blend, so each change of isJump interrupts the one
    // before. The height is still about 4 each time, as when the old blend runs on beneath the new
    // one: it reaches Jump at about 8, of which half is left. Blending back from a pose frozen at
    // 4 would give 2.
    for (int step = 0; step < 10; ++step) {
      const float before = Height(body);
      animator->Advance(0.01f);
      EXPECT_NEAR(Height(body), before, 1);
    }
    EXPECT_NEAR(Height(body), 4, 0.5f);  // Half way between the two states.
  }
  animator->Advance(0.2f);
  EXPECT_EQ(Height(body), 0);
}

TEST_F(Figure, ATriggeredLayerPlaysOnceOverItsOwnBones) {
  const int arms = animator->LayerIndex("Arms");
  EXPECT_EQ(animator->LayerIndex("Legs"), -1);
  animator->SetFloat("forward", 9);
  animator->SetLayerWeight(arms, 0.5f);
  animator->SetTrigger("wave");
  game.Wait(0.5f);
  EXPECT_EQ(animator->StateName(arms), "Wave");
  // Taking the transition uses the trigger up, so Wave does not start again after Rest.
  EXPECT_FALSE(animator->GetBool("wave"));
  EXPECT_FLOAT_EQ(Height(body), 2);
  // The body gives 2, as forward 9 is held at the last blend, and Wave gives 1 times the layer's
  // weight of 0.5.
  EXPECT_FLOAT_EQ(Height(arm), 2.5f);
  game.Wait(1);
  EXPECT_EQ(animator->StateName(arms), "Rest");
  EXPECT_FLOAT_EQ(Height(arm), 2);
}

TEST_F(Figure, CuesComeOnceEachInOrderAndMayDestroyIt) {
  std::string heard;
  for (const char* foot : {"L", "R"}) animator->OnCue(foot).Subscribe(*body, [&heard, foot] { heard += foot; });
  animator->Rebind();
  animator->SetFloat("forward", 4);
  // With forward at 4 a loop takes 0.5 s and cues lie at fractions of it. The first 0.25 s gives L
  // and R, the zero step repeats nothing, the next 0.25 s wraps round to L, and 0.8 s is 1.6
  // loops, giving R, L and R.
  for (const float seconds : {0.25f, 0.0f, 0.25f, 0.8f}) animator->Advance(seconds);
  EXPECT_EQ(heard, "LRLRLR");

  animator->OnCue("L").Subscribe(*body, [&] { animator->DestroyNow(); });
  // At this pace one frame passes many cues, but the first L destroys the animator and the rest
  // must not be heard.
  animator->SetFloat("pace", 100);
  game.Frames();
  EXPECT_EQ(heard, "LRLRLRL");
}

TEST_F(Figure, DeactivationForgetsItsStateUnlessItIsKept) {
  for (const bool kept : {true, false}) {
    animator->keepsStateWhenInactive = kept;
    animator->SetBool("isJump", true);
    game.Frames();
    animator->object().SetActive(false);
    animator->object().SetActive(true);
    EXPECT_EQ(animator->StateName(), kept ? "Jump" : "Move");
    EXPECT_EQ(animator->GetBool("isJump"), kept);
  }
}

TEST_F(Figure, MistakesAreReported) {
  animator->Play("Swim");
  animator->SetFloat("forward", NAN);
  // Both mistakes are counted as faults while the game runs on; only a graph with a transition to
  // an unknown state throws, as it is made.
  EXPECT_EQ(game.TakeFaults(), 2);
  EXPECT_THROW(AnimationGraph({{.states = {{"A"}}, .transitions = {{.to = "B"}}}}), std::invalid_argument);
}

}  // namespace
}  // namespace tumble
