#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

// What the stand-ins show. It is plain on purpose: it stands for the device's own screens, not the game's.
namespace tumble {
class Label;
}

namespace tumble::sdk {

/// Sorting orders. A game's own canvases stay below the banners, and a tester's console below the forms.
inline constexpr int kBannerOrder = 1000;
inline constexpr int kFormOrder = 2000;
inline constexpr int kFullScreenAdOrder = 3000;

/// A message with choices. It takes all input and outlasts scene changes.
class Card : public Component {
 public:
  struct Choice {
    std::string label;
    std::function<void()> chosen;  ///< The card has closed by then.
  };

  /// An opaque one hides the game altogether.
  static Card& Open(const std::string& message, int order, bool opaque = false);

  void SetNote(const std::string& note);
  /// Replaces the buttons.
  void Offer(std::vector<Choice> choices);

 private:
  Ref<Label> note_;
  Ref<Object> choices_;
};

/// A label that takes no input and outlasts scene changes. `size` is in canvas units; `anchor` runs from (0, 0) at
/// the bottom left to (1, 1).
Object& OpenStrip(const std::string& label, Vec2 size, Vec2 anchor);

}  // namespace tumble::sdk
