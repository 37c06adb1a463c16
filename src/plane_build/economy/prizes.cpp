/*
 * Turns a roulette sector into coins or a part, and runs a gift box that fills after a wait. The
 * roulette reads a table by sector and hands the prize to the wallet or the inventory. The box
 * keeps the time of the last collection and the amount drawn in the preferences, where both the
 * once-a-second refresh and the collecting call read them. Collecting pays the amount, clears it
 * and starts the next wait.
 */
#include "plane_build/economy/prizes.h"

#include "plane_build/economy/plane_wallet.h"
#include "plane_build/inventory.h"
#include "plane_build/parts.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"

namespace tumble::plane_build {
namespace {

struct Prize {
  int coins = 0;
  std::string_view part;
  const char* name = nullptr;  ///< In the log.
};

// An entry's position is its sector number, so moving one changes what that sector pays: sector 4
// gives 2500 coins, sector 5 a part. DeterminePrize takes an entry with an empty part as coins.
constexpr std::array<Prize, shell::PrizeWheel::kSectors> kPrizes{{{0, parts::kTurbo, "Турбо"},
                                                                  {50},
                                                                  {1000},
                                                                  {0, parts::kRocket, "Ракета"},
                                                                  {2500},
                                                                  {0, parts::kBenzin3, "Бензин 3"},
                                                                  {100},
                                                                  {250}}};

constexpr const char* kLastCollectionKey = "LastGiftTime";
constexpr const char* kRewardKey = "CurrentReward";

constexpr int kLeastGift = 1, kMostGift = 549;  ///< Coins.

// Random::Int leaves out its upper bound, hence the + 1 that lets 549 be drawn.
int DrawGift() { return Random::Int(kLeastGift, kMostGift + 1); }

/// The amount drawn for the ready box, as stored; a damaged one, which no draw could give, is drawn again.
std::optional<int> StoredGift() {
  if (!Preferences::Has(kRewardKey)) return std::nullopt;
  const int stored = Preferences::GetInt(kRewardKey);
  if (stored < kLeastGift || stored > kMostGift) return std::nullopt;
  return stored;
}

}  // namespace

int RouletteControllerBP::CoinsOf(int sector) { return kPrizes.at(sector).coins; }

std::string_view RouletteControllerBP::PartOf(int sector) { return kPrizes.at(sector).part; }

shell::Wallet& RouletteControllerBP::wallet() const { return *moneyManager; }

bool RouletteControllerBP::CheckSettings() {
  // inventoryManager is not part of this test, which is why DeterminePrize checks it before use.
  const bool whole = spinButton && spin1Button && rectTransform && moneyManager && prizeText && cooldownText &&
                     butclose && tt && spintxt;
  if (!whole) Log::Fault(*this, "Один или несколько компонентов не назначены в инспекторе!");
  return whole;
}

void RouletteControllerBP::DeterminePrize(int sector) {
  const Prize& prize = kPrizes.at(sector);
  if (prize.part.empty()) {
    moneyManager->AddCurrency(prize.coins);
    Log::Info("Приз: {}$", prize.coins);
  } else {
    if (inventoryManager) inventoryManager->GrantItem(prize.part, 1);
    Log::Info("Приз: {}", prize.name);
  }
  butclose->SetActive(true);
}

void RouletteControllerBP::Charge(int coins) { moneyManager->RemoveCurrency(coins); }

int64_t GiftBoxCooldown::GetUnixTimestamp() { return WallClock::UnixSeconds(); }

void GiftBoxCooldown::OnStart() {
  if (!Require(_offline_money && _time && moneyManager, "_offline_money, _time or moneyManager")) return;
  CheckAndUpdateText();
  StartRoutine(UpdateTimer());
}

Routine GiftBoxCooldown::UpdateTimer() {
  while (true) {
    co_await Seconds(1);
    CheckAndUpdateText();
  }
}

void GiftBoxCooldown::CheckAndUpdateText() {
  const int64_t now = GetUnixTimestamp();
  int64_t last = Preferences::GetInt(kLastCollectionKey);
  if (last == 0) {
    // A first visit starts a wait of its own.
    Preferences::SetInt(kLastCollectionKey, static_cast<int>(now));
    Preferences::Flush();
    last = now;
  }
  if (now - last < kCooldownSeconds) {
    _offline_money->SetText("0");
    return UpdateTimeText(now - last);
  }
  if (const std::optional<int> stored = StoredGift()) {
    reward = *stored;
  } else {
    reward = DrawGift();
    // Stored so that later refreshes show the same amount; otherwise every second would draw a new
    // one.
    Preferences::SetInt(kRewardKey, reward);
    Preferences::Flush();
  }
  _offline_money->SetText(std::to_string(reward));
  _time->SetText(" ");
}

void GiftBoxCooldown::UpdateTimeText(int64_t secondsPassed) {
  const int64_t remaining = kCooldownSeconds - secondsPassed;
  // Minutes are not folded into hours: 125 seconds left give 02:05, and 3600 would give 60:00.
  _time->SetText(fmt::format("{:02}:{:02}", remaining / 60, remaining % 60));
}

void GiftBoxCooldown::CheckAndCollectReward() {
  const int64_t now = GetUnixTimestamp();
  const int64_t last = Preferences::GetInt(kLastCollectionKey);
  if (now - last < kCooldownSeconds) return UpdateTimeText(now - last);
  // The next wait counts from this moment. The mark is set before the payment, and the flush that
  // ends RewardFunction covers it.
  Preferences::SetInt(kLastCollectionKey, static_cast<int>(now));
  RewardFunction();
}

void GiftBoxCooldown::RewardFunction() {
  // What the box holds now, not what the last refresh showed: the box may have filled since.
  const std::optional<int> stored = StoredGift();
  reward = stored ? *stored : DrawGift();
  moneyManager->AddCurrency(reward);
  Log::Info("Награда выдана: {}!", reward);
  _offline_money->SetText("0");
  _time->SetText("00:00");
  // Without this the next full box would find the old amount and offer it again.
  Preferences::Delete(kRewardKey);
  Preferences::Flush();
}

void GiftBoxCooldown::ResetCooldown() {
  // With the mark gone, the next CheckAndUpdateText treats the box as a first visit and starts a
  // full wait.
  Preferences::Delete(kLastCollectionKey);
  Preferences::Delete(kRewardKey);
  Preferences::Flush();
  _offline_money->SetText("0");
  _time->SetText("00:00");
  Log::Info("Кулдаун сброшен!");
}

}  // namespace tumble::plane_build
