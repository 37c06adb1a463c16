/*
 * Puts a hand image on the target's canvas, fades it in and glides it back and forth beside the
 * target until it is hidden or the target goes away. `ShowHandPointer` replaces any earlier hand,
 * builds the image and starts `Animate`, which places it afresh each frame from `TargetCentre`.
 * The three hand references belong to one object and are set and cleared together.
 */
#include "tutorial/hand_pointer.h"

#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tumble::tutorial {
namespace {

/// The canvas's own rectangle, and a point on the screen in the space that the hand is placed in.
std::optional<Vec2> OnCanvas(const Canvas& canvas, Vec2 screenPoint) {
  const std::optional<Vec2> local = canvas.rect().ToLocal(screenPoint);
  if (!local) return std::nullopt;
  // The hand is anchored to the canvas's centre, so the point is measured from there: if the area
  // runs from 0 to 1920, a local x of 1000 becomes 40.
  return *local - canvas.rect().area().Center();
}

}  // namespace

Vec2 UIHandPointer::TargetCentre(const Rect& target) {
  // Aims at the target's own image, else at one below it, else at the bare rectangle, so that the
  // hand points at what is seen.
  Ref<Image> picture = target.object().Get<Image>();
  if (!picture) picture = target.object().GetBelow<Image>();
  const Rect& shown = picture ? picture->rect() : target;
  const Ref<Canvas> canvas = target.object().GetAbove<Canvas>();
  const std::optional<Vec2> screen = shown.ToScreen(shown.area().Center());
  const std::optional<Vec2> point = canvas && screen ? OnCanvas(*canvas, *screen) : std::nullopt;
  // Falls back to (0, 0), the middle of the canvas, when there is no canvas or a conversion fails.
  return point.value_or(Vec2());
}

void UIHandPointer::ShowHandPointer(Ref<Rect> target, const Sprite& handSprite, float distance, float speed,
                                    Vec2 offset, HandMoveDirectionX directionX, HandMoveDirectionY directionY,
                                    float rotation, Vec2 scale, bool flipX, bool flipY) {
  HideHandPointer();
  if (!target) return;
  const Ref<Canvas> canvas = target->object().GetAbove<Canvas>();
  if (!canvas) return;
  Rect& rect = AddRect(
      canvas->object(), "TutorialHandPointer",
      {.anchorMin = anchor::kCenter, .anchorMax = anchor::kCenter, .pivot = anchor::kTopLeft, .size = Vec2(kSize)});
  Image& image = rect.object().Add<Image>();
  image.SetSprite(handSprite);
  image.SetKeepsAspect(false);
  image.takesHits = false;
  // Starts invisible, since `Animate` fades it in.
  image.SetAlpha(0);
  // Over everything else on the canvas.
  rect.object().SetSiblingIndex(static_cast<int>(canvas->object().children().size()) - 1);
  handObject = rect.object();
  handRect = rect;
  handImage = image;
  animationCoroutine.Stop();
  animationCoroutine =
      StartRoutine(Animate(target, distance, speed, offset, directionX, directionY, rotation, scale, flipX, flipY));
}

Routine UIHandPointer::Animate(Ref<Rect> target, float distance, float speed, Vec2 offset,
                               HandMoveDirectionX directionX, HandMoveDirectionY directionY, float rotation, Vec2 scale,
                               bool flipX, bool flipY) {
  if (!handRect) co_return;
  // A scale of zero, or very nearly so, counts as 1, or the hand would have no size.
  if (glm::dot(scale, scale) < 1e-10f) scale = {1, 1};
  handRect->SetSize(kSize * scale);
  // Size carries the scale, so the local scale is left to mirror the hand, which it does about the
  // pivot: the corner stays on its point.
  handRect->transform().SetLocalScale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1});
  handRect->transform().SetLocalRotation(AngleAxis(rotation, kForward));
  handRect->SetOffset(TargetCentre(*target) + offset);

  // Doubling the elapsed time brings the opacity to 1 after half a second.
  for (float fade = 0; fade < 0.5f; co_await NextFrame()) {
    fade += Time::Delta();
    handImage->SetAlpha(Clamp01(2 * fade));
  }
  const Vec2 glide{directionX == HandMoveDirectionX::Right ? distance : -distance,
                   directionY == HandMoveDirectionY::Down ? -distance : distance};
  // Looking up the centre every frame makes the hand follow a target that moves.
  for (float u = 0; handRect && target; co_await NextFrame()) {
    u += Time::Delta() * speed;
    // `k` swings between 0 and 1: it is 0.5 at `u` = 0, 1 at 0.5 and 0 at 1.5. At speed 1 a round
    // trip takes two seconds.
    const float k = (std::sin(kPi * u) + 1) / 2;
    handRect->SetOffset(TargetCentre(*target) + offset + k * glide);
  }
}

void UIHandPointer::HideHandPointer() {
  // The routine is stopped before the object it moves is destroyed.
  animationCoroutine.Stop();
  animationCoroutine = {};
  if (handObject) handObject->Destroy();
  handObject = nullptr;
  handRect = nullptr;
  handImage = nullptr;
}

void UIHandPointer::SetAlpha(float alpha) {
  if (handImage) handImage->SetAlpha(alpha);
}

}  // namespace tumble::tutorial
