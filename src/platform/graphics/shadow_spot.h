#pragma once

#include "platform/scene/object.h"

namespace tumble {

/// The dark spot straight below a character, at every quality level. Add it to the object whose position is the feet.
/// It lies on whatever is drawn there, follows slopes and stops at edges; it needs no colliders.
class ShadowSpot : public Component {
 public:
  float radius = 0.65f;   ///< Metres, on the ground. It shrinks a little with height.
  float opacity = 0.45f;  ///< 0..1.
  float reach = 40;       ///< Metres below the feet.

  static const std::vector<Ref<ShadowSpot>>& AllLive() { return *live_; }

 private:
  void OnEnable() override { live_->push_back(*this); }
  void OnDisable() override { std::erase(*live_, Ref(*this)); }

  static inline PerGame<std::vector<Ref<ShadowSpot>>> live_;
};

}  // namespace tumble
