#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace tumble {
class Button;
class Label;
}  // namespace tumble

namespace tumble::shell {

class AccessoriesSkin;
class MoneyManager;

/// Accessories of which only one is worn at a time. Both ends count.
struct AccessoryRange {
  std::string categoryName;
  int startIndex = 0;
  int endIndex = 0;
};

struct SkinBlockData {
  int skinIndex = 0;
  std::vector<int> blockedAccessoryIndices;  ///< These cannot be worn on it.
};

/// The menu's customization screen. Anything can be tried on; what is owned is kept when the screen closes.
/// It shares its object with `MenuManager` and the wallet.
class SkinsManager : public Component {
 public:
  // By skin. Missing buttons and badges are skipped.
  std::vector<Ref<Object>> skins;
  std::vector<Ref<Object>> buyButtons;
  std::vector<Ref<Object>> skinLocks;
  std::vector<int> skinPrices;  ///< Coins.

  // By accessory.
  std::vector<Ref<Object>> locks;   ///< Shown while it is not owned.
  std::vector<Ref<Object>> locks2;  ///< Shown while the skin cannot wear it.
  std::vector<Ref<Button>> accessoryButtons;

  std::vector<AccessoryRange> accessoryRanges{
      {"Bags", 0, 15}, {"Jewelry", 16, 24}, {"Hats", 25, 37}, {"Glasses", 38, 45}, {"Masks", 46, 53}};
  std::vector<SkinBlockData> skinBlockDataArray;
  Ref<Object> accessoryBuyButton;
  Ref<Label> accessoryPriceText;
  Ref<MoneyManager> moneyManager;

  Event<int> onSkinShown;

  int currentSkinIndex() const { return currentSkinIndex_; }

  /// Shows that skin, owned or not, in the saved accessories.
  void ShowSkin(int index);
  void NextSkin() { Step(1); }
  void PreviousSkin() { Step(-1); }
  void PurchaseCurrentSkin();

  /// Tries an accessory on in place of the others of its category. `Price` follows it.
  void Show3d(int id);
  /// Offers the accessory last tried on. -1 for one that is not for sale.
  void Price(int price);
  void PurchaseAccessory();

  void ToggleAccessoryInRange(int index, int startIndex, int endIndex);
  void ToggleBag(int index) { Toggle(index, accessoryRanges.at(kBags)); }
  void ToggleJewelry(int index) { Toggle(index, accessoryRanges.at(kJewelry)); }
  void ToggleHat(int index) { Toggle(index, accessoryRanges.at(kHats)); }
  void ToggleGlasses(int index) { Toggle(index, accessoryRanges.at(kGlasses)); }
  void ToggleMask(int index) { Toggle(index, accessoryRanges.at(kMasks)); }
  void DisableBags() { TakeOff(accessoryRanges.at(kBags)); }
  void DisableJewelry() { TakeOff(accessoryRanges.at(kJewelry)); }
  void DisableHats() { TakeOff(accessoryRanges.at(kHats)); }
  void DisableGlasses() { TakeOff(accessoryRanges.at(kGlasses)); }
  void DisableMasks() { TakeOff(accessoryRanges.at(kMasks)); }
  void DisableAllAccessoriesOnCurrentSkin();
  void ApplySavedAccessoriesToCurrentSkin();

  /// Saves the outfit, less whatever is not owned.
  void SaveCustomizationOnClose();

  void UpdateBuyButtonForSkin();
  void UpdateBuyButtonForAccessory(int index);
  void UpdateLocks();
  /// Withdraws the offer of an accessory.
  void diactivatebuybtn();

 private:
  enum Category { kBags, kJewelry, kHats, kGlasses, kMasks };

  void OnStart() override;

  void Step(int by);
  void Toggle(int index, const AccessoryRange& range) {
    ToggleAccessoryInRange(index, range.startIndex, range.endIndex);
  }
  void TakeOff(const AccessoryRange& range);
  Routine DressWhenReady();
  void UpdateBlocked();
  bool OwnsSkin(int index) const;
  std::vector<int> OwnedSkins() const;
  bool IsBlocked(int accessory) const;
  Ref<AccessoriesSkin> Outfit() const;

  int currentSkinIndex_ = 0;
  int id_ = 0;     ///< The accessory last tried on.
  int price_ = 0;  ///< Its price.
  RoutineHandle dressing_;
};

}  // namespace tumble::shell
