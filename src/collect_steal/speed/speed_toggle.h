#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace tumble {
class Button;
class Image;
class Label;
class Slider;
}  // namespace tumble
namespace tumble::course {
class MyCharacterController;
}

namespace tumble::collect_steal {

class PlayerSpeedManager;
class RebirthManager;
class SaveManagerEscape;

/// Slow runs at the base speed whatever the points, Max at the bought speed; a switch eases between them. With a
/// rebirth manager it also sets the jump: 13 in Slow, the rebirth jump in Max. Whatever else writes the speed or the
/// jump, a purchase or a rebirth, the toggle writes its own back, so the label never lies.
class SpeedToggleManager : public Component {
 public:
  static inline Ref<SpeedToggleManager> Instance;
  static constexpr float kSlowJumpSpeed = 13;

  Ref<PlayerSpeedManager> speedManager;
  Ref<course::MyCharacterController> characterController;
  Ref<SaveManagerEscape> saveManager;  ///< Unset means the scene's store.
  Ref<RebirthManager> rebirthManager;  ///< Optional; with it, the mode sets the jump too.
  float transitionDuration = 0.5f;     ///< Seconds of a whole switch.
  bool enableLogging = true;

  Event<bool> OnModeChanged;  ///< The target mode, true for Max.
  Event<float> OnTransitionUpdate;

  bool isMaxMode = true;
  float transitionProgress = 1;  ///< 0 Slow, 1 Max.
  bool isInitialized = false;

  bool IsMaxMode() const { return isMaxMode; }
  float TransitionProgress() const { return transitionProgress; }
  float SlowModeSpeed() const;
  float MaxModeSpeed() const;
  float CurrentAppliedSpeed() const;

  /// Ignored before the start is over.
  void ToggleSpeedMode();
  void SetSlowMode();
  void SetMaxMode();
  void SetModeInstant(bool maxMode);
  static float EaseInOutQuad(float t);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Routine StartUp();
  Routine Transition(float target);
  void StartTransition(bool toMax);
  void SetProgress(float progress);
  void ApplyCurrentSpeed();
  /// Whatever changes the points writes the full speed to the controller. Settled in Max, that is the toggle's speed
  /// too; settled in Slow, only the walk goes back to the base speed. Midway, the switch itself writes every frame.
  void Reapply();
  bool Settled() const;
  void SaveMode();
  Ref<SaveManagerEscape> Store() const;

  RoutineHandle transition_;
};

/// The on-screen switch between Slow and Max, with a bar that follows the easing.
class SpeedToggleUI : public Component {
 public:
  Ref<SpeedToggleManager> toggleManager;  ///< Unset means the scene's.
  Ref<Button> toggleButton;
  Ref<Slider> progressSlider;
  Ref<Label> modeText, speedText;  ///< Optional.
  Ref<Image> sliderFillImage;
  Color slowModeColor{0.2f, 0.6f, 1, 1};
  Color maxModeColor{1, 0.4f, 0.2f, 1};
  std::string slowModeLabel = "SLOW";
  std::string maxModeLabel = "MAX";
  bool enableLogging = false;
  Ref<Object> slow, max;  ///< Shown in that mode.

  void OnToggleClicked();
  void SetToggleManager(Ref<SpeedToggleManager> manager);
  void InitializeUI();
  void UpdateUI(bool isMaxMode, float progress);

 private:
  void OnStart() override;
  void OnDestroy() override;

  void Subscribe();
  void Unsubscribe();
  void ShowMode(bool isMaxMode);
  void ShowProgress(float progress);
};

}  // namespace tumble::collect_steal
