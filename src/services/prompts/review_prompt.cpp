/*
 * Decides at each start whether to ask for a review, and carries the player's answer on to the
 * store or to a later date. A start is first registered as a session, then a routine checks the
 * stored conditions, waits for the attribution answer and opens one of two panels. Accepting
 * stores a lasting flag and runs the store flow; any other button stores the next session and time
 * at which asking is allowed. All of this state lives in the preferences, so it carries over from
 * one run to the next.
 */
#include "services/prompts/review_prompt.h"

#include "platform/core/text.h"
#include "platform/core/wall_clock.h"
#include "platform/sdk/outside.h"
#include "platform/storage/preferences.h"
#include "services/attribution.h"

namespace tumble::services {
namespace {

constexpr const char* kFirstLaunch = "ReviewFirstLaunchTime";
constexpr const char* kLastLaunch = "ReviewLastLaunchTime";
constexpr const char* kSessions = "ReviewSessionCount";
constexpr const char* kNextSession = "ReviewNextAllowedSession";
constexpr const char* kNextTime = "ReviewNextAllowedTime";
constexpr const char* kAccepted = "ReviewCompletedOrAccepted";
constexpr int kSecondsBetweenSessions = 300;

// Times are kept as text and read back as 64-bit numbers. An empty result means that no readable
// time is stored, which callers treat differently from a real one.
std::optional<int64_t> ReadTime(const char* key) { return ParseInteger(Preferences::GetString(key)); }
void WriteTime(const char* key, int64_t time) { Preferences::SetString(key, std::to_string(time)); }
bool IsAccepted() { return Preferences::GetInt(kAccepted) == 1; }

}  // namespace

void InAppReviewManager::ResetAllConditions() {
  for (const char* key : {kFirstLaunch, kLastLaunch, kSessions, kNextSession, kNextTime, kAccepted}) {
    Preferences::Delete(key);
  }
  Preferences::Flush();
  Say("🔄 Все данные review сброшены");
}

void InAppReviewManager::ShowPanel(bool organic) {
  // Hiding comes first, so the two panels are never up together, and a missing reference leaves
  // nothing showing.
  HideAll();
  const Ref<Object> panel = organic ? organicReviewPanel : nonOrganicQuestionPanel;
  if (!reviewRoot) return Log::Error("❌ reviewRoot не назначен!");
  if (!panel) return Log::Error("❌ {} не назначен!", organic ? "organicReviewPanel" : "nonOrganicQuestionPanel");
  reviewRoot->SetActive(true);
  panel->SetActive(true);
  Say("✅ Показан {} UI", organic ? "Organic" : "Non-Organic");
}

void InAppReviewManager::OnStart() {
  HideAll();
  const auto bind = [this](Ref<Button> button, void (InAppReviewManager::*handler)()) {
    if (button) button->onClick.Subscribe(*this, handler);
  };
  bind(organicReviewButton, &InAppReviewManager::OnOrganicReviewClicked);
  bind(organicCloseButton, &InAppReviewManager::OnOrganicCloseClicked);
  bind(yesButton, &InAppReviewManager::OnNonOrganicYesClicked);
  bind(noButton, &InAppReviewManager::OnNonOrganicNoClicked);
  bind(nonOrganicCloseButton, &InAppReviewManager::OnNonOrganicCloseClicked);
  RegisterSession();
  StartRoutine(CheckAndShow());
}

void InAppReviewManager::RegisterSession() {
  const int64_t now = WallClock::UnixSeconds();
  // A start counts as a new session only when more than 300 seconds have passed since the last
  // one: after a start at 1000, one at 1300 does not count and one at 1301 does. With no stored
  // time the 0 makes the first start count.
  if (ReadTime(kLastLaunch).value_or(0) < now - kSecondsBetweenSessions) {
    Preferences::SetInt(kSessions, SaturatedSum(Preferences::GetInt(kSessions), 1));
    Say("🆕 Новая сессия! Всего: {}", Preferences::GetInt(kSessions));
  }
  // Written on every start, counted or not, so a chain of quick restarts keeps moving the window
  // and stays one session.
  WriteTime(kLastLaunch, now);
  if (!Preferences::Has(kFirstLaunch)) {
    WriteTime(kFirstLaunch, now);
    Say("⏳ Первый запуск! Время: {}", now);
  }
  Preferences::Flush();
}

Routine InAppReviewManager::CheckAndShow() {
  co_await Seconds(checkDelay);
  if (!IsDue()) co_return;
  co_await WaitForOrganicAnswer();
  const bool organic = IsOrganic();
  co_await Seconds(showPanelDelay);
  // The flag is read again because the player may have accepted during the waits above.
  if (!IsAccepted()) ShowPanel(organic);
}

Routine InAppReviewManager::WaitForOrganicAnswer() {
  // Polls once a frame, since the attribution object may appear late or not at all. When the time
  // runs out the routine simply ends, and `IsOrganic` works with whatever is there.
  for (float waited = 0; waited < organicWaitTimeout; waited += Time::Delta()) {
    const auto attribution = AppsFlyerAdAndIAPCallbacks::Instance();
    if (attribution && attribution->OrganicCheckCompleted()) co_return Say("✅ Organic status получен");
    co_await NextFrame();
  }
  Log::Warning("⚠ Не дождались organic status, используем значение по умолчанию");
}

Routine InAppReviewManager::RunStoreFlow() {
  sdk::AppStore& store = sdk::Outside::Get().appStore();
  auto step = store.RequestReview();
  co_await step;
  const bool requested = step.result().errorCode == 0;
  if (requested) {
    // `step` now holds the launch instead of the request, so the check below judges whichever step
    // ran last.
    step = store.LaunchReview(step.result().information);
    co_await step;
  }

  if (step.result().errorCode == 0) {
    Say("⭐ Review flow завершён");
  } else {
    Log::Error("❌ Ошибка {} review: {}", requested ? "запуска" : "запроса", step.result().errorCode);
    if (useFallbackOnError) OpenFallback();
  }
  // `Accept` leaves the panel open, so it is closed here, after success and failure alike.
  HideAll();
}

bool InAppReviewManager::IsDue() const {
  if (IsAccepted()) {
    Say("✅ Review уже принят/запрошен ранее. Больше не показываем.");
    return false;
  }
  const auto firstLaunch = ReadTime(kFirstLaunch);
  if (!firstLaunch) return false;

  const int64_t now = WallClock::UnixSeconds();
  const int sessions = Preferences::GetInt(kSessions);
  // The difference is taken in double before it is narrowed. Floats near 1.7 billion lie 128
  // apart, so subtracting Unix times as floats would lose whole minutes.
  const auto seconds = static_cast<float>(static_cast<double>(now) - static_cast<double>(*firstLaunch));
  Say("📊 Сессий: {}/{}, Прошло с первого запуска: {}/{} сек", sessions, requiredSessions, seconds, requiredRealSeconds);
  if (sessions < requiredSessions || seconds < requiredRealSeconds) return false;
  if (IsRetryAllowed(now, sessions)) return true;
  Say("🟡 Ещё рано для повторного показа.");
  return false;
}

bool InAppReviewManager::IsRetryAllowed(int64_t now, int sessions) const {
  const int nextSession = Preferences::GetInt(kNextSession);
  const int64_t nextTime = ReadTime(kNextTime).value_or(0);
  // Neither limit is stored until the player has put the question off, so the first showing needs
  // only the conditions in `IsDue`.
  if (nextSession <= 0 && nextTime <= 0) return true;
  const bool sessionReady = sessions >= nextSession;
  const bool timeReady = now >= nextTime;
  Say("🔁 Retry check | currentSession={}, nextAllowedSession={}, now={}, nextAllowedTime={}, sessionReady={}, "
      "timeReady={}",
      sessions, nextSession, now, nextTime, FlagText(sessionReady), FlagText(timeReady));
  // One limit is enough. After a refusal in session 2 with the defaults, session 3 may ask at
  // once, even if the 900 seconds are not over.
  return sessionReady || timeReady;
}

bool InAppReviewManager::IsOrganic() const {
  const auto attribution = AppsFlyerAdAndIAPCallbacks::Instance();
  if (!attribution) {
    Log::Warning("⚠ AppsFlyerAdAndIAPCallbacks.Instance == null, считаем игрока organic");
    return true;
  }
  Say("🔍 Игрок organic: {}", FlagText(attribution->IsOrganicUser()));
  return attribution->IsOrganicUser();
}

void InAppReviewManager::Accept(std::string_view note) {
  Say("{}", note);
  // The flag is stored before the store flow starts, so the question does not come back even if
  // that flow fails.
  Preferences::SetInt(kAccepted, 1);
  Preferences::Delete(kNextSession);
  Preferences::Delete(kNextTime);
  Preferences::Flush();
  Say("✅ Игрок нажал кнопку с отзывом. Больше review UI не показываем.");
  RequestReview();
}

void InAppReviewManager::Postpone(std::string_view note) {
  Say("{}", note);
  // Counts from the current session, and the saturated sum stops at the limit instead of
  // overflowing.
  const int nextSession = SaturatedSum(Preferences::GetInt(kSessions), retryAfterSessions);
  const int64_t nextTime = WallClock::UnixSeconds() + static_cast<int64_t>(retryAfterRealSeconds);
  Preferences::SetInt(kNextSession, nextSession);
  WriteTime(kNextTime, nextTime);
  Preferences::Flush();
  Say("⏭ Повтор отложен. Следующий показ: с сессии {} ИЛИ после UnixTime {}", nextSession, nextTime);
  HideAll();
}

void InAppReviewManager::OpenFallback() {
  sdk::Device& device = sdk::Outside::Get().device();
  const std::string url = fallbackStoreUrl.empty() ? "market://details?id=" + device.PackageId() : fallbackStoreUrl;
  device.OpenUrl(url);
  Say("🌐 Открыта страница: {}", url);
}

void InAppReviewManager::HideAll() {
  for (const auto& shown : {reviewRoot, organicReviewPanel, nonOrganicQuestionPanel}) {
    if (shown) shown->SetActive(false);
  }
}

}  // namespace tumble::services
