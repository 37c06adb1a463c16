#pragma once

#include <optional>

#include "platform/ui/element.h"

namespace tumble {

/// Points of a rectangle, as fractions from its bottom left corner.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle lies in its parent's. Canvas units, y up.
struct Spot {
  Vec2 anchorMin = anchor::kCenter;  ///< Anchors that lie apart stretch it with the parent.
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;  ///< The point of itself that it turns and scales about.
  Vec2 offset;                   ///< Of the pivot, from the anchors.
  Vec2 size{100, 100};           ///< Added to the distance between the anchors.

  /// Its own `point` lies `gap` away from the parent's: `At(anchor::kTopRight, {-40, -40}, {120, 120})`.
  /// The pivot stays in the middle.
  static Spot At(Vec2 point, Vec2 gap, Vec2 size) {
    return {point, point, anchor::kCenter, gap + (anchor::kCenter - point) * size, size};
  }
  static Spot Centered(Vec2 offset, Vec2 size) { return At(anchor::kCenter, offset, size); }
  /// The whole parent, less margins.
  static Spot Fill(float left, float bottom, float right, float top) {
    return {
        {0, 0}, {1, 1}, anchor::kCenter, Vec2(left - right, bottom - top) * 0.5f, -Vec2(left + right, bottom + top)};
  }
  static Spot Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
};

/// The place and size of an interface object. Changes apply at once, to its children too.
/// Turn and scale it through its transform. Moving the transform changes `offset`; on a screen canvas a world position
/// is a screen point.
class Rect final : public CanvasElement {
 public:
  Spot spot() const;
  void Place(const Spot& spot);

  Vec2 offset() const;
  void SetOffset(Vec2 offset);
  /// The size that it really has, stretching included.
  Vec2 size() const { return area_.Size(); }
  void SetSize(Vec2 size);
  /// In its own space, whose origin is the pivot.
  const Area& area() const { return area_; }

  /// Whatever covers or clips it. A canvas in the world is seen through the main camera.
  bool Contains(Vec2 screenPoint) const;
  /// Nothing when the point misses its plane.
  std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
  /// Nothing when it is behind the camera.
  std::optional<Vec2> ToScreen(Vec2 localPoint) const;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnMoved() override { Redraw(); }
  void OnChildrenChanged() override { Redraw(); }
  void OnReparented() override;

  Area ParentArea() const;
  Vec2 AnchorIn(const Area& parent) const;
  bool StandsInWorld() const;
  void FollowParent();

  Spot spot_;
  Area area_{{-50, -50}, {50, 50}};
  Vec2 anchorPoint_;  ///< In the parent's space.
  Vec2 placedAt_;     ///< The local position last written; any other was set through the transform.
};

/// A new child object with a rectangle.
Rect& AddRect(Object& parent, std::string name, const Spot& spot = {});

}  // namespace tumble
