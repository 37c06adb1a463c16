/*
 * Counts the parts that the player may still place and shows the counts on the build panel.
 * Changes go into one map by key and raise onInventoryChanged; the panel subscribes to it at its
 * start and redraws all its counters each time. Prizes and purchases are added like any other part
 * and then saved, and a purchase is also reported to analytics.
 */
#include "plane_build/inventory.h"

#include <fmt/format.h>

#include <algorithm>

#include "plane_build/parts.h"
#include "plane_build/saving/save_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "services/analytics.h"

namespace tumble::plane_build {

// Looks the key up without inserting it, so that asking for an unknown part leaves the contents
// and order of GetInventory alone.
int InventoryManager::GetItemCount(std::string_view itemType) const {
  const int* count = inventory_.Find(std::string(itemType));
  return count ? *count : 0;
}

void InventoryManager::AddItem(std::string_view itemType, int amount) {
  int& count = inventory_[std::string(itemType)];
  count = SaturatedSum(count, amount);
  TriggerInventoryChanged();
}

void InventoryManager::GrantItem(std::string_view itemType, int amount) {
  AddItem(itemType, amount);
  if (saveManager) saveManager->Save();
}

void InventoryManager::UseItem(std::string_view itemType) {
  int* count = inventory_.Find(std::string(itemType));
  if (!count || *count <= 0) return;
  --*count;
  TriggerInventoryChanged();
}

void InventoryManager::SetItemCount(std::string_view itemType, int count) {
  inventory_[std::string(itemType)] = count;
  TriggerInventoryChanged();
}

void InventoryManager::ClearInventory() {
  inventory_.Clear();
  TriggerInventoryChanged();
}

void InventoryManager::CheckSeat() {
  if (GetItemCount(parts::kSeat) == 0) AddItem(parts::kSeat, 1);
}

// Writes straight into the map so that listeners hear of the fifteen counts once, not fifteen
// times. Keys outside the table keep their counts. The seat check runs last because it may have to
// lift a starting seat count of 0 to 1, which raises the event again.
void InventoryManager::InitializeStartingInventory() {
  const std::pair<std::string_view, int> starting[] = {
      {parts::kCube, initialCubeCount},
      {parts::kPropeller1, initialPropellerCount},
      {parts::kPropeller2, initialImprovedPropellerCount},
      {parts::kSeat, initialSeatCount},
      {parts::kBenzin1, initialFuelCount},
      {parts::kBenzin2, initialImprovedFuelCount},
      {parts::kTurbo, initialTurbineCount},
      {parts::kKrilo1, initialWingsCount},
      {parts::kKrilo2, initialImprovedWingsCount},
      {parts::kRocket, initialRocketCount},
      {parts::kBenzin3, initialBenzin3Count},
      {parts::kKompensator, initialKompensatorCount},
      {parts::kKil1, initialKil1Count},
      {parts::kKil2, initialKil2Count},
      {parts::kBotSeat, initialBotSeatCount},
  };
  for (const auto& [key, count] : starting) inventory_[std::string(key)] = count;
  TriggerInventoryChanged();
  CheckSeat();
}

void InventoryManager::OnStart() {
  // A returning player; the record replaces these a frame later. A first run is stocked by the autosave.
  if (Preferences::Has("SaveData") || Preferences::GetInt("FirstLaunchDone") == 1) InitializeStartingInventory();
}

// The key must have a row in kStoreParts, since the product id is read from it; the seat and the
// bot seat have none.
void InventoryManager::Grant(std::string_view itemType) {
  GrantItem(itemType, 1);
  services::analytics::Purchased(std::ranges::find(kStoreParts, itemType, &StorePart::itemType)->productId);
}

// These take no argument because kStoreParts holds them as member pointers of one type.
void InventoryManager::AddCube() { Grant(parts::kCube); }
void InventoryManager::AddPropeller() { Grant(parts::kPropeller1); }
void InventoryManager::AddBetterPropeller() { Grant(parts::kPropeller2); }
void InventoryManager::AddFuel() { Grant(parts::kBenzin1); }
void InventoryManager::AddBetterFuel() { Grant(parts::kBenzin2); }
void InventoryManager::AddWing() { Grant(parts::kKrilo1); }
void InventoryManager::AddBetterWing() { Grant(parts::kKrilo2); }
void InventoryManager::AddMissile() { Grant(parts::kRocket); }
void InventoryManager::AddRocketBoostero() { Grant(parts::kTurbo); }
void InventoryManager::AddBarrelFuel() { Grant(parts::kBenzin3); }
void InventoryManager::AddTail() { Grant(parts::kKil1); }
void InventoryManager::AddBetterTail() { Grant(parts::kKil2); }
void InventoryManager::AddBallonDeployer() { Grant(parts::kKompensator); }

void InventoryUI::OnStart() {
  // The panel needs the first draw as well as the subscription: counts set before this point
  // raised their event unheard.
  inventoryManager->onInventoryChanged.Subscribe(*this, &InventoryUI::UpdateUI);
  UpdateUI();
}

void InventoryUI::UpdateUI() {
  const struct {
    std::string_view key;
    const Ref<Label>& text;
    const Ref<Object>& badge;
    bool optional = false;
  } counters[] = {
      {parts::kCube, cubeCountText, cubeCountTextB},
      {parts::kPropeller1, propellerCountText1, propellerCountText1B},
      {parts::kPropeller2, propellerCountText2, propellerCountText2B},
      {parts::kBenzin1, benzText1, benzText1B},
      {parts::kBenzin2, benzText2, benzText2B},
      {parts::kKrilo1, kriloText1, kriloText1B},
      {parts::kKrilo2, kriloText2, kriloText2B},
      {parts::kRocket, rocketText, rocketTextB},
      {parts::kSeat, SitText, SitTextB},
      {parts::kTurbo, turboText, turboTextB},
      {parts::kBenzin3, benzText3, benzText3B, true},
      {parts::kKompensator, kompText, kompTextB, true},
      {parts::kKil1, kilText1, kilText1B, true},
      {parts::kKil2, kilText2, kilText2B, true},
  };
  for (const auto& counter : counters) {
    const int count = inventoryManager->GetItemCount(counter.key);
    // An optional counter may lack its text, the others must have theirs, and the badge is needed
    // in both cases. A count of zero shows as x0 with the badge off.
    if (counter.text || !counter.optional) counter.text->SetText(fmt::format("x{}", count));
    counter.badge->SetActive(count != 0);
  }
}

}  // namespace tumble::plane_build
