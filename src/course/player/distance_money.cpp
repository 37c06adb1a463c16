/*
 * Measures how far the player has come along x, turns the metres into a percentage and into coins,
 * and shows the results on labels. `OnStart` starts a routine that calls `Track` every
 * `updateInterval` seconds, and `Track` works out the distance first because the percentage, the
 * saved best, the money and the texts all follow from it. Money builds up in memory until `Pay`
 * hands it to the wallet and clears it, while a better percentage goes to the preferences at once.
 * The `shown...` fields remember what the labels last displayed, and -1 in one of them forces the
 * next write.
 */
#include "course/player/distance_money.h"

#include "platform/audio/audio_source.h"
#include "platform/core/text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "shell/wallet/wallet.h"

namespace tumble::course {
namespace {

/// A label's number must move by more than this before its text is rebuilt.
constexpr float kShownStep = 0.1f;

void Write(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

/// A stored share of the course, in 0..100; 0 for one that is not a number.
float StoredPercent(std::string_view key) {
  const float stored = Preferences::GetFloat(key);
  // Tested before the clamp, because comparisons with NaN are false and could let it through. An
  // infinite value gives 0 as well, not 100.
  return std::isfinite(stored) ? Clamp(stored, 0, 100) : 0;
}

}  // namespace

void PlayerProgressionTracker::OnStart() {
  if (!player) return;
  totalDistance_ = std::abs(endPointX - startPointX);
  // With both lines at the same x the percentage would divide by zero, so the routine is not
  // started. It starts nowhere else, so the lines must be apart by now.
  if (totalDistance_ == 0) {
    trackProgress = false;
    return;
  }
  // Serves `GetProgressPercentage` until the first measurement replaces it, one interval from now.
  if (Preferences::Has(kProgressKey)) progressPercentage_ = StoredPercent(kProgressKey);
  accumulatedMoney_ = lastAccumulatedMoney_ = 0;
  lastPosition_ = player->transform().position();
  // Taken once, so that a pulse never starts from a grown label.
  if (accumulatedMoneyText) labelStyle_ = accumulatedMoneyText->style();
  isInitialized_ = true;
  StartRoutine(Measure());
}

Routine PlayerProgressionTracker::Measure() {
  while (true) {
    co_await Seconds(updateInterval);
    // A missing player or a cleared `trackProgress` skips the measurement but keeps the loop
    // alive, so tracking can be switched back on.
    if (trackProgress && player) Track();
  }
}

void PlayerProgressionTracker::Track() {
  if (totalDistance_ == 0) return;  // The lines were moved onto each other.
  const Vec3 at = player->transform().position();
  // Start 10, finish 110 and a player at x = 35 give 25 m, 25 % and, at 10 coins a metre, 250
  // coins. Behind the start counts as 0, and past the finish as the full 100 m.
  currentDistance_ = Clamp(at.x - startPointX, 0, totalDistance_);
  progressPercentage_ = Clamp(currentDistance_ / totalDistance_ * 100, 0, 100);
  SaveBest();
  if (useAccumulationSystem && !isGivingMoney_) Accumulate(at);
  ShowProgress();
}

void PlayerProgressionTracker::SaveBest() const {
  // Writes and flushes only for a new best, so standing still or walking back costs a read but no
  // write.
  if (GetMaxDistancePercentage() >= progressPercentage_) return;
  Preferences::SetFloat(kBestKey, progressPercentage_);
  Preferences::Flush();
}

void PlayerProgressionTracker::Accumulate(Vec3 at) {
  // The fall is tested before the start line, so a player who drops below the limit behind the
  // start still keeps the money.
  if (at.y < minYPosition) {
    // Fallen: what was earned stays on show until it is collected.
    if (accumulatedMoney_ > 0) ShowMoney();
  } else if (at.x < startPointX) {
    ClearMoney();
    if (accumulatedMoneyText) accumulatedMoneyText->object().SetActive(false);
  } else {
    // Walking back never takes money away.
    accumulatedMoney_ = std::max(accumulatedMoney_, currentDistance_ * moneyPerMeter);
    if (accumulatedMoney_ > lastAccumulatedMoney_) {
      ShowMoney();
      // The distance is taken from the previous measurement, in all three axes, so `lastPosition_`
      // has to be updated at the end whichever branch ran.
      if (Length(at - lastPosition_) > movementThreshold) {
        // A running pulse is left to finish: at the defaults it lasts 0.3 s, about three
        // measurements. The sound has no such guard and plays at each gain.
        if (usePulseEffect && !pulse_.IsRunning() && accumulatedMoneyText) pulse_ = StartRoutine(Pulse());
        if (useSound && audioSource && moneyIncrementSound) audioSource->PlayOnce(moneyIncrementSound);
      }
    }
    lastAccumulatedMoney_ = accumulatedMoney_;
  }
  lastPosition_ = at;
}

void PlayerProgressionTracker::ShowMoney() {
  if (accumulatedMoneyText) accumulatedMoneyText->object().SetActive(true);
  // Compares with the number on show, not with the last measurement, so small gains add up: two of
  // 0.06 make 0.12 and rebuild the text.
  if (std::abs(accumulatedMoney_ - shownMoney_) <= kShownStep) return;
  shownMoney_ = accumulatedMoney_;
  const std::string text = fmt::format("+{}", RoundToInt(accumulatedMoney_));
  for (const auto& label : {accumulatedMoneyText, accumulatedMoneyText2, accumulatedMoneyText3}) Write(label, text);
}

void PlayerProgressionTracker::ClearMoney() {
  accumulatedMoney_ = lastAccumulatedMoney_ = 0;
  // The amount is never negative, so -1 is always more than a step away and the next `ShowMoney`
  // writes even a 0.
  shownMoney_ = -1;
  for (const auto& label : {accumulatedMoneyText, accumulatedMoneyText2, accumulatedMoneyText3}) Write(label, "");
}

void PlayerProgressionTracker::ShowProgress() {
  // The percentage and the metres are checked apart because they move at different rates: on a
  // 1000 m course 0.1 % is a whole metre, while the distance text changes every 0.1 m.
  if (std::abs(progressPercentage_ - shownPercentage_) > kShownStep) {
    shownPercentage_ = progressPercentage_;
    Write(progressText, fmt::format("{}%", RoundToInt(progressPercentage_)));
    if (progressBar) progressBar->SetValue(progressPercentage_ / 100);
  }
  if (std::abs(currentDistance_ - shownDistance_) > kShownStep) {
    shownDistance_ = currentDistance_;
    Write(distanceText, fmt::format("{}m / {}m", FixedText(currentDistance_, 1), FixedText(totalDistance_, 1)));
  }
}

Routine PlayerProgressionTracker::Pulse() {
  // Through the type's size, which nothing else on a label animates.
  Label& label = *accumulatedMoneyText;
  const TextStyle rest = labelStyle_;
  const float half = pulseDuration / 2;
  for (float elapsed = 0; elapsed < pulseDuration; elapsed += Time::Delta()) {
    const float grown = Lerp(1.0f, pulseScale, elapsed < half ? elapsed / half : 2 - elapsed / half);
    // Each frame scales a fresh copy of the resting style; scaling the current one would compound
    // the growth.
    TextStyle style = rest;
    style.size *= grown;
    style.minSize *= grown;
    label.SetStyle(style);
    co_await NextFrame();
  }
  // The last frame seldom lands exactly on a factor of 1, so the resting style is put back
  // explicitly.
  label.SetStyle(rest);
}

void PlayerProgressionTracker::Pay(int times) {
  isGivingMoney_ = true;
  // Must come before `ClearMoney`, which zeroes the amount. Rounding follows the multiplication:
  // 12.34 paid twice is 24.68 and gives 25 coins, not 24.
  AddReward(RoundToInt(static_cast<float>(times) * accumulatedMoney_));
  SaveBest();
  ClearMoney();
  if (times == 2 && accumulatedMoneyText) accumulatedMoneyText->object().SetActive(false);
  isGivingMoney_ = false;
}

void PlayerProgressionTracker::AddReward(int coins) {
  if (moneyManager) moneyManager->AddCurrency(coins);
}

void PlayerProgressionTracker::ResetProgress() {
  currentDistance_ = progressPercentage_ = 0;
  ClearMoney();
  if (accumulatedMoneyText) accumulatedMoneyText->object().SetActive(false);
  // Neither number can be below 0, so the next measurement rewrites both texts even if the player
  // stands at the start.
  shownPercentage_ = shownDistance_ = -1;
  Write(progressText, "");
  Write(distanceText, "");
  Preferences::Delete(kBestKey);
  Preferences::Delete(kProgressKey);
  Preferences::Flush();
}

void PlayerProgressionTracker::SetStartPoint(float x) {
  startPointX = x;
  // Recomputed at once, so that the next `Track` divides by the length between the present lines.
  totalDistance_ = std::abs(endPointX - startPointX);
}

void PlayerProgressionTracker::SetEndPoint(float x) {
  endPointX = x;
  totalDistance_ = std::abs(endPointX - startPointX);
}

float PlayerProgressionTracker::GetMaxDistancePercentage() { return StoredPercent(kBestKey); }

}  // namespace tumble::course
