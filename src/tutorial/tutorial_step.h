#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/graphics/texture.h"
#include "platform/scene/object.h"
#include "tutorial/hand_pointer.h"
#include "tutorial/highlighter.h"
#include "tutorial/world_pointer.h"

namespace tumble {
class AudioClip;
class Button;
class Material;
class Rect;
}  // namespace tumble

namespace tumble::tutorial {

/// How a step ends.
enum class ActionType {
  UIClick,       ///< A press of `targetButton`.
  FunctionCall,  ///< `targetEvent` is raised.
  Manual,        ///< Game code says so.
  ReachTrigger,  ///< The player walks into `targetTriggerZone`.
};

/// One step of a tutorial, as a designer fills it in. A cue whose target is missing is left out.
struct TutorialStep {
  std::string stepName = "New Step";  ///< In the log and the analytics.

  // The highlight.
  bool highlightUI = false;
  Ref<Rect> targetUIElement;  ///< Also where the hand points, and whose canvas is dimmed.
  HighlightAnimationType animationType = HighlightAnimationType::Pulse;
  Color highlightColor{1, 0.92f, 0.016f, 0.6f};
  float animationSpeed = 1;         ///< 0.1 to 3.
  float animationScale = 1;         ///< 0.5 to 3: the amplitude.
  bool useCustomAnimation = false;  ///< With `Custom`: the template, else the clip.
  Template customHighlightPrefab;
  HighlightClip customAnimationClip;

  // The pointer in the world, from `player` to `target3D`.
  bool use3DPointer = false;
  Ref<Object> target3D;
  Ref<Object> player;
  PointerType pointerType = PointerType::Line;
  Ref<Material> pointerMaterial;  ///< Optional.
  Color pointerColor{1, 0.9215686f, 0.0156863f, 1};
  float pointerWidth = 0.1f;  ///< Metres, 0.01 to 0.5.

  // How it ends.
  ActionType actionType = ActionType::UIClick;
  Ref<Button> targetButton;
  std::shared_ptr<Event<>> targetEvent;  ///< Raised by game code that keeps a copy.
  Ref<Object> targetTriggerZone;         ///< Carries a `TutorialTriggerZone`.
  Event<> onStepCompleted;

  // The hand, on a press step.
  bool showHandPointer = true;
  std::optional<Sprite> handSprite;  ///< The fingertip at its top left corner.
  float handMoveDistance = 30;       ///< Canvas units, 10 to 100.
  Vec2 handOffset{0, 0};             ///< Canvas units from the target's middle.
  float handAnimationSpeed = 1;      ///< Glides a second, 0.5 to 3.
  HandMoveDirectionX handMoveDirectionX = HandMoveDirectionX::Right;
  HandMoveDirectionY handMoveDirectionY = HandMoveDirectionY::Down;
  float handRotation = 0;  ///< Degrees about the fingertip, -180 to 180.
  Vec2 handScale{1, 1};
  bool handFlipX = false, handFlipY = false;

  // Sound.
  Ref<AudioClip> completionSound;
  float soundVolume = 1;  ///< 0..1.

  // Blocking.
  bool enableDimming = true;  ///< Also what makes `blockedUIElements` unusable.
  std::vector<Ref<Object>> blockedUIElements;
  Color dimColor{0, 0, 0, 0.7f};

  // Timing.
  float delayBeforeStart = 0;  ///< Seconds, 0 to 5, before the cues show; nothing is blocked meanwhile.
  bool autoCompleteAfterDelay = false;
  float autoCompleteDelay = 3;  ///< Seconds from the cues, 0 to 30.
};

}  // namespace tumble::tutorial
