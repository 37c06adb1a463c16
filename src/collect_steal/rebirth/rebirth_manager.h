#pragma once

#include <string_view>

#include "collect_steal/saving/save_manager_escape.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Button;
class Label;
class Slider;
}  // namespace tumble
namespace tumble::course {
class MyCharacterController;
}

namespace tumble::collect_steal {

class PlayerSpeedManager;

/// Trades speed for income: with enough speed points, a rebirth multiplies every slot's income by
/// `rebirthIncomeMultiplier` and raises the need for the next one. The standard rebirth takes the points; the premium
/// one keeps them. Both start the speed prices again. Slots read the multiplier from the store.
class RebirthManager : public Component {
 public:
  static inline Ref<RebirthManager> Instance;

  Ref<PlayerSpeedManager> speedManager;
  Ref<SaveManagerEscape> saveManager;  ///< Unset means the scene's store.
  Ref<Label> multiplier3DText;         ///< On a panel in the world, as "1,5X".
  bool enableJumpPoints = false;       ///< Each rebirth also raises the jump.
  int jumpPointsPerRebirth = 2;
  Ref<Label> jumpPointsText;
  Ref<course::MyCharacterController> characterController;
  float baseJumpSpeed = 13;  ///< Metres a second at no jump points.
  float jumpPerJumpPoint = 1;
  float rebirthIncomeMultiplier = 1.5f;
  int initialRequiredSpeed = 40;  ///< Points needed for the first rebirth.
  int requiredSpeedIncrement = 10;
  bool enableLogging = true;

  int rebirthCount = 0;
  float currentMultiplier = 1;
  int requiredSpeedForRebirth = 0;
  int jumpPoints = 0;
  bool isInitialized = false;

  Event<> OnRebirthCompleted;
  Event<> OnRebirthDataChanged;
  /// For the slots, which know no manager.
  static Event<>& OnGlobalRebirthCompleted() { return *onGlobalRebirthCompleted_; }

  int RebirthCount() const { return rebirthCount; }
  float CurrentMultiplier() const { return currentMultiplier; }
  int RequiredSpeed() const { return requiredSpeedForRebirth; }
  int JumpPoints() const { return jumpPoints; }
  float RebirthIncomeMultiplier() const { return rebirthIncomeMultiplier; }
  // Each stops at what the store keeps, so that the next run reads what this one had.
  float NextMultiplier() const {
    return std::min(currentMultiplier * rebirthIncomeMultiplier, SaveManagerEscape::kMostRebirthMultiplier);
  }
  int NextRebirthCount() const { return std::min(SaturatedSum(rebirthCount, 1), SaveManagerEscape::kMostRebirths); }
  /// The speed manager's points; 0 without one.
  int CurrentSpeed() const;
  bool CanRebirth() const { return CurrentSpeed() >= requiredSpeedForRebirth; }
  float RebirthProgress() const;
  float CurrentJumpSpeed() const;

  bool TryStandardRebirth();
  bool TryPremiumRebirth();

  /// "1,5X": one decimal, a comma, and the given letter.
  static std::string MultiplierText(float multiplier, char letter);

 private:
  static inline PerGame<Event<>> onGlobalRebirthCompleted_;

  void OnCreate() override;
  void OnStart() override;

  Routine StartUp();
  Ref<SaveManagerEscape> Store() const;
  void LoadState();
  void SaveState();
  /// A premium rebirth keeps the speed points.
  bool TryRebirth(bool premium);
  void PerformRebirth(bool keepSpeed);
  void ApplyJumpSpeed();
  void ShowTexts();
};

/// The rebirth panel: what a rebirth gives, how far the speed has come, and the two ways to be reborn.
class RebirthShopUI : public Component {
 public:
  Ref<RebirthManager> rebirthManager;
  Ref<Object> shopPanel;  ///< Hidden at start.
  Ref<Button> openPanelButton, closePanelButton;
  Ref<Label> currentMultiplierText, nextMultiplierText;  ///< As "1,0x" and "1,5x".
  Ref<Label> currentRebirthCountText, nextRebirthCountText;
  Ref<Slider> speedProgressSlider;
  Ref<Label> speedProgressText;  ///< As "18/50".
  Ref<Button> standardRebirthButton;
  Ref<Label> standardButtonText;  ///< Not written.
  Ref<Button> premiumRebirthButton;
  Ref<Label> premiumButtonText;
  Ref<AudioClip> rebirthSound, errorSound;
  Ref<AudioSource> audioSource;  ///< Made when unset.
  bool enableLogging = false;
  Ref<Object> SpeedPanelADD;  ///< Shown when a standard rebirth is asked for too soon.

  void OpenPanel();
  void ClosePanel();
  void TogglePanel();
  void Refresh();

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine FirstRefresh();
  void OnStandardClicked();
  void OnPremiumClicked();
  /// The sound, the log line and the fresh board that follow a rebirth tried from the board.
  void Answer(bool reborn, std::string_view success, std::string_view failure);
  void Play(const Ref<AudioClip>& clip);
};

}  // namespace tumble::collect_steal
