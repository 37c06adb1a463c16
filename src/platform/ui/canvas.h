#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/overlay.h"
#include "platform/ui/rect.h"

namespace tumble {

class GlyphAtlas;

/// Shows the images and labels below it, in sibling order with the last on top. Disabled, it hides them.
/// On the screen it is always `kHeight` units high and as wide as the screen's shape makes it. In the world it is
/// two-sided, and reads the right way round with its forward axis pointing away from the viewer; seen from behind it is
/// drawn and hit as its mirror image, so that a sign reads the right way round from either side.
/// Inside another canvas it is part of that one, and serves to give its subtree an order of its own.
class Canvas final : public CanvasElement {
 public:
  static constexpr float kHeight = 1080;

  enum class Space { Screen, World };

  explicit Canvas(Space space = Space::Screen) : space_(space) {}

  /// In the world: drawn over whatever stands in front of it, as a marker that must never be lost behind a wall.
  bool drawnOnTop = false;

  bool IsInWorld() const { return space_ == Space::World; }
  /// In the world while the main camera sees its back: the reflection about its upright axis that it is drawn and hit
  /// through. Otherwise the identity.
  Mat4 Mirror() const;
  bool IsRoot() const { return RootCanvas().Get() == this; }
  /// A higher order is drawn later and hit first; of equal ones, the canvas authored last. Without one, a root has 0
  /// and a nested canvas that of its surroundings.
  std::optional<int> order() const { return order_; }
  void SetOrder(std::optional<int> order) { Change(order_, order); }

 private:
  friend class CanvasElement;
  friend class Interface;
  friend Canvas& MakeScreenCanvas(Object& object, int order);

  /// All that is drawn at one order.
  struct Sheet {
    int order;
    OverlayMesh mesh;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void HandDown(Inherited& inherited) const override;

  void FitToScreen();
  /// Rebuilt when the canvas or the atlas has changed.
  const std::vector<Sheet>& Sheets(GlyphAtlas& atlas);

  Space space_;
  std::optional<int> order_;
  std::vector<Sheet> sheets_;
  int atlasEdition_ = 0;
  bool changed_ = true;
};

/// Both have their size when they return, so that what is added next can be measured.
Canvas& MakeScreenCanvas(Object& object, int order = 0);
Canvas& MakeWorldCanvas(Object& object, Vec2 size, float metresPerUnit = 0.01f);

}  // namespace tumble
