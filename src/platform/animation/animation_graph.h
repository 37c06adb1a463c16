#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/assets.h"

namespace tumble {

struct AnimationState {
  struct Blend {
    float at;  ///< The value of `blendBy` at which this clip shows alone.
    AnimationClip clip;
  };

  std::string name;
  AnimationClip clip{};
  /// Optional: a float parameter that leads from `clip`, at 0, through `blends`, in rising order: idle, walk, run.
  /// The clips keep in phase; the cues are those of the one that shows most.
  std::string blendBy{};
  std::vector<Blend> blends{};
  std::string speedBy{};  ///< Optional: a float parameter that multiplies its pace.
};

/// A test of one parameter: `When::On("isJump")`.
struct When {
  enum class Test { Above, Below, On, Off, Triggered };

  static When Above(std::string name, float value) { return {std::move(name), Test::Above, value}; }
  static When Below(std::string name, float value) { return {std::move(name), Test::Below, value}; }
  static When On(std::string name) { return {std::move(name), Test::On}; }
  static When Off(std::string name) { return {std::move(name), Test::Off}; }
  /// Taking the transition uses the trigger up.
  static When Triggered(std::string name) { return {std::move(name), Test::Triggered}; }

  std::string parameter;
  Test test;
  float threshold = 0;
};

struct AnimationTransition {
  std::string from{};  ///< Empty for every state but `to`.
  std::string to;
  std::vector<When> when{};  ///< All have to hold.
  float after = 0;           ///< The normalised time that `from` has to reach first: 1 lets it play out.
  float blendTime = 0.12f;   ///< Seconds.
};

struct AnimationLayer {
  std::string name = "Base";
  float weight = 1;                      ///< How far it replaces the layers below, on the bones that it moves.
  std::vector<AnimationState> states{};  ///< It starts in the first.
  std::vector<AnimationTransition> transitions{};  ///< The first that holds is taken, one a frame.
};

/// States and the ways between them, shared by any number of animators.
class AnimationGraph : public Asset {
 public:
  /// Flags and triggers are 0 or 1.
  using Parameters = std::map<std::string, float, std::less<>>;

  /// Throws for a layer without states, a clip without length or a transition that names no state.
  /// Parameters that are not listed start at 0, or at 1 if they set a pace.
  explicit AnimationGraph(std::vector<AnimationLayer> layers, Parameters initial = {});

  /// A graph that only plays `clip`, in a state called "Clip".
  static AnimationGraph& Playing(AnimationClip clip);

  const std::vector<AnimationLayer>& layers() const { return layers_; }
  /// Those listed, and all that its states and transitions read.
  const Parameters& parameters() const { return parameters_; }
  std::optional<size_t> StateIndex(size_t layer, std::string_view stateName) const;

 private:
  std::vector<AnimationLayer> layers_;
  Parameters parameters_;
};

}  // namespace tumble
