/*
 * Plays a graph in two halves: Advance moves times and fades on and raises cues, while PoseOf and
 * DrawnMatrix work out poses on demand from what it left. The two meet in revision_, which rises
 * with each change that can alter a pose, so that a bone's cached pose is worked out again when
 * next asked for. Layers() rebuilds the play state when the graph has changed; TakeTransition and
 * AdvanceLayer read layers_ directly and rely on Advance having called it first.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animators.h"

namespace tumble {
namespace {

constexpr size_t kMostBlendedStates = 4;  // A flickering parameter would pile them up.
constexpr int kMostCuedLoops = 8;         // In one step, however long.

/// The two clips of a state that show at one value of its parameter.
struct ClipMix {
  const AnimationClip* from;
  const AnimationClip* to;
  float weight = 0;

  // Both clips share one normalised time, so they need one common length: 1 s and 0.6 s at weight
  // 0.5 give 0.8 s.
  float Length() const { return Lerp(from->length, to->length, weight); }
  const AnimationClip& Strongest() const { return weight < 0.5f ? *from : *to; }
};

// With blends at 0.5 and 1, a value of 0.75 mixes those two clips at weight 0.5. From the last
// blend upwards its clip shows alone, as both ends of the mix.
ClipMix MixOf(const AnimationState& state, const Animator& animator) {
  const AnimationClip* below = &state.clip;
  const float value = state.blends.empty() ? 0 : animator.GetFloat(state.blendBy);
  float belowAt = 0;
  for (const AnimationState::Blend& blend : state.blends) {
    if (value < blend.at) return {below, &blend.clip, InverseLerp(belowAt, blend.at, value)};
    below = &blend.clip;
    belowAt = blend.at;
  }
  return {below, below};
}

BonePose Sample(const AnimationClip& clip, const std::string& bone, double time, const BonePose& untracked) {
  const auto track = std::ranges::find(clip.tracks, bone, &AnimationClip::Track::bone);
  if (track == clip.tracks.end()) return untracked;
  return track->motion(static_cast<float>(clip.loops ? time - std::floor(time) : std::min(time, 1.0)));
}

/// Those from `from` up to but without `to`, in the order in which play meets them.
void AppendCues(const AnimationClip& clip, double from, double to, std::vector<std::string>& names) {
  std::multimap<double, std::string> passed;
  for (const AnimationClip::Cue& cue : clip.cues) {
    // The first repeat at or after `from`: a cue at phase 0.25 with `from` at 1.5 gives 0.25 +
    // ceil(1.25) = 2.25. Since `to` is left out, a cue right on the border of two steps is raised
    // by the second only.
    const double first = cue.phase + (clip.loops ? std::max(0.0, std::ceil(from - cue.phase)) : 0);
    for (int loop = 0; loop < (clip.loops ? kMostCuedLoops : 1); ++loop) {
      if (first + loop >= from && first + loop < to) passed.emplace(first + loop, cue.name);
    }
  }
  for (auto& [time, name] : passed) names.push_back(std::move(name));
}

}  // namespace

void Animator::OnEnable() { Animators::Get().live_.Add(*this); }

void Animator::OnDisable() {
  Animators::Get().live_.Remove(*this);
  // Disabling the component alone keeps its state; only an inactive object makes it start afresh,
  // unless told to keep it.
  if (!object().IsActive() && !keepsStateWhenInactive) Rebind();
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!std::isfinite(value)) return Log::Fault(*this, fmt::format("the value for \"{}\" is not finite", name));
  if (const auto found = parameters_.find(name); found != parameters_.end()) {
    found->second = value;
  } else {
    parameters_.emplace(name, value);
  }
  ++revision_;
}

float Animator::GetFloat(std::string_view name) const {
  if (const auto set = parameters_.find(name); set != parameters_.end()) return set->second;
  return HasParameter(name) ? graph->parameters().find(name)->second : 0;
}

int Animator::LayerIndex(std::string_view name) const {
  if (!graph) return -1;
  const auto found = std::ranges::find(graph->layers(), name, &AnimationLayer::name);
  return found == graph->layers().end() ? -1 : static_cast<int>(found - graph->layers().begin());
}

float Animator::LayerWeight(int layer) const { return Layers().at(layer).weight; }

void Animator::SetLayerWeight(int layer, float weight) {
  Layers().at(layer).weight = Clamp01(weight);
  ++revision_;
}

std::string_view Animator::StateName(int layer) const {
  if (!graph) return {};
  const size_t state = Layers().at(layer).playing.back().state;
  return graph->layers()[layer].states[state].name;
}

float Animator::NormalizedTime(int layer) const {
  return graph ? static_cast<float>(Layers().at(layer).playing.back().time) : 0;
}

void Animator::Play(std::string_view state, int layer, float blendTime) {
  const std::optional<size_t> index = graph ? graph->StateIndex(layer, state) : std::nullopt;
  if (!index) return Log::Fault(*this, fmt::format("it has no state \"{}\"", state));
  Enter(layer, *index, blendTime);
}

// Once layers_ is empty it no longer matches the graph's layer count, so the next Layers() call
// rebuilds it with the graph's own weights. Parameters fall back to the graph's initial values.
void Animator::Rebind() {
  parameters_.clear();
  layers_.clear();
  ++revision_;
}

void Animator::Advance(float seconds) {
  // A negative speed stands still instead of playing backwards. The argument order matters:
  // std::max returns its first argument when that is NaN, so the test below still catches it.
  const float scaled = std::max(seconds * speed, 0.0f);
  if (!std::isfinite(scaled)) return Log::Fault(*this, "its speed or its time step is not finite");
  std::vector<std::string> passedCues;
  for (size_t layer = 0; layer < Layers().size(); ++layer) {
    TakeTransition(layer);
    AdvanceLayer(layer, scaled, passedCues);
  }
  ++revision_;

  // Last, since a handler may rebind or destroy the animator.
  const Ref<Animator> self = *this;
  for (const std::string& name : passedCues) {
    if (self) OnCue(name).Raise();
  }
}

std::vector<Animator::LayerPlay>& Animator::Layers() const {
  const size_t count = graph ? graph->layers().size() : 0;
  if (bound_ == graph && layers_.size() == count) return layers_;
  bound_ = graph;
  layers_.clear();
  for (size_t layer = 0; layer < count; ++layer) layers_.push_back({graph->layers()[layer].weight, {Playing()}});
  ++revision_;
  return layers_;
}

void Animator::Enter(size_t layer, size_t state, float blendTime) {
  std::vector<Playing>& playing = Layers()[layer].playing;
  if (blendTime <= 0) playing.clear();
  // The oldest stays, since only it is sure to show in full.
  if (playing.size() == kMostBlendedStates) playing.erase(playing.begin() + 1);
  // Only a state entered into an empty list starts in full. Any other was given a blend time above
  // zero, as the line above clears the list otherwise, so AdvanceLayer can divide by blendTime
  // while a fade is running.
  playing.push_back({.state = state, .fade = playing.empty() ? 1.0f : 0.0f, .blendTime = blendTime});
  ++revision_;
}

void Animator::TakeTransition(size_t layer) {
  const Playing& current = layers_[layer].playing.back();
  const std::string& name = graph->layers()[layer].states[current.state].name;
  for (const AnimationTransition& way : graph->layers()[layer].transitions) {
    if (current.time < way.after || (way.from.empty() ? way.to == name : way.from != name)) continue;
    // Triggers are cleared only once every condition holds, so a transition that fails leaves them
    // set for a later one. Layers share the parameters and go in order: a trigger used by one
    // layer is gone for those after it.
    if (!std::ranges::all_of(way.when, [&](const When& condition) { return Holds(condition); })) continue;
    for (const When& condition : way.when) {
      if (condition.test == When::Test::Triggered) ClearTrigger(condition.parameter);
    }
    return Enter(layer, *graph->StateIndex(layer, way.to), way.blendTime);
  }
}

bool Animator::Holds(const When& condition) const {
  const float value = GetFloat(condition.parameter);
  if (condition.test == When::Test::Above) return value > condition.threshold;
  if (condition.test == When::Test::Below) return value < condition.threshold;
  return condition.test == When::Test::Off ? value == 0 : value != 0;
}

void Animator::AdvanceLayer(size_t layer, float seconds, std::vector<std::string>& passedCues) {
  std::vector<Playing>& playing = layers_[layer].playing;
  for (Playing& each : playing) {
    const AnimationState& state = graph->layers()[layer].states[each.state];
    const ClipMix mix = MixOf(state, *this);
    const float pace = state.speedBy.empty() ? 1 : std::max(0.0f, GetFloat(state.speedBy));
    const double before = each.time;
    // Time counts clip lengths: 0.1 s at pace 2 in a 0.8 s mix adds 0.25. It is not wrapped when a
    // clip loops, so `after` can ask for several loops; the double keeps small steps exact enough
    // as it grows.
    each.time += double{seconds} * pace / mix.Length();
    if (each.fade < 1) each.fade = Clamp01(each.fade + seconds / each.blendTime);
    // A state that is fading out raises no cues, nor does a layer of weight 0, though their times
    // move on.
    if (&each == &playing.back() && layers_[layer].weight > 0)
      AppendCues(mix.Strongest(), before, each.time, passedCues);
  }

  // A state in full hides those before it, so they can go: fades of 1, 1 and 0.4 leave the last
  // two. The search ends because the oldest state in the list is in full, which this trimming and
  // Enter both preserve.
  auto lastInFull = playing.end() - 1;
  while (lastInFull->fade < 1) --lastInFull;
  playing.erase(playing.begin(), lastInFull);
}

const BonePose& Animator::PoseOf(const std::string& bone) {
  // This comes before the revision is compared, since a changed graph raises revision_ here and so
  // makes the cached pose stale.
  const std::vector<LayerPlay>& layers = Layers();
  KnownPose& known = poses_[bone];
  if (std::exchange(known.revision, revision_) == revision_) return known.pose;

  known.pose = {};
  Guarded(*this, [&] {
    for (size_t layer = 0; layer < layers.size(); ++layer) {
      if (layers[layer].weight <= 0) continue;
      BonePose pose = known.pose;
      for (const Playing& each : layers[layer].playing) {
        const ClipMix mix = MixOf(graph->layers()[layer].states[each.state], *this);
        // A bone without a track gets the pose of the layers below, so blending this layer in
        // leaves it unchanged.
        BonePose shown = Sample(*mix.from, bone, each.time, known.pose);
        if (mix.weight > 0) shown = Lerp(shown, Sample(*mix.to, bone, each.time, known.pose), mix.weight);
        pose = Lerp(pose, shown, SmoothStep(each.fade));
      }
      known.pose = Lerp(known.pose, pose, layers[layer].weight);
    }
  });
  return known.pose;
}

Mat4 Animator::DrawnMatrix(const Object& bone) {
  const bool isOwn = &bone == &object();
  const Ref<Object> parent = bone.parent();
  Mat4 above;
  if (parent) {
    // A figure can ride on another's bone.
    const Ref<PoseSource> source = isOwn ? parent->GetAbove<PoseSource>() : Ref<PoseSource>(*this, *this);
    above = source ? source->DrawnMatrix(*parent) : parent->transform().matrix();
  }
  // Poses are found by name, so bones of the same name under one animator share a pose. The empty
  // name stands for the animator's own object, as it does in a track.
  const BonePose& pose = isOwn ? PoseOf({}) : PoseOf(bone.name);
  const Transform& rest = bone.transform();
  return above * Compose(rest.localPosition() + pose.offset, rest.localRotation() * pose.rotation,
                         rest.localScale() * pose.scale);
}

}  // namespace tumble
