/*
 * Checks a graph while it is built and throws std::invalid_argument for one that breaks the rules,
 * so that an animator can divide by clip lengths and look up a transition's target without testing
 * again. The constructor also gathers the parameters that states and transitions read, with their
 * starting values.
 */
#include "platform/animation/animation_graph.h"

#include "platform/core/log.h"

namespace tumble {
namespace {

void Check(bool holds, std::string_view name, std::string_view complaint) {
  if (!holds) throw std::invalid_argument(fmt::format("animation graph: \"{}\" {}", name, complaint));
}

void CheckClips(const AnimationState& state) {
  Check(state.clip.length > 0, state.name, "has a clip without length");
  float below = 0;
  for (const AnimationState::Blend& blend : state.blends) {
    Check(blend.clip.length > 0, state.name, "has a clip without length");
    // Compares with the previous value and stores the new one in a single step: 0.5 then 1 passes,
    // while 0.5 twice or a first value of 0 throws. MixOf needs the gap between neighbours to be
    // above zero.
    Check(blend.at > std::exchange(below, blend.at), state.name, "needs its blends in rising order, above 0");
  }
}

}  // namespace

AnimationGraph::AnimationGraph(std::vector<AnimationLayer> layers, Parameters initial)
    : layers_(std::move(layers)), parameters_(std::move(initial)) {
  for (size_t index = 0; index < layers_.size(); ++index) {
    const AnimationLayer& layer = layers_[index];
    Check(!layer.states.empty(), layer.name, "has no states");
    for (const AnimationState& state : layer.states) {
      CheckClips(state);
      // try_emplace leaves a value from the initial list, or from an earlier state, as it is.
      if (!state.blendBy.empty()) parameters_.try_emplace(state.blendBy, 0.0f);
      if (!state.speedBy.empty()) parameters_.try_emplace(state.speedBy, 1.0f);
    }
    for (const AnimationTransition& way : layer.transitions) {
      Check(way.from.empty() || StateIndex(index, way.from), way.from, "is no state of its layer");
      Check(StateIndex(index, way.to).has_value(), way.to, "is no state of its layer");
      for (const When& condition : way.when) parameters_.try_emplace(condition.parameter, 0.0f);
    }
  }
}

AnimationGraph& AnimationGraph::Playing(AnimationClip clip) {
  return Assets::Create<AnimationGraph>(std::vector<AnimationLayer>{{.states = {{"Clip", std::move(clip)}}}});
}

std::optional<size_t> AnimationGraph::StateIndex(size_t layer, std::string_view stateName) const {
  const std::vector<AnimationState>& states = layers_.at(layer).states;
  // Of two states with the same name, the first is found.
  const auto found = std::ranges::find(states, stateName, &AnimationState::name);
  if (found == states.end()) return std::nullopt;
  return found - states.begin();
}

}  // namespace tumble
