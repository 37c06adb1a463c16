#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/object.h"

namespace tumble {
class Image;
class Rect;
}  // namespace tumble

namespace tumble::tutorial {

enum class HandMoveDirectionX { Left, Right };
enum class HandMoveDirectionY { Up, Down };

/// An animated hand on an interface element: it fades in at the element's middle and glides back and forth along a
/// diagonal beside it, following the element if it moves. It is drawn over the rest of the element's canvas.
class UIHandPointer : public Component {
 public:
  static constexpr float kSize = 120;  ///< Canvas units, before `scale`.

  Ref<Object> handObject;  ///< "TutorialHandPointer", while shown.
  Ref<Rect> handRect;
  Ref<Image> handImage;
  RoutineHandle animationCoroutine;

  /// `distance` in canvas units; one glide takes 1 / `speed` seconds. The sprite's fingertip is its top left corner,
  /// which `rotation` (degrees) turns about. Flips mirror the picture and leave the glide as it is.
  void ShowHandPointer(Ref<Rect> target, const Sprite& handSprite, float distance, float speed, Vec2 offset,
                       HandMoveDirectionX directionX, HandMoveDirectionY directionY, float rotation, Vec2 scale,
                       bool flipX, bool flipY);
  void HideHandPointer();
  void SetAlpha(float alpha);

  /// Where the hand aims on `target`'s canvas: the middle of its picture, or of the first picture below it.
  static Vec2 TargetCentre(const Rect& target);

 private:
  void OnDestroy() override { HideHandPointer(); }

  Routine Animate(Ref<Rect> target, float distance, float speed, Vec2 offset, HandMoveDirectionX directionX,
                  HandMoveDirectionY directionY, float rotation, Vec2 scale, bool flipX, bool flipY);
};

}  // namespace tumble::tutorial
