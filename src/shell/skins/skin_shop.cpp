/*
 * Previews skins and accessories in the menu, sells them and saves the finished look on closing.
 * Every change of skin goes through ShowSkin, which refreshes the buttons and blocks and then
 * starts dressing afresh from preferences. An accessory is picked with Show3d and priced with
 * Price, in that order, and PurchaseAccessory relies on the number and price they left. Skins and
 * accessories can be tried on without owning them, but closing keeps only what is owned.
 */
#include "shell/skins/skin_shop.h"

#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "shell/skins/accessories.h"
#include "shell/skins/map_skins.h"
#include "shell/wallet/money_manager.h"

namespace tumble::shell {
namespace {

bool OwnsAccessory(int number) { return Preferences::GetInt(AccessoryKey(number)) == 1; }

bool IsSaved(int number) { return OwnsAccessory(number) && Preferences::GetInt(WornAccessoryKey(number)) == 1; }

// Empty entries are skipped but still counted, so a position in the list remains the skin or
// accessory number.
void ShowWhere(const std::vector<Ref<Object>>& objects, const std::function<bool(int)>& shown) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (objects[i]) objects[i]->SetActive(shown(i));
  }
}

void SetIfMissing(const std::string& key, int value) {
  if (!Preferences::Has(key)) Preferences::SetInt(key, value);
}

}  // namespace

void SkinsManager::OnStart() {
  Require(moneyManager, "moneyManager");
  if (!Require(!skins.empty() && skinPrices.size() == skins.size(), "skins, each with a price")) return;

  // Together with the check above, this guarantees that OwnedSkins has at least one entry, so
  // front() and back() can be used on it.
  Preferences::SetInt(SkinKey(0), 1);
  const int saved = Preferences::GetInt(kLastSkinKey);
  // A saved skin that is not owned gives way to the highest owned one. The pick comes before skin
  // 1 is granted below, so a grant made in this start does not affect it.
  const int first = OwnsSkin(saved) ? saved : OwnedSkins().back();
  // Written only when the key is absent, so a value from an earlier purchase or gift is kept.
  SetIfMissing(SkinKey(1), 1);
  SetIfMissing(SkinKey(2), 0);
  ShowSkin(first);
  UpdateLocks();
}

bool SkinsManager::OwnsSkin(int index) const {
  return index >= 0 && index < std::ssize(skins) && (index == 0 || Preferences::GetInt(SkinKey(index)) == 1);
}

std::vector<int> SkinsManager::OwnedSkins() const {
  std::vector<int> owned;
  for (int index = 0; index < std::ssize(skins); ++index) {
    if (OwnsSkin(index)) owned.push_back(index);
  }
  return owned;
}

bool SkinsManager::IsBlocked(int accessory) const {
  // The first entry for the shown skin decides; a skin without an entry blocks nothing.
  const auto data = std::ranges::find(skinBlockDataArray, currentSkinIndex_, &SkinBlockData::skinIndex);
  return data != skinBlockDataArray.end() && std::ranges::count(data->blockedAccessoryIndices, accessory) > 0;
}

Ref<AccessoriesSkin> SkinsManager::Outfit() const {
  return skins.at(currentSkinIndex_)->GetBelow<AccessoriesSkin>(Search::IncludeInactive);
}

void SkinsManager::Step(int by) {
  const auto count = static_cast<int>(skins.size());
  // Adding count keeps the remainder from going negative: with 5 skins, a step of -1 from 0 gives
  // (0 + 5 - 1) % 5 = 4. This holds for steps back of up to count.
  ShowSkin((currentSkinIndex_ + count + by) % count);
}

void SkinsManager::ShowSkin(int index) {
  if (index < 0 || index >= std::ssize(skins)) return;
  currentSkinIndex_ = index;
  ShowWhere(skins, [index](int skin) { return skin == index; });
  UpdateBuyButtonForSkin();
  UpdateBlocked();
  // What was being tried on stays behind on the other skin.
  diactivatebuybtn();
  // The previous routine may still be waiting for its skin. Stopping it leaves a single one
  // running, and SaveCustomizationOnClose asks that handle whether dressing has finished.
  dressing_.Stop();
  dressing_ = StartRoutine(DressWhenReady());
  onSkinShown.Raise(index);
}

Routine SkinsManager::DressWhenReady() {
  // A skin shown for the first time has yet to start, which hides all its accessories.
  co_await Until([this] { return !Outfit() || Outfit()->IsReady(); });
  DisableAllAccessoriesOnCurrentSkin();
  for (const AccessoryRange& range : accessoryRanges) {
    // Runs from the top down and stops at the first match, so a range yields at most one
    // accessory: with 3 and 7 saved in a range of 0 to 15, 7 is chosen.
    for (int number = range.endIndex; number >= range.startIndex; --number) {
      if (!IsSaved(number) || IsBlocked(number)) continue;
      Toggle(number, range);
      break;
    }
  }
}

