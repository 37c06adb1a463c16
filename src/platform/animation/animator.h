#pragma once

#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/animation/animation_graph.h"
#include "platform/core/event.h"
#include "platform/graphics/pose_source.h"

namespace tumble {

/// Plays a graph on the objects below it. Its states, times and cues run without drawing; its poses are only drawn, and
/// never reach a transform. Disabled, it holds its pose. Layers go by index, and one that does not exist throws.
class Animator : public Component, public PoseSource {
 public:
  Ref<AnimationGraph> graph;            ///< A different one starts from its first states. Without one, all rests.
  float speed = 1;                      ///< 0 freezes it.
  bool keepsStateWhenInactive = false;  ///< Otherwise deactivating its object acts as `Rebind`.
  bool usesUnscaledTime = false;

  explicit Animator(Ref<AnimationGraph> played = nullptr) : graph(played) {}

  /// Any name may be set, also one that the graph does not read.
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// It stays set until a transition uses it, and reads as a flag meanwhile.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ClearTrigger(std::string_view name) { SetBool(name, false); }
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  /// Whether the graph knows it.
  bool HasParameter(std::string_view name) const { return graph && graph->parameters().contains(name); }

  /// -1 when there is none of that name.
  int LayerIndex(std::string_view name) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// A state is current from the moment that it begins to blend in. Empty without a graph.
  std::string_view StateName(int layer = 0) const;
  /// Lengths of its clip since the current state began. It runs on past 1, looping or not.
  float NormalizedTime(int layer = 0) const;
  /// Starts a state from its beginning, whatever the transitions say. An unknown name is a fault.
  void Play(std::string_view state, int layer = 0, float blendTime = 0);

  /// Back to the graph's first states, weights and parameter values.
  void Rebind();
  /// What a frame does, by hand and also while disabled. `speed` applies. With 0 it only takes due transitions.
  void Advance(float seconds);

  /// `animator.OnCue("Step").Subscribe(*this, &Footsteps::Play)`. A layer of weight 0 raises none.
  Event<>& OnCue(const std::string& name) { return cues_[name]; }

  Mat4 DrawnMatrix(const Object& bone) override;

 private:
  struct Playing {
    size_t state = 0;
    double time = 0;  ///< Normalised.
    float fade = 1;   ///< How far it has replaced those before it.
    float blendTime = 0;
  };
  struct LayerPlay {
    float weight;
    std::vector<Playing> playing;  ///< The current state is the last.
  };

  void OnEnable() override;
  void OnDisable() override;

  /// The play of each of the graph's layers; it starts afresh when `graph` has changed.
  std::vector<LayerPlay>& Layers() const;
  void Enter(size_t layer, size_t state, float blendTime);
  void TakeTransition(size_t layer);
  bool Holds(const When& condition) const;
  void AdvanceLayer(size_t layer, float seconds, std::vector<std::string>& passedCues);
  const BonePose& PoseOf(const std::string& bone);

  AnimationGraph::Parameters parameters_;  ///< Those set since the last `Rebind`.
  std::map<std::string, Event<>> cues_;
  mutable Ref<AnimationGraph> bound_;
  mutable std::vector<LayerPlay> layers_;

  struct KnownPose {
    uint64_t revision = 0;
    BonePose pose;
  };
  std::unordered_map<std::string, KnownPose> poses_;
  mutable uint64_t revision_ = 1;  ///< Rises whenever the poses may have changed.
};

}  // namespace tumble
