/*
 * Draws a weighted sector, turns the wheel to it frame by frame and pays the prize once it stops.
 * Free, paid and forced spins share one routine, but only the free one stores a time, from which
 * the remaining wait is worked out again every second. Spins do not overlap: a forced one without
 * a type is held until the wheel is idle, and others are turned away. PrizeWheel handles the
 * turning and the wait, while RouletteController supplies the wallet and the payout.
 */
#include "shell/prizes/prize_wheel.h"

#include <numeric>

#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"

namespace tumble::shell {
namespace {

constexpr const char* kLastSpinKey = "LastRouletteSpinTime";
constexpr int64_t kCooldownSeconds = 4 * 3600;
/// The only type of spin that starts the wait.
constexpr const char* kFreeSpin = "Regular";

// An entry holds either coins or a booster with its giver. GetPrizeName tests the name and
// DeterminePrize the giver, so the two must be set together; {50} leaves both null and is a coin
// prize.
struct Prize {
  int coins = 0;
  const char* booster = nullptr;
  void (MoneyManager::*give)(Paid) = nullptr;
};

// The position in this table is the sector number that the weights and the target angle also use,
// so reordering it changes what a sector pays.
constexpr std::array<Prize, PrizeWheel::kSectors> kPrizes{{{0, "speed", &MoneyManager::GiveSpeed},
                                                           {50},
                                                           {1000},
                                                           {0, "kovrik", &MoneyManager::GiveKovrik},
                                                           {2500},
                                                           {0, "рука", &MoneyManager::GiveRuka},
                                                           {100},
                                                           {250}}};

int64_t SecondsToFreeSpin() {
  // Zero or less means that the free spin is ready. A spin 3 hours ago leaves 14400 - 10800 = 3600
  // seconds.
  return kCooldownSeconds - (PrizeWheel::GetUnixTimestamp() - Preferences::GetInt(kLastSpinKey));
}

}  // namespace

void PrizeWheel::OnEnable() {
  // The tick stays off until OnStart has been through the settings and starts it. After that, this
  // call resumes what OnDisable stopped.
  if (!inert_) StartCooldown();
}

void PrizeWheel::OnStart() {
  if (!CheckSettings()) return;
  inert_ = false;
  for (const auto& button : {spinButton, spin1Button}) {
    if (button) button->onClick.Subscribe(*this, &PrizeWheel::SpinRoulette);
  }
  StartCooldown();
}

void PrizeWheel::OnDisable() {
  StopRoutines();
  spin_ = cooldown_ = {};
  // Held spins go with the routine that would have run them; otherwise the next spin would run
  // them too.
  heldSpins_ = 0;
  if (inert_) return;
  if (rectTransform) TurnTo(0);
  CheckAndUpdateCooldownUI();
}

void PrizeWheel::StartCooldown() {
  // OnEnable and OnStart both come here, and the test keeps a second tick from starting.
  if (!cooldown_.IsRunning()) cooldown_ = StartRoutine(TickCooldown());
}

void PrizeWheel::SpinRoulette() {
  if (const int64_t wait = SecondsToFreeSpin(); wait > 0) {
    Log::Info("Рулетка на кулдауне! Подожди ещё {} ч {} мин {} сек.", wait / 3600, wait % 3600 / 60, wait % 60);
    CheckAndUpdateCooldownUI();
  } else if (!isSpinning()) {
    spin_ = StartRoutine(SpinWithHeld(kFreeSpin));
  }
}

void PrizeWheel::ForceSpinMON(const std::string& spinType) {
  if (wallet().Bucks < kSpinPrice) return wallet().ShowNotEnoughMoney();
  // Both refusals come before the charge, so a spin that is turned away costs nothing.
  if (Refuses(spinType)) return;
  Charge(kSpinPrice);
  ForceSpin(spinType);
}

void PrizeWheel::ForceSpin(const std::string& spinType) {
  // An empty type marks a spin that can wait. Three such calls during a turn hold three spins,
  // which SpinWithHeld then runs one after another.
  if (isSpinning() && spinType.empty()) {
    ++heldSpins_;
  } else if (!Refuses(spinType)) {
    spin_ = StartRoutine(SpinWithHeld(spinType));
    Log::Info("Запущен {} спин (без кулдауна и денег)", spinType);
  }
}

void PrizeWheel::ResetCooldown() {
  Preferences::Delete(kLastSpinKey);
  CheckAndUpdateCooldownUI();
  Log::Info("Кулдаун рулетки сброшен!");
}

int PrizeWheel::GetWeightedRandomSector() const {
  // The draw is a point on a line made of the weights laid end to end. With weights 1, 3, 6 and
  // then zeros, a draw of 3.5 passes the first sum, 1, and stops at the second, 4, so sector 1
  // wins.
  const float drawn = Random::Range(0, std::accumulate(sectorWeights.begin(), sectorWeights.end(), 0.0f));
  float sum = 0;
  for (int sector = 0; sector < kSectors; ++sector) {
    sum += sectorWeights[sector];
    if (sum >= drawn) return sector;
  }
  return kSectors - 1;
}

std::string PrizeWheel::GetPrizeName(int sector) {
  if (sector < 0 || sector >= kSectors) return "Unknown";
  const Prize& prize = kPrizes[sector];
  return prize.booster ? prize.booster : fmt::format("{}$", prize.coins);
}

int64_t PrizeWheel::GetUnixTimestamp() { return WallClock::UnixSeconds(); }

bool PrizeWheel::Refuses(const std::string& spinType) const {
  if (isSpinning()) Log::Info("Спин уже выполняется, {} спин отклонён", spinType);
  return isSpinning();
}

Routine PrizeWheel::SpinWithHeld(std::string spinType) {
  co_await Spin(spinType);
  // The count is read again after each spin, so those held during a held spin are run as well.
  // Their empty type keeps them from starting the wait.
  while (heldSpins_ > 0) {
    --heldSpins_;
    co_await Spin(std::string());
  }
}

Routine PrizeWheel::Spin(std::string spinType) {
  // The wait begins with the turn, not the payout, and is flushed at once, so quitting halfway
  // brings no second free spin.
  if (spinType == kFreeSpin) {
    Preferences::SetInt(kLastSpinKey, static_cast<int>(GetUnixTimestamp()));
    Preferences::Flush();
  }
  const int sector = GetWeightedRandomSector();
  // The wheel stops up to half a sector either side of the sector's centre. If a sector spans 45
  // degrees, sector 2 lands between 67.5 and 112.5.
  const float target = static_cast<float>(sector) * kSectorAngle + Random::Range(0, kSectorAngle) - kSectorAngle / 2;
  Log::Info("Выбран сектор: {}, приз: {}, угол: {}, тип спина: {}", sector, GetPrizeName(sector), target, spinType);

  const float start = EulerAngles(rectTransform->transform().localRotation()).z;
  for (float timer = 0; timer < spinDuration; timer += Time::Delta()) {
    // The sweep aims beyond the target by duration times speed, and TurnTo wraps the angle: 4 s at
    // 360 degrees a second add four turns.
    TurnTo(Lerp(start, target + spinDuration * spinSpeed, timer / spinDuration));
    co_await NextFrame();
  }
  // The loop ends before its fraction reaches 1, so the exact angle is set here.
  TurnTo(target);
  // The prize follows the sector drawn at the start; it is not read back from the angle.
  DeterminePrize(sector);
  CheckAndUpdateCooldownUI();
}

void PrizeWheel::TurnTo(float angle) { rectTransform->transform().SetLocalRotation(Euler(0, 0, Repeat(angle, 360))); }

Routine PrizeWheel::TickCooldown() {
  while (true) {
    CheckAndUpdateCooldownUI();
    co_await Seconds(1);
  }
}

void PrizeWheel::CheckAndUpdateCooldownUI() {
  const int64_t wait = SecondsToFreeSpin();
  const bool ready = wait <= 0;
  if (cooldownText) {
    // A wait of 7384 seconds shows as 02:03:04.
    cooldownText->SetText(ready ? "" : fmt::format("{:02}:{:02}:{:02}", wait / 3600, wait % 3600 / 60, wait % 60));
    if (tt) tt->SetActive(!ready);
    if (spintxt) spintxt->SetActive(ready);
  }
  for (const auto& button : {spinButton, spin1Button}) {
    if (button) button->SetInteractable(ready);
  }
}

Wallet& RouletteController::wallet() const { return *moneyManager; }

bool RouletteController::CheckSettings() {
  Require(rectTransform && moneyManager, "rectTransform or moneyManager");
  Require(spinButton && spin1Button, "spinButton or spin1Button");
  return true;
}

int RouletteController::CoinsOf(int sector) { return kPrizes.at(sector).coins; }

void RouletteController::DeterminePrize(int sector) {
  // Checked access throws for a sector outside the table, where GetPrizeName answers "Unknown".
  const Prize& prize = kPrizes.at(sector);
  Log::Info("Приз: {}", GetPrizeName(sector));
  if (prize.give) {
    ((*moneyManager).*prize.give)(Paid::WithCoins);
  } else {
    moneyManager->AddCurrency(prize.coins);
  }
}

void RouletteController::Charge(int coins) { moneyManager->RemoveCurrency(coins); }

}  // namespace tumble::shell
