#pragma once

#include "platform/ui/rect.h"

namespace tumble {

/// Fades, locks or lets presses through its object and all below it.
class Group final : public CanvasElement {
 public:
  bool interactable = true;  ///< Off, buttons and sliders still stop a press but do not act on it.
  bool blocksInput = true;   ///< Off, nothing here is hit. Alpha has no bearing on hits.

  /// Whether every enabled group at or above `object` is interactable.
  static bool Allows(const Object& object);

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { Change(alpha_, Clamp01(alpha)); }

 private:
  void HandDown(Inherited& inherited) const override;

  float alpha_ = 1;
};

/// Whatever lies below it is seen and hit only inside its rectangle, which should stand upright on the canvas.
class Clipper final : public CanvasElement {
 private:
  void HandDown(Inherited& inherited) const override;
};

}  // namespace tumble
