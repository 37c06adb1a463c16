/*
 * Compares the stored time of the last menu start with the present and offers the first unclaimed
 * gift if the gap allows. OnStart has to judge the gap before it saves the new time, or the gap
 * would come out as nothing. Each claim is a preference of its own, which both the display and Get
 * consult.
 */
#include "shell/menu/daily_rewards.h"

#include "platform/core/wall_clock.h"
#include "platform/storage/preferences.h"
#include "shell/skins/skin_shop.h"
#include "shell/wallet/money_manager.h"

namespace tumble::shell {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kLongestGapDays = 7;

std::string ClaimedKey(int day) { return "rec" + std::to_string(day); }
bool IsClaimed(int day) { return Preferences::GetInt(ClaimedKey(day)) == 1; }

}  // namespace

void DailyRewards::OnStart() {
  Require(moneyManager && skinsManager, "moneyManager or skinsManager");
  const auto isWhole = [](const Card& card) { return card.claimButton && card.receivedMark; };
  if (!Require(std::ranges::all_of(cards, isWhole), "cards")) return;
  CheckLoginDays();
  SaveCurrentLogin();
}

void DailyRewards::CheckLoginDays() {
  const std::string text = Preferences::GetString(kLastLoginKey);
  if (text.empty()) {
    can_ = true;
    Check();
  } else if (const auto last = LocalTime::Parse(text)) {
    // Counts whole spans of 24 hours, not calendar dates: 23 hours give 0 and no gift, 25 hours
    // give 1, and 8 days are past the limit.
    const int64_t days = (WallClock::Local().seconds - last->seconds) / kSecondsPerDay;
    can_ = days >= 1 && days <= kLongestGapDays;
    Check();
    object().SetActive(can_);
  }
}

void DailyRewards::Check() {
  for (int day = 1; const Card& card : cards) {
    // Returning at the first unclaimed day leaves the later buttons untouched. With days 1 and 2
    // claimed, two marks appear and only the button of day 3 is set.
    if (!IsClaimed(day)) return card.claimButton->SetActive(can_ || day == 1);
    card.receivedMark->SetActive(true);
    ++day;
  }
}

void DailyRewards::SaveCurrentLogin() {
  Preferences::SetString(kLastLoginKey, WallClock::Local().ToText());
  Preferences::Flush();
}

void DailyRewards::Get(int day) {
  if (IsClaimed(day)) return;
  const Card& card = cards.at(day - 1);
  card.claimButton->SetActive(false);
  card.receivedMark->SetActive(true);
  Preferences::SetInt(ClaimedKey(day), 1);
  Grant(kDailyGifts[day - 1]);
  // Needed after the grant as well as the claim, since Grant stores accessories and skins without
  // flushing.
  Preferences::Flush();
}

void DailyRewards::Grant(const DailyGift& gift) {
  switch (gift.kind) {
    case DailyGift::Kind::Coins: moneyManager->AddCurrency(gift.value); break;
    case DailyGift::Kind::Accessory:
      Preferences::SetInt(AccessoryKey(gift.value), 1);
      skinsManager->UpdateBuyButtonForAccessory(gift.value);
      skinsManager->UpdateLocks();
      break;
    case DailyGift::Kind::Skin:
      Preferences::SetInt(SkinKey(gift.value), 1);
      skinsManager->UpdateBuyButtonForSkin();
      break;
  }
}

}  // namespace tumble::shell
