/*
 * Prepares the app around launch with three separate components: one offers a store update, one
 * picks the language, one applies device settings. The first two are routines that wait on
 * platform operations; the third runs directly, and again whenever the app comes back to the
 * front.
 */
#include "services/launch.h"

#include "platform/game/application.h"
#include "platform/input/input.h"
#include "platform/sdk/outside.h"
#include "services/long_lived.h"

namespace tumble::services {

using sdk::Outside;

void AppUpdateService::OnCreate() { BecomeOnlyInstance(*this, instance, Duplicate::RemovesOnlyItself); }

Routine AppUpdateService::Check() {
  sdk::AppStore& store = Outside::Get().appStore();
  const auto check = store.CheckForUpdate();
  co_await check;
  // A failed check ends as quietly as one without an update.
  if (!check.Succeeded() || check.result() != sdk::AppStore::Update::Available) co_return;
  const auto update = store.StartImmediateUpdate();
  co_await update;
}

void LocalizationManager::SetLanguage(const std::string& localeCode) {
  sdk::Locales& locales = Outside::Get().locales();
  // An unavailable locale leaves the current selection as it is.
  if (std::ranges::count(locales.Available(), localeCode) > 0) locales.Select(localeCode);
}

Routine LocalizationManager::Choose() {
  static constexpr std::array kTranslated{"fr-FR", "de-DE", "ja-JP", "ru-RU", "es-ES", "tr-TR", "zh-CN"};
  const auto initialisation = Outside::Get().locales().Initialise();
  co_await initialisation;

  // Selected first as the fallback: a device language without a match below keeps English.
  SetLanguage("en-US");
  for (const std::string code : kTranslated) {
    // The hyphen makes the whole language code match: "de" gives "de-" and selects "de-DE".
    if (code.starts_with(Outside::Get().device().Language() + '-')) SetLanguage(code);
  }
}

void AndroidOptimization::ApplyAndroidOptimizations() {
  sdk::Device& device = Outside::Get().device();
  // A device with exactly the threshold counts as normal. A low-end one gets the lower frame rate
  // only if limitFrameRateOnLowEnd is set.
  const bool lowEnd = device.MemoryMegabytes() < lowEndRAMThreshold;
  const int frameRate = lowEnd && limitFrameRateOnLowEnd ? lowEndTargetFrameRate : targetFrameRate;
  Application::SetFrameCap(frameRate);
  // This switch and the next two act only when set; clearing one later doesn't undo what an
  // earlier call applied.
  if (lowerBackgroundThreadPriority) device.SetLoadingPriority(sdk::Device::Priority::Low);
  if (preventScreenSleep) Application::SetKeepsScreenAwake(true);
  if (disableMultiTouch) Input::SetMultiTouch(false);
  if (!debugLog) return;
  Log::Info(
      "[AndroidOptimization] Applied successfully:\n  - Target FPS: {} {}\n  - System RAM: {} MB\n  - CPU Cores: {}\n"
      "  - GPU: {}\n  - Background Thread Priority: {}\n  - MultiTouch: {}\n  - Screen Sleep: {}",
      frameRate, lowEnd ? "(Low-End Device)" : "(Normal Device)", device.MemoryMegabytes(), device.Cores(),
      device.GraphicsName(), lowerBackgroundThreadPriority ? "Low" : "Normal",
      disableMultiTouch ? "Disabled" : "Enabled", preventScreenSleep ? "Never" : "System Default");
}

void AndroidOptimization::OnFocus(bool focused) {
  if (focused) Reapply("on application focus");
}

void AndroidOptimization::OnPause(bool paused) {
  // A return may bring both this and OnFocus; the second run just sets the same values again.
  if (!paused) Reapply("after unpause");
}

void AndroidOptimization::Reapply(std::string_view occasion) {
  ApplyAndroidOptimizations();
  if (debugLog) Log::Info("[AndroidOptimization] Reapplied settings {}", occasion);
}

}  // namespace tumble::services
