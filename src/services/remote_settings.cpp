/*
 * Brings up Firebase in a fixed order: dependency check, remote values, then messaging. Each step
 * is a task that a routine awaits, and a failed step is logged and leaves the members at their
 * earlier values. The service reports ready at the end of every path, with or without Firebase, so
 * those who wait for it can go on with the defaults. Tokens and messages arrive afterwards through
 * the subscribed handlers.
 */
#include "services/remote_settings.h"

#include <limits>

#include "platform/sdk/outside.h"
#include "platform/storage/preferences.h"
#include "services/long_lived.h"

namespace tumble::services {
namespace {

using sdk::Outside;
using sdk::TaskStatus;

constexpr const char* kFirstDelayKey = "ads_first_show_delay_sec";
constexpr const char* kCooldownKey = "ads_between_interstitial_sec";
constexpr const char* kModeOrderKey = "main_menu_mode_order";

/// Writes the error line of a step that did not succeed.
template <class Result>
bool Succeeded(const sdk::Task<Result>& task, std::string_view step, std::string_view failed = "failed",
               std::string_view cancelled = "canceled") {
  if (task.status() == TaskStatus::Failed) Log::Error("[FirebaseManager] {} {}: {}", step, failed, task.error());
  if (task.status() == TaskStatus::Cancelled) Log::Error("[FirebaseManager] {} {}.", step, cancelled);
  return task.Succeeded();
}

int ReadSeconds(const char* key, int fallback) {
  const int64_t seconds = Outside::Get().remoteConfig().GetInteger(key);
  // A negative value selects the fallback, while 0 is kept. The limit is applied in 64 bits before
  // the cast, so 3000000000 becomes 2147483647 instead of wrapping.
  return seconds < 0 ? fallback : static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
}

}  // namespace

Routine FirebaseManager::WaitUntilReady() {
  // Gives up after ten seconds, so returning does not prove that the service is ready; a caller
  // that needs to know has to check.
  const double giveUpAt = Time::PreciseReal() + 10;
  while (!IfReady() && Time::PreciseReal() < giveUpAt) co_await NextFrame();
}

sdk::Task<> FirebaseManager::UnregisterTokenAsync() {
  if (!firebaseAvailable_) {
    Log::Warning("[FirebaseManager] Firebase is not available. Cannot unregister token.");
    const sdk::Task<> nothing;
    // The task is handed back already finished, so a caller can await it just like a real
    // deletion.
    nothing.Finish(TaskStatus::Done);
    return nothing;
  }
  const sdk::Task<> deletion = Outside::Get().push().DeleteToken();
  StartRoutine(ReportDeletion(deletion));
  return deletion;
}

void FirebaseManager::ResetAllConditions() {
  for (const auto& [key, value] : Preferences::Values(Preferences::All())) Preferences::Delete(key);
  Log::Info("[FirebaseManager] All preferences deleted.");
}

// For a later copy, the whole object is destroyed inside this call. Code added after it would have
// to check the result first.
void FirebaseManager::OnCreate() { BecomeOnlyInstance(*this, Instance); }

void FirebaseManager::OnStart() { StartRoutine(StartUp()); }

Routine FirebaseManager::StartUp() {
  Say("Firebase initialization started...");
  const auto check = Outside::Get().remoteConfig().CheckDependencies();
  co_await check;
  // `Succeeded` has already logged a failed or cancelled check, so the second error line is only
  // for a check that finished and found Firebase unavailable.
  if (Succeeded(check, "CheckAndFixDependenciesAsync", "faulted", "was canceled") && !check.result().available) {
    Log::Error("[FirebaseManager] Firebase dependencies not available: {}", check.result().status);
  }
  if (!check.result().available) {
    // Ready is set here too, while `firebaseAvailable_` stays false, which is what
    // `UnregisterTokenAsync` tests before it touches the push client.
    isReady_ = true;
    Say("Firebase fallback mode enabled.");
    co_return;
  }

  firebaseAvailable_ = true;
  Say("Firebase initialized successfully. App: " + check.result().appName);
  // A failure in here ends only the inner routine, so messaging is still set up without remote
  // values.
  co_await FetchRemoteValues();
  co_await SetUpMessaging();
  isReady_ = true;
  Say("FirebaseManager is fully ready.");
}

Routine FirebaseManager::FetchRemoteValues() {
  sdk::RemoteConfig& client = Outside::Get().remoteConfig();
  sdk::RemoteConfig::Values defaults;
  defaults[kFirstDelayKey] = kDefaultFirstDelay;
  defaults[kCooldownKey] = kDefaultCooldown;
  defaults[kModeOrderKey] = kDefaultModeOrder;

  Say("Setting Remote Config defaults...");
  sdk::Task<> step = client.SetDefaults(defaults);
  co_await step;
  // Leaving at any of these steps skips `ReadRemoteValues`, so `remoteConfigReady_` is not set and
  // the current settings stay.
  if (!Succeeded(step, "SetDefaultsAsync")) co_return;

  Say("Fetching Remote Config...");
  step = client.Fetch(0);
  co_await step;
  if (!Succeeded(step, "FetchAsync")) co_return;

  Say("Activating Remote Config...");
  // Fetched values do not take effect until they are activated, so they are read only after this
  // step.
  step = client.Activate();
  co_await step;
  if (Succeeded(step, "ActivateAsync")) ReadRemoteValues();
}

void FirebaseManager::ReadRemoteValues() {
  adsFirstShowDelaySec_ = ReadSeconds(kFirstDelayKey, kDefaultFirstDelay);
  adsBetweenInterstitialSec_ = ReadSeconds(kCooldownKey, kDefaultCooldown);
  const std::string order = Outside::Get().remoteConfig().GetString(kModeOrderKey);
  // An empty text keeps the order already held, so the menu is not left without one.
  if (!order.empty()) mainMenuModeOrder_ = order;

  Say(fmt::format("Remote Config loaded: {} = {}", kFirstDelayKey, adsFirstShowDelaySec_));
  Say(fmt::format("Remote Config loaded: {} = {}", kCooldownKey, adsBetweenInterstitialSec_));
  Say(fmt::format("Remote Config loaded: {} = {}", kModeOrderKey, mainMenuModeOrder_));
  remoteConfigReady_ = true;
  Say("Remote Config ready.");
}

Routine FirebaseManager::SetUpMessaging() {
  sdk::Push& client = Outside::Get().push();
  Say("Initializing Firebase Messaging...");
  // Subscribed before the token is requested, so a token or message that arrives during the wait
  // is not missed.
  client.onToken.Subscribe(*this, &FirebaseManager::OnToken);
  client.onMessage.Subscribe(*this, &FirebaseManager::OnMessage);
  Say("Messaging events subscribed.");

  const auto token = client.GetToken();
  co_await token;
  if (Succeeded(token, "GetTokenAsync")) {
    *deviceToken = token.result();
    Say("FCM token received.");
  }

  // The player's answer is not awaited. Messaging becomes ready one frame later, even while the
  // system's question is still open.
  AskForNotifications();
  co_await NextFrame();
  messagingReady_ = true;
  Say("Firebase Messaging ready.");
}

Routine FirebaseManager::ReportDeletion(sdk::Task<> deletion) {
  co_await deletion;
  if (deletion.Succeeded()) Say("FCM token deleted.");
}

void FirebaseManager::AskForNotifications() {
  using enum sdk::Device::Permission;
  constexpr int kLastLevelThatNeverAsks = 32;
  constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

  sdk::Device& device = Outside::Get().device();
  // Android asks for this permission at run time from API level 33 on, so level 32 returns here
  // and level 33 goes on.
  if (device.ApiLevel() <= kLastLevelThatNeverAsks) return;
  if (device.IsGranted(kPermission)) return Say("Notification permission already granted.");
  Say("Requesting notification permission...");
  // The answer may come after this object is gone; `WhileAlive` then drops it, so the captured
  // `this` is not used.
  device.Request(kPermission, WhileAlive(*this, [this](sdk::Device::Permission answer) {
                   if (answer == Granted) return Say("Notification permission granted.");
                   Log::Warning("[FirebaseManager] Notification permission denied{}.",
                                answer == DeniedForGood ? " and don't ask again" : "");
                 }));
}

void FirebaseManager::OnToken(const std::string& token) {
  *deviceToken = token;
  Say("FCM token updated.");
}

void FirebaseManager::OnMessage(const sdk::PushMessage& message) {
  // A message that carries only data stops here, so its `click_action` is not opened either.
  if (!message.notification) return;
  Say(fmt::format("Push received: {} - {}", message.notification->title.value_or("Без заголовка"),
                  message.notification->body.value_or("Без текста")));
  const auto link = message.data.find("click_action");
  if (link != message.data.end()) Outside::Get().device().OpenUrl(link->second);
}

void FirebaseManager::Say(std::string_view text) const {
  if (enableDebugLogs) Log::Info("[FirebaseManager] {}", text);
}

}  // namespace tumble::services