void SkinsManager::UpdateBlocked() {
  ShowWhere(locks2, [this](int number) { return IsBlocked(number); });
  for (int number = 0; number < std::ssize(accessoryButtons); ++number) {
    if (accessoryButtons[number]) accessoryButtons[number]->SetInteractable(!IsBlocked(number));
  }
}

void SkinsManager::PurchaseCurrentSkin() {
  if (OwnsSkin(currentSkinIndex_)) return;
  if (moneyManager->Purchase(skinPrices[currentSkinIndex_], SkinKey(currentSkinIndex_))) UpdateBuyButtonForSkin();
}

void SkinsManager::Show3d(int id) {
  // Kept for Price and PurchaseAccessory, which are not given a number of their own.
  id_ = id;
  for (const AccessoryRange& range : accessoryRanges) Toggle(id, range);
}

void SkinsManager::Price(int price) {
  // A price of -1 means there is nothing to sell: the offer is hidden and the previous price_
  // stays.
  if (price == -1) return diactivatebuybtn();
  price_ = price;
  UpdateBuyButtonForAccessory(id_);
}

void SkinsManager::PurchaseAccessory() {
  if (id_ < 0 || id_ >= std::ssize(locks)) return;
  // Ownership is tested first, so an accessory already owned is not charged again. The two calls
  // below run either way: they show the accessory and redraw the offer, which stays up after a
  // refused purchase.
  if (!OwnsAccessory(id_) && moneyManager->Purchase(price_, AccessoryKey(id_))) UpdateLocks();
  Show3d(id_);
  Price(price_);
}

void SkinsManager::ToggleAccessoryInRange(int index, int startIndex, int endIndex) {
  const Ref<AccessoriesSkin> outfit = Outfit();
  if (!outfit || index < startIndex || index > endIndex) return;
  // Clearing the range first leaves at most one of its accessories on: in 25 to 37, picking 30
  // takes off 27. If this skin cannot wear the new one, the range ends up empty.
  outfit->DisableAccessoriesInRange(startIndex, endIndex);
  outfit->EnableAccessory(index);
}

void SkinsManager::TakeOff(const AccessoryRange& range) {
  if (const auto outfit = Outfit()) outfit->DisableAccessoriesInRange(range.startIndex, range.endIndex);
}

void SkinsManager::DisableAllAccessoriesOnCurrentSkin() {
  if (const auto outfit = Outfit()) outfit->DisableAllAccessories();
}

void SkinsManager::ApplySavedAccessoriesToCurrentSkin() {
  if (const auto outfit = Outfit()) outfit->WearSavedAccessories();
}

void SkinsManager::SaveCustomizationOnClose() {
  // A skin that is not dressed yet says nothing of the player's choice.
  if (const auto outfit = Outfit(); outfit && !dressing_.IsRunning()) {
    for (int number = 0; number < std::ssize(outfit->accessories); ++number) {
      const Ref<Object> slot = outfit->accessories[number];
      // What this skin cannot wear stays chosen, for the skins that can.
      if (!slot || IsBlocked(number)) continue;
      // An accessory tried on but not owned is saved as 0, so it is gone at the next dressing.
      Preferences::SetInt(WornAccessoryKey(number), slot->activeSelf() && OwnsAccessory(number));
    }
  }

  const int saved = Preferences::GetInt(kLastSkinKey);
  // Comes after the accessories are saved, because ShowSkin changes the outfit and dresses it from
  // those values. Closing on an unowned skin 4 with an owned skin 2 saved goes back to 2; if the
  // saved one is not owned either, the lowest owned skin is taken.
  ShowSkin(OwnsSkin(currentSkinIndex_) ? currentSkinIndex_ : OwnsSkin(saved) ? saved : OwnedSkins().front());
  Preferences::SetInt(kLastSkinKey, currentSkinIndex_);
  Preferences::Flush();
}

void SkinsManager::UpdateBuyButtonForSkin() {
  // Just the shown skin can offer its buy button, while the locks below mark every skin not yet
  // owned.
  ShowWhere(buyButtons, [this](int skin) { return skin == currentSkinIndex_ && !OwnsSkin(skin); });
  ShowWhere(skinLocks, [this](int skin) { return !OwnsSkin(skin); });
}

void SkinsManager::UpdateBuyButtonForAccessory(int index) {
  if (!accessoryBuyButton || !accessoryPriceText) return;
  // The length of locks serves as the number of accessories here, as in PurchaseAccessory. A
  // number outside it, or an owned accessory, hides the offer.
  if (index < 0 || index >= std::ssize(locks) || OwnsAccessory(index)) return diactivatebuybtn();
  accessoryBuyButton->SetActive(true);
  accessoryPriceText->SetText(std::to_string(price_));
}

void SkinsManager::UpdateLocks() {
  ShowWhere(locks, [](int number) { return Preferences::GetInt(AccessoryKey(number)) == 0; });
}

void SkinsManager::diactivatebuybtn() {
  if (accessoryBuyButton) accessoryBuyButton->SetActive(false);
  if (accessoryPriceText) accessoryPriceText->SetText("");
}

}  // namespace tumble::shell
