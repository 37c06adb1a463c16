#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/color.h"
#include "platform/graphics/texture.h"
#include "platform/scene/object.h"

namespace tumble {
class Image;
class Rect;
}  // namespace tumble

namespace tumble::tutorial {

enum class HighlightAnimationType {
  None,
  Pulse,
  Glow,
  Bounce,
  Scale,
  Shine,
  Particles,
  Rainbow,
  Wave,
  Shake,
  Breathing,
  Rotate,
  Neon,
  Custom,
};

/// A designer's loop for a highlight: the clip's track of its own object (bone "") moves, turns and scales it.
using HighlightClip = std::shared_ptr<const AnimationClip>;

/// Draws attention to one interface element: a coloured, outlined overlay a little larger than the element, just
/// beneath it among its siblings, animated in one of a dozen ways or by a designer's effect. One element at a time.
class UIHighlighter : public Component {
 public:
  Ref<Object> highlightOverlay;  ///< "TutorialHighlight", while there is a highlight.
  Ref<Image> highlightImage;
  Ref<Rect> highlightRect;
  RoutineHandle animationCoroutine;
  std::vector<Ref<Object>> additionalEffects;  ///< Made for the current highlight, and destroyed with it.
  float animationScale = 1;                    ///< The current highlight's amplitude factor.

  /// An opacity below 0.3 would hardly show, and becomes 0.6. `Custom` takes the template first, else the clip.
  void HighlightElement(Ref<Rect> target, HighlightAnimationType animType, Color color, float speed, float scale,
                        const Template& customPrefab = {}, HighlightClip customClip = nullptr);
  void ClearHighlight();
  /// Replaces the running animation. `None` and `Custom` start none.
  void StartAnimation(HighlightAnimationType animType, float speed);

 private:
  void OnDestroy() override { ClearHighlight(); }

  bool BuildOverlay(Rect& target, Color color);
  Image& AddEffectImage(std::string name, Color color);

  Routine Pulse(float speed);
  Routine Glow(float speed);
  Routine Bounce(float speed);
  Routine Scale(float speed);
  Routine Shine(float speed);
  Routine Particles(float speed);
  Routine Rainbow(float speed);
  Routine Wave(float speed);
  Routine Shake(float speed);
  Routine Breathing(float speed);
  Routine Rotate(float speed);
  Routine Neon(float speed);
};

/// Loops a clip on its own object, at a speed: the highlighter's custom animation.
class HighlightClipPlayer : public Component {
 public:
  HighlightClip clip;
  float speed = 1;

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec3 restPosition_, restScale_{1};
  Quat restRotation_;
  float time_ = 0;
};

}  // namespace tumble::tutorial
