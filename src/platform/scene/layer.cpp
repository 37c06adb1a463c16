#include "platform/scene/layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace tumble {
namespace {

/// Shared by every game in the process, so that a mask can be a constant.
std::deque<std::string>& Names() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  auto& names = Names();
  Layer layer;
  layer.index_ = static_cast<uint8_t>(std::ranges::find(names, name) - names.begin());
  if (layer.index_ >= 32) throw std::length_error("no room for the layer " + std::string(name));
  if (layer.index_ == names.size()) names.emplace_back(name);
  return layer;
}

std::string_view Layer::name() const { return Names()[index_]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Layer::Named(name);
  return mask;
}

}  // namespace tumble
