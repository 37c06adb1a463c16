#pragma once

#include "platform/scene/object.h"

// Small components that each act once when the game starts.
namespace tumble::services {

/// Asks the store for a newer version, and starts the update when there is one. Unlike the other long-lived services,
/// a second one removes only itself, not its object.
class AppUpdateService : public Component {
 public:
  static inline Ref<AppUpdateService> instance;

  void CheckForUpdate() { StartRoutine(Check()); }

 private:
  void OnCreate() override;
  void OnStart() override { CheckForUpdate(); }
  static Routine Check();
};

/// Picks the locale from the device's language.
class LocalizationManager : public Component {
 public:
  /// Does nothing for a locale that is not available.
  static void SetLanguage(const std::string& localeCode);

 private:
  void OnStart() override { StartRoutine(Choose()); }
  static Routine Choose();
};

/// Tunes the device, and again whenever the game comes back to the front.
class AndroidOptimization : public Component {
 public:
  int targetFrameRate = 60;
  bool limitFrameRateOnLowEnd = true;
  int lowEndTargetFrameRate = 30;
  int lowEndRAMThreshold = 3000;  ///< Megabytes. A device with less is low-end.
  bool lowerBackgroundThreadPriority = true;
  bool disableMultiTouch = true;  ///< Forbids steering and jumping at once.
  bool preventScreenSleep = true;
  bool debugLog = true;

  void ApplyAndroidOptimizations();

 private:
  void OnCreate() override { ApplyAndroidOptimizations(); }
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void Reapply(std::string_view occasion);
};

}  // namespace tumble::services
