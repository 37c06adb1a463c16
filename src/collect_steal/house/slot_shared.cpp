/*
 * Works out what a slot earns, costs and pays, moves coins between slot and wallet, and fills in
 * the slot's panel. Economy holds the contents and passes its own fields to the free functions.
 * Each frame Earn advances the clock, and a full second puts income into the waiting coins up to
 * the cap. Nothing here saves, and a purchase or sale does not redraw the panel; the calling slot
 * does both afterwards.
 */
#include "collect_steal/house/slot_shared.h"

#include <cmath>
#include <limits>

#include "collect_steal/coins.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/short_number.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/wallet/money_manager.h"

namespace tumble::collect_steal::slot {
namespace {

constexpr int kPictureRetries = 3;
constexpr int kFramesBetweenRetries = 60;

}  // namespace

float Economy::CurrentIncomePerSecond() const {
  return HasBrainrot() ? IncomePerSecond(_saveManager.Get(), baseIncomePerSecond, incomeMultiplier) : 0;
}

float Economy::CurrentUpgradePrice() const {
  return UpgradePrice(baseUpgradePrice, upgradePriceMultiplier, currentLevel);
}

// At the cap the clock still runs but the result is false, so nothing is redrawn. With 10 coins a
// second and 5 minutes the cap is 3000: 2995 becomes 3000, then nothing is added.
bool Economy::Earn() {
  return SecondPassed(incomeTimer) && AddIncome(accumulatedMoney, CurrentIncomePerSecond(), MaxAccumulatedMoney());
}

void Economy::Empty() {
  installedBrainrotId.clear();
  installedImageKey.clear();
  installedRarity = BrainrotRarity::Common;
  baseIncomePerSecond = 0;
  currentLevel = 1;
  accumulatedMoney = 0;
  incomeMultiplier = 1;
}

bool Economy::BuyLevel(shell::MoneyManager* wallet) {
  if (!HasBrainrot() || !wallet || !PayForUpgrade(*wallet, CurrentUpgradePrice())) return false;
  currentLevel = SaturatedSum(currentLevel, 1);
  // Keeps step with LevelMultiplier, which recomputes it on loading: at 1.5 a level, levels 1, 2
  // and 3 give 1, 1.5 and 2.25.
  incomeMultiplier *= incomeMultiplierPerLevel;
  return true;
}

// Both amounts come from the contents, so the caller may empty the slot only after this returns.
bool Economy::Sell(shell::MoneyManager* wallet) {
  if (!HasBrainrot() || !wallet) return false;
  PaySale(*wallet, SellPrice(), accumulatedMoney);
  return true;
}

void AddSoundWhenUnset(Component& owner, Ref<AudioSource>& source) {
  if (source) return;
  source = owner.object().Add<AudioSource>();
  source->positional = true;
}

void Play(const Ref<AudioSource>& source, const Ref<AudioClip>& clip) {
  if (clip && source) source->PlayOnce(clip);
}

float LevelMultiplier(float perLevel, int level) { return std::pow(perLevel, static_cast<float>(level - 1)); }

float UpgradePrice(float basePrice, float priceMultiplier, int level) {
  return basePrice * LevelMultiplier(priceMultiplier, level);
}

int MostLevel(float basePrice, float priceMultiplier) {
  int level = 1;
  // The level limit ends the loop when a multiplier of 1 or less keeps the price payable for good.
  // At 100 coins and 1.8, level 29 costs about 1.4 billion and level 30 about 2.5 billion, more
  // than an int holds, so the result is 30 unless the limit is lower.
  while (level < SaveManagerEscape::kMostSlotLevel &&
         CanPay(UpgradePrice(basePrice, priceMultiplier, level), std::numeric_limits<int>::max())) {
    ++level;
  }
  return level;
}

float IncomePerSecond(SaveManagerEscape* store, float baseIncome, float incomeMultiplier) {
  const float rebirth = store ? store->LoadRebirthMultiplier() : 1;
  return rebirth * baseIncome * incomeMultiplier;
}

bool SecondPassed(float& timer) {
  timer += Time::Delta();
  if (timer < 1) return false;
  timer = 0;
  return true;
}

bool AddIncome(float& accumulated, float income, float cap) {
  if (accumulated >= cap) return false;
  accumulated = std::min(accumulated + income, cap);
  return true;
}

bool PayOut(shell::MoneyManager* wallet, float& accumulated) {
  if (accumulated <= 0 || !wallet) return false;
  wallet->AddCurrency(RoundToInt(accumulated));  // saturates, as the wallet's sum does
  accumulated = 0;
  return true;
}

bool PayForUpgrade(shell::MoneyManager& wallet, float price) {
  // The balance is compared with the same whole number that is then taken, and a price out of
  // range never reaches the wallet.
  const std::optional<int> coins = PriceInCoins(price);
  if (!coins || wallet.Bucks < *coins) return false;
  wallet.RemoveCurrency(*coins);
  return true;
}

void PaySale(shell::MoneyManager& wallet, float salePrice, float accumulated) {
  // Each amount is rounded on its own: 10.4 and 10.4 pay 20, not 21.
  wallet.AddCurrency(RoundToInt(salePrice));
  if (accumulated > 0) wallet.AddCurrency(RoundToInt(accumulated));
}

// The callback holds image and installedKey by reference, so both must live as long as the owner;
// a local or a temporary would dangle.
void LoadPicture(const Component& owner, const Ref<Image>& image, const std::string& installedKey) {
  if (!image || installedKey.empty() || !BrainrotAssetManager::Instance) return;
  const std::string key = installedKey;
  BrainrotAssetManager::Instance->LoadBrainrotSprite(
      key, WhileAlive(owner, [&image, key, &installedKey](std::optional<Sprite> sprite) {
        // A late picture of what stood here before is not this one's.
        if (sprite && image && key == installedKey) image->SetSprite(*sprite);
      }));
}

bool RetryPictureNow(const Ref<Image>& image, const std::string& key, int& retries) {
  if (!image || key.empty() || image->sprite().texture || retries >= kPictureRetries ||
      Time::Frame() % kFramesBetweenRetries != 0)
    return false;
  ++retries;
  return true;
}

void ShowRarity(const std::vector<Ref<Object>>& indicators, bool full, BrainrotRarity rarity) {
  for (size_t i = 0; i < indicators.size(); ++i) {
    // The position in the list is the rarity's number, so an unset entry must keep its place.
    if (indicators[i]) indicators[i]->SetActive(full && static_cast<int>(i) == static_cast<int>(rarity));
  }
}

void WriteLevelAndPrices(const Ref<Label>& currentLevel, const Ref<Label>& nextLevel, const Ref<Label>& upgradePrice,
                         const Ref<Label>& sellPrice, int level, float upgradeCoins, float saleCoins) {
  if (currentLevel) currentLevel->SetText(std::to_string(level));
  if (nextLevel) nextLevel->SetText(std::to_string(SaturatedSum(level, 1)));
  if (upgradePrice) upgradePrice->SetText("$" + ShortNumber(upgradeCoins));
  if (sellPrice) sellPrice->SetText("$" + ShortNumber(saleCoins));
}

void RefreshMoneyText(const Ref<Label>& text, float money, float& lastShown) {
  if (!text) return;
  const float larger = std::max(std::abs(money), std::abs(lastShown));
  // The tolerance grows with the sum: at 5,000,000 a change below 5 is not written. The tiny floor
  // keeps it above zero, or 0 against 0 would count as a change and rewrite the text each time.
  const float tolerance = std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(money - lastShown) < tolerance) return;
  text->SetText("$" + ShortNumber(money));
  lastShown = money;
}

// An interval of 0 or less means every frame and never divides by zero.
bool PanelDue(bool enabled, int interval) { return enabled && Time::Frame() % std::max(interval, 1) == 0; }

void OrderPanel(const Camera& camera, std::initializer_list<Ref<Button>> faceCamera, const Ref<Canvas>& canvas,
                const Ref<Image>& picture, const Ref<Button>& neighbour) {
  const Quat facing = camera.transform().rotation();
  for (const Ref<Button>& each : faceCamera) {
    if (each && each->object().IsActive()) each->transform().SetRotation(facing);
  }
  if (!picture || !neighbour || !canvas) return;
  Object& drawn = picture->object();
  if (drawn.parent() != neighbour->object().parent()) return;
  const Vec3 eye = camera.transform().position();
  const bool pictureFarther =
      Distance(eye, drawn.transform().position()) > Distance(eye, neighbour->transform().position());
  // Later siblings are drawn over earlier ones, so a farther picture goes first and a nearer one,
  // or one at equal distance, last.
  drawn.SetSiblingIndex(pictureFarther ? 0 : static_cast<int>(drawn.parent()->children().size()) - 1);
}

}  // namespace tumble::collect_steal::slot
