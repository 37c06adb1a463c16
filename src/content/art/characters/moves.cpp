#include "content/art/characters/moves.h"

#include "content/art/characters/figure.h"
#include "platform/core/curve.h"

namespace tumble::art {
namespace {

/// Degrees from the rest pose.
struct Limb {
  float forward = 0;
  float outward = 0;
  float raised = 0;  ///< Metres. It stands in for a knee or an elbow.
};

struct Pose {
  float lift = 0;     ///< Metres.
  float stretch = 0;  ///< Share of its height gained; below 0 it is squashed.
  Vec3 body;          ///< Euler angles, as are the next two.
  Vec3 head;
  Vec3 tail;
  Limb leftArm;
  Limb rightArm;
  Limb leftLeg;
  Limb rightLeg;
};

BonePose PoseOf(const Pose& pose, Bone bone) {
  const auto swung = [](const Limb& limb, float side) {
    return BonePose{kUp * limb.raised, Euler(-limb.forward, 0, side * limb.outward)};
  };
  switch (bone) {
    case Bone::Root: {
      const float width = 1 / std::sqrt(1 + pose.stretch);
      return {.offset = kUp * pose.lift, .scale = {width, 1 + pose.stretch, width}};
    }
    case Bone::Body: return {.rotation = Euler(pose.body)};
    case Bone::Head: return {.rotation = Euler(pose.head)};
    case Bone::Tail: return {.rotation = Euler(pose.tail)};
    case Bone::LeftArm: return swung(pose.leftArm, -1);
    case Bone::RightArm: return swung(pose.rightArm, 1);
    case Bone::LeftLeg: return swung(pose.leftLeg, -1);
    case Bone::RightLeg: return swung(pose.rightLeg, 1);
  }
  return {};
}

/// The whole figure's pose at a phase, 0..1.
using Move = std::function<Pose(float phase)>;

AnimationClip::Track TrackOf(const Move& move, Bone bone) {
  return {figure::JointOf(bone).name, [move, bone](float phase) { return PoseOf(move(phase), bone); }};
}

AnimationClip Loop(float seconds, const Move& move, std::vector<AnimationClip::Cue> cues = {}) {
  AnimationClip clip{.length = seconds, .cues = std::move(cues)};
  for (int bone = 0; bone < kBoneCount; ++bone) clip.tracks.push_back(TrackOf(move, static_cast<Bone>(bone)));
  return clip;
}

AnimationClip Once(float seconds, const Move& move) {
  AnimationClip clip = Loop(seconds, move);
  clip.loops = false;
  return clip;
}

float Wave(float turns) { return std::sin(turns * 2 * kPi); }

Pose Idle(float phase) {
  const float breath = Wave(phase * 2);
  const Limb arm{.outward = -4 + 4 * breath};
  return {.stretch = 0.018f * breath,
          .head = {2 * Wave(phase * 2 + 0.2f), 7 * Wave(phase), 2 * Wave(phase + 0.25f)},
          .tail = {0, 16 * Wave(phase * 3), 0},
          .leftArm = arm,
          .rightArm = arm};
}

/// Two steps. An `effort` of 1 is a full run.
Pose Stride(float phase, float effort) {
  const float swing = Wave(phase) * effort;
  const float passing = Wave(phase + 0.25f) * effort;
  return {.lift = 0.11f * std::abs(swing),
          .stretch = -0.035f * effort * Wave(phase * 2 + 0.25f),
          .body = {11 * effort, 11 * swing, 3 * passing},
          .head = {-8 * effort, -8 * swing, -2 * passing},
          .tail = {10 * Wave(phase * 2), -24 * passing, 0},
          .leftArm = {-62 * swing, 8 * effort},
          .rightArm = {62 * swing, 8 * effort},
          .leftLeg = {54 * swing, 0, 0.15f * std::max(passing, 0.0f)},
          .rightLeg = {-54 * swing, 0, 0.15f * std::max(-passing, 0.0f)}};
}

Move Striding(float effort) {
  return [effort](float phase) { return Stride(phase, effort); };
}

/// The player holds the middle of it for as long as the flight lasts; bots play on and hold the end.
Pose Jump(float phase) {
  static const Curve kStretch{{0, 0.1f}, {0.15f, 0.2f}, {0.5f, 0.02f}, {1, 0.05f}};
  const float spread = SmoothStep(phase * 2);
  const float falling = SmoothStep(phase * 2 - 1);
  const float arms = 35 + 50 * SmoothStep(phase * 3);
  return {.stretch = kStretch.Evaluate(phase),
          .body = {-5 + 10 * falling, 0, 0},
          .head = {-8 + 14 * falling, 0, 0},
          .tail = {-20 + 45 * spread, 0, 0},
          .leftArm = {-12, arms},
          .rightArm = {12, arms},
          .leftLeg = {48 * spread - 20 * falling, 9 * spread, 0.1f * spread},
          .rightLeg = {-42 * spread + 20 * falling, 9 * spread}};
}

/// At a run it ends where the stride begins, so that the legs never stop.
Move Landing(float effort) {
  return [effort](float phase) {
    static const Curve kStretch{{0, -0.12f}, {0.25f, -0.21f}, {0.75f, 0.04f}, {1, 0}};
    Pose pose = Stride(0.5f + phase / 2, effort);
    pose.lift *= phase;
    pose.stretch = kStretch.Evaluate(phase);
    pose.leftArm.outward = pose.rightArm.outward = 40 * (1 - phase);
    return pose;
  };
}

/// Hand over hand; `reach` is 1 with the right hand highest and -1 with the left.
Pose Clinging(float reach, float gaze) {
  return {.lift = 0.04f * std::abs(reach),
          .body = {-4, 0, 6 * reach},
          .head = {gaze, 0, -4 * reach},
          .tail = {-15, 20 * reach, 0},
          .leftArm = {112 - 36 * reach, 8 - 12 * reach},
          .rightArm = {112 + 36 * reach, 8 + 12 * reach},
          .leftLeg = {38 + 24 * reach, 8, 0.09f + 0.09f * reach},
          .rightLeg = {38 - 24 * reach, 8, 0.09f - 0.09f * reach}};
}

/// Rides the carpet like a surfboard.
Pose Surfing(float phase) {
  const float sway = Wave(phase);
  return {.stretch = -0.05f + 0.02f * Wave(phase * 2),
          .body = {9, 24, 5 * sway},
          .head = {-8, -22, -4 * sway},
          .tail = {15, 14 * Wave(phase * 3), 0},
          .leftArm = {10, 54 + 10 * sway},
          .rightArm = {-10, 54 - 10 * sway},
          .leftLeg = {18, 14},
          .rightLeg = {-18, 14}};
}

/// Only the upper body, so that the legs run on beneath it.
AnimationClip Slap() {
  const Move swing = [](float phase) {
    static const Curve kTwist{{0, 0}, {0.22f, 48}, {0.45f, -52}, {0.7f, -40}, {1, 0}};
    static const Curve kForward{{0, 0}, {0.22f, -70}, {0.45f, 92}, {0.7f, 80}, {1, 0}};
    static const Curve kOutward{{0, 0}, {0.22f, 45}, {0.34f, 55}, {0.48f, -25}, {1, 0}};
    const float twist = kTwist.Evaluate(phase);
    return Pose{.body = {6, twist, 0},
                .head = {0, -0.7f * twist, 0},
                .rightArm = {kForward.Evaluate(phase), kOutward.Evaluate(phase)}};
  };
  return {.length = 0.6f,
          .loops = false,
          .tracks = {TrackOf(swing, Bone::Body), TrackOf(swing, Bone::Head), TrackOf(swing, Bone::RightArm)}};
}

std::vector<AnimationState> BodyStates() {
  const std::vector<AnimationClip::Cue> grips{{0.25f, "playkanat"}, {0.75f, "playmetal"}};
  // The player's controller also scales the animator's speed with its own, to 0.7 at 7 m/s; bots run at 5 and leave the
  // speed at 1. These lengths give both about four steps a second.
  return {
      {"Idle", Loop(4.4f, Idle)},
      {.name = "Run",
       .clip = Loop(0.22f, Striding(0.35f)),
       .blendBy = "forward",
       .blends = {{5, Loop(0.52f, Striding(0.95f))}, {7, Loop(0.37f, Striding(1))}, {12, Loop(0.48f, Striding(1.2f))}},
       .speedBy = "runSpeedMult"},
      {"Sherif_Jump", Once(0.6f, Jump)},
      {.name = "Land", .clip = Once(0.26f, Landing(0)), .blendBy = "forward", .blends = {{5, Once(0.2f, Landing(1))}}},
      {"Climb_Idle", Loop(2.4f, [](float phase) { return Clinging(0.4f + 0.1f * Wave(phase), -6); })},
      {"Climb_Up", Loop(
                       0.7f, [](float phase) { return Clinging(Wave(phase), -16); }, grips)},
      {"Climb_Down", Loop(
                         0.7f, [](float phase) { return Clinging(-Wave(phase), 14); }, grips)},
      {"kover", Loop(2.2f, Surfing)}};
}

std::vector<AnimationTransition> BodyTransitions() {
  constexpr float kMoving = 0.2f;
  std::vector<AnimationTransition> ways;
  // Several of these flags can be on at once, and then the earliest wins.
  std::vector<When> noneEarlier;
  for (const char* held : {"kover", "Climb_Up", "Climb_Down", "Climb_Idle"}) {
    ways.push_back({.to = held, .when = noneEarlier});
    ways.back().when.push_back(When::On(held));
    noneEarlier.push_back(When::Off(held));
  }
  ways.push_back({.to = "Sherif_Jump", .when = noneEarlier, .blendTime = 0.06f});
  ways.back().when.push_back(When::On("isJump"));
  for (const When& released : noneEarlier) ways.push_back({released.parameter, "Idle", {released}});

  ways.push_back({.from = "Sherif_Jump", .to = "Land", .when = {When::Off("isJump")}, .blendTime = 0.05f});
  ways.push_back(
      {.from = "Land", .to = "Run", .when = {When::Above("forward", kMoving)}, .after = 1, .blendTime = 0.05f});
  ways.push_back({.from = "Land", .to = "Idle", .after = 1});
  ways.push_back({"Idle", "Run", {When::Above("forward", kMoving)}});
  ways.push_back({.from = "Run", .to = "Idle", .when = {When::Below("forward", kMoving)}, .blendTime = 0.18f});
  return ways;
}

AnimationLayer SlapLayer() {
  return {.name = "SlapLayer",
          .states = {{"Rest"}, {"SlapAnimation", Slap()}},
          .transitions = {
              {.from = "Rest", .to = "SlapAnimation", .when = {When::Triggered("SlapTrigger")}, .blendTime = 0.05f},
              {.from = "SlapAnimation", .to = "Rest", .after = 1}}};
}

}  // namespace

AnimationGraph& CharacterMoves() {
  return Assets::Cached("character/moves", []() -> AnimationGraph& {
    const std::vector<AnimationLayer> layers{{.states = BodyStates(), .transitions = BodyTransitions()}, SlapLayer()};
    return Assets::Create<AnimationGraph>(layers, AnimationGraph::Parameters{{"runSpeedMult", 1}});
  });
}

}  // namespace tumble::art
