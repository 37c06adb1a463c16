#pragma once

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class Image;
class Label;
}  // namespace tumble

namespace tumble::shell {
class MoneyManager;
}

namespace tumble::collect_steal {
class SaveManagerEscape;
}

/// What the player's slots and the bots' slots have in common: how a collectible earns, what it costs to upgrade and
/// pays to sell, and how a slot's panel shows it. Each slot keeps its own fields and calls these with them.
namespace tumble::collect_steal::slot {

/// The settings and the contents that both kinds of slot have, and what follows from them: its income, its cap, its
/// prices. A slot is a `Component` and this, so the fields keep their names for whoever reads them.
class Economy {
 public:
  float maxAccumulationMinutes = 5;  ///< Of income.
  float incomeMultiplierPerLevel = 1.5f;
  float baseUpgradePrice = 100;  ///< Coins, at level 1.
  float upgradePriceMultiplier = 1.8f;
  float sellMinutesMultiplier = 5;  ///< Minutes of income that a sale pays.

  std::string installedBrainrotId;  ///< Empty for an empty slot.
  BrainrotRarity installedRarity = BrainrotRarity::Common;
  std::string installedImageKey;
  float baseIncomePerSecond = 0;  ///< Coins a second at level 1.
  int currentLevel = 1;
  float accumulatedMoney = 0;  ///< Coins waiting.
  float incomeMultiplier = 1;  ///< Of the level.
  float incomeTimer = 0;       ///< Seconds since the last income.

  bool HasBrainrot() const { return !installedBrainrotId.empty(); }
  /// With the rebirth multiplier from the store at every evaluation, so a rebirth changes it at once.
  float CurrentIncomePerSecond() const;
  float MaxAccumulatedMoney() const { return CurrentIncomePerSecond() * maxAccumulationMinutes * 60; }
  float CurrentUpgradePrice() const;
  float SellPrice() const { return sellMinutesMultiplier * 60 * CurrentIncomePerSecond(); }
  std::tuple<std::string, BrainrotRarity, std::string> GetInstalledBrainrotData() const {
    return {installedBrainrotId, installedRarity, installedImageKey};
  }

 protected:
  /// Runs the income clock by a frame and adds a whole second's income, up to the cap. True when the coins grew.
  bool Earn();
  /// Empties the contents; the picture and the panel are the slot's own.
  void Empty();
  /// Pays the next level's price from `wallet` and takes the level. False when the slot is empty, there is no wallet
  /// or the price cannot be paid.
  bool BuyLevel(shell::MoneyManager* wallet);
  /// Pays a sale and the waiting coins into `wallet`; the slot then empties itself. False when it is empty or there
  /// is no wallet.
  bool Sell(shell::MoneyManager* wallet);

  Ref<SaveManagerEscape> _saveManager;  ///< Taken once, when the slot is created.
};

/// Shows or hides the object of a part of the panel, when it is set.
void Show(const auto& part, bool shown) {
  if (part) part->object().SetActive(shown);
}
/// Gives the slot a positional sound source when it has none.
void AddSoundWhenUnset(Component& owner, Ref<AudioSource>& source);
/// Plays `clip` once through `source`, when both are set.
void Play(const Ref<AudioSource>& source, const Ref<AudioClip>& clip);

/// The income multiplier of a level: `perLevel` once for each level above the first.
float LevelMultiplier(float perLevel, int level);
/// Coins from `level` to the next.
float UpgradePrice(float basePrice, float priceMultiplier, int level);
/// The highest level that any balance can have paid its way up to; a stored level above it is damage.
int MostLevel(float basePrice, float priceMultiplier);
/// Coins a second, with the rebirth multiplier that `store` holds now (1 without a store).
float IncomePerSecond(SaveManagerEscape* store, float baseIncome, float incomeMultiplier);

/// Runs the income clock by a frame: true once a whole second has passed, and the clock starts again (the remainder
/// is dropped).
bool SecondPassed(float& timer);
/// A second's `income` into the waiting coins, up to `cap`. True when they grew.
bool AddIncome(float& accumulated, float income, float cap);

/// Pays the waiting coins into the wallet and empties them. False when there is nothing to pay or no wallet.
bool PayOut(shell::MoneyManager* wallet, float& accumulated);
/// Takes an upgrade's price from the wallet. False when the price is out of range or cannot be afforded.
bool PayForUpgrade(shell::MoneyManager& wallet, float price);
/// Pays a sale, and the coins that were waiting, into the wallet.
void PaySale(shell::MoneyManager& wallet, float salePrice, float accumulated);

/// Asks for the picture that `installedKey` names, and shows it in `image` unless the slot holds another by the time
/// it comes. Both are the owner's own fields, read again when the picture arrives.
void LoadPicture(const Component& owner, const Ref<Image>& image, const std::string& installedKey);
/// Whether a picture that has not come yet is due for another try this frame; counts the try.
bool RetryPictureNow(const Ref<Image>& image, const std::string& key, int& retries);

/// Shows the indicator of the slot's rarity alone, or none when it is empty.
void ShowRarity(const std::vector<Ref<Object>>& indicators, bool full, BrainrotRarity rarity);
/// The level and the next, an upgrade's price and a sale's.
void WriteLevelAndPrices(const Ref<Label>& currentLevel, const Ref<Label>& nextLevel, const Ref<Label>& upgradePrice,
                         const Ref<Label>& sellPrice, int level, float upgradeCoins, float saleCoins);
/// Writes the waiting coins when they differ from those last shown, which it then remembers.
void RefreshMoneyText(const Ref<Label>& text, float money, float& lastShown);

/// Whether the panel is due to be turned and ordered on this frame.
bool PanelDue(bool enabled, int interval);
/// Turns the shown buttons of `faceCamera` to the camera's rotation and, on a slot with a canvas, draws the picture
/// over `neighbour` when it is the nearer of the two (they must share a parent).
void OrderPanel(const Camera& camera, std::initializer_list<Ref<Button>> faceCamera, const Ref<Canvas>& canvas,
                const Ref<Image>& picture, const Ref<Button>& neighbour);

}  // namespace tumble::collect_steal::slot
