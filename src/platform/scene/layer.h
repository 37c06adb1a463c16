#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tumble {

/// Sorts objects for casts, contacts and cameras. A name gets its layer on first use; there is room for 32.
class Layer {
 public:
  /// The layer "Default".
  Layer() = default;
  static Layer Named(std::string_view name);

  int index() const { return index_; }
  std::string_view name() const;
  bool operator==(const Layer&) const = default;

 private:
  uint8_t index_ = 0;
};

/// A set of layers. It starts empty.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  LayerMask(Layer layer) : bits_(1u << layer.index()) {}

  static constexpr LayerMask All() { return ~LayerMask(); }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Has(Layer layer) const { return bits_ >> layer.index() & 1; }
  constexpr uint32_t bits() const { return bits_; }
  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
  constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits_ & other.bits_); }
  bool operator==(const LayerMask&) const = default;

 private:
  constexpr explicit LayerMask(uint32_t bits) : bits_(bits) {}

  uint32_t bits_ = 0;
};

}  // namespace tumble
