/*
 * Pays a coin prize after a wait that is counted down in one-second steps, and that a rewarded ad
 * can cut short. The remaining time is the whole state: readiness is read from it, while the
 * buttons are switched to match. An ad's reward comes back through an event, heard only while this
 * component is enabled.
 */
#include "course_modes/lucky_block.h"

#include "platform/ui/label.h"
#include "services/ads/ad_service.h"
#include "shell/wallet/money_manager.h"

namespace tumble::course_modes {

using services::AdMobService;

void LuckyBlock::OnEnable() {
  if (AdMobService::Instance) AdMobService::Instance->OnUserEarnedReward.Subscribe(*this, &LuckyBlock::GiveReward);
}

void LuckyBlock::OnDisable() {
  if (AdMobService::Instance) AdMobService::Instance->OnUserEarnedReward.Unsubscribe(*this);
}

void LuckyBlock::OnStart() {
  Require(moneyManager, "moneyManager");
  if (!Require(timerTextZoneHelicopter && ButtonGet && ButtonSkip, "the timer's text, ButtonGet or ButtonSkip")) return;
  countDown_ = StartRoutine(CountDown());
}

void LuckyBlock::FuncGet() {
  // Has to precede the new countdown, whose loop would end at once on a time of 0. The old routine
  // is stopped so that two do not subtract together.
  timeRemainingZone2 = kWaitSeconds;
  countDown_.Stop();
  countDown_ = StartRoutine(CountDown());
  moneyManager->LuckyBlock();
  ShowButtons(false);
}

void LuckyBlock::FuncSkip() {
  // The countdown is left to end by itself: it wakes within a second, takes the time to -1, which
  // still counts as ready, and shows 0:00.
  timeRemainingZone2 = 0;
  ShowButtons(true);
}

void LuckyBlock::JustTake() {
  FuncSkip();
  FuncGet();
}

void LuckyBlock::ShowReward(int rew) {
  if (AdMobService::Instance) AdMobService::Instance->TryShowRewarded(rew);
}

void LuckyBlock::GiveReward(int rewardid) {
  // The event reports the id of the reward earned, and only the one for this wait may end it.
  if (rewardid != shell::reward::kSkipLuckyWait) return Log::Info("Неизвестный ID награды: {}", rewardid);
  Log::Info("skip lb");
  FuncSkip();
}

void LuckyBlock::UpdateTimerText(Label& text, float seconds) {
  // Rounded down, so 65.9 s reads 1:05.
  const int whole = FloorToInt(seconds);
  text.SetText(fmt::format("{}:{:02}", whole / 60, whole % 60));
}

Routine LuckyBlock::CountDown() {
  while (!IsReady()) {
    ButtonGet->SetActive(false);
    UpdateTimerText(*timerTextZoneHelicopter, timeRemainingZone2);
    co_await Seconds(1);
    timeRemainingZone2 -= 1;
  }
  // The skip is withdrawn too: it would offer an ad for a wait that is over, in the take button's place.
  ShowButtons(true);
  UpdateTimerText(*timerTextZoneHelicopter, 0);
}

void LuckyBlock::ShowButtons(bool ready) {
  ButtonGet->SetActive(ready);
  ButtonSkip->SetActive(!ready);
}

void luckyblockgiver3d::OnPlayerEnter() {
  if (luckyBlock->IsReady()) luckyBlock->FuncGet();
}

}  // namespace tumble::course_modes
