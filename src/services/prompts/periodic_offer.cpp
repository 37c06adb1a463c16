/*
 * Counts the starts of the scene in the preferences, then sets its object active or inactive from
 * that count, the time since the first start and the player's `noads` value.
 */
#include "services/prompts/periodic_offer.h"

#include "platform/core/wall_clock.h"
#include "platform/storage/preferences.h"
#include "shell/wallet/saves.h"

namespace tumble::services {
namespace {

constexpr const char* kCountKey = "SceneLaunchCount";
constexpr const char* kFirstTimeKey = "FirstShowTime";

}  // namespace

bool ActivateOnSecondLaunch::CheckShouldShow(int sceneLaunchCount) const {
  // With the default of 3, starts 3, 6 and 9 pass. The first test also keeps a setting of 0 from
  // reaching the remainder.
  return showEveryNLaunch > 0 && sceneLaunchCount % showEveryNLaunch == 0 && CheckTimeCondition();
}

bool ActivateOnSecondLaunch::CheckTimeCondition() const {
  const auto first = LocalTime::Parse(Preferences::GetString(kFirstTimeKey));
  // A first time that is missing or cannot be parsed counts as not yet reached.
  return first && static_cast<float>(WallClock::Local().seconds - first->seconds) >= minTimeAfterFirstShow;
}

void ActivateOnSecondLaunch::ResetCounters() {
  Preferences::Delete(kCountKey);
  Preferences::Delete(kFirstTimeKey);
  Preferences::Flush();
  Log::Info("Счетчики сброшены");
}

void ActivateOnSecondLaunch::OnStart() {
  const int previous = Preferences::GetInt(kCountKey);
  const int count = SaturatedSum(previous, 1);
  Preferences::SetInt(kCountKey, count);
  if (previous == 0) Preferences::SetString(kFirstTimeKey, WallClock::Local().ToText());
  Preferences::Flush();
  object().SetActive(Require(savesData, "savesData") && savesData->noads == 0 && CheckShouldShow(count));
}

}  // namespace tumble::services
