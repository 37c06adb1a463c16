/*
 * Keeps planes with their stock in the preferences, one key per slot, and brings them back. The
 * save buttons write the record and then clear the platform; a load reads the record first,
 * empties the grid and the stock, and hands the parts to the spawner that the autosave uses. Saves
 * and loads are refused while the save manager is loading, and a slot load raises that same flag
 * until its last part is back. Which slots are open is stored apart from the planes, as a
 * comma-separated list.
 */
#include "plane_build/saving/save_slots.h"

#include <fmt/format.h>

#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/inventory.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_build/saving/save_manager.h"
#include "plane_flight/flight_controller.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "services/analytics.h"

namespace tumble::plane_build {

namespace {

constexpr std::string_view kUnlockedKey = "SaveSlotsUnlocked";

std::string SlotKey(int slotIndex) { return fmt::format("SaveSlot_{}", slotIndex); }

}  // namespace

void SaveSlotManager::OnStart() {
  const std::string flags = Preferences::GetString(kUnlockedKey, "1,0,0,0");
  const auto pieces = Split(flags, ',');
  // Only an exact "1" opens a slot, and a short list leaves the rest closed: "1,1" opens slots 0
  // and 1.
  for (int i = 0; i < kSlots; ++i) slotsUnlocked[i] = i < static_cast<int>(pieces.size()) && pieces[i] == "1";
  slotsUnlocked[0] = true;
  // The array starts at slot 1, so the button at index 0 buys slot 1. The button for slot 3 is not
  // bound here, as that slot is not sold for coins.
  for (int i = 1; i <= 2; ++i) {
    if (buyButtons[i - 1]) buyButtons[i - 1]->Bind(*this, &SaveSlotManager::BuySlot, i);
  }
  for (int i = 0; i < kSlots; ++i) {
    if (saveButtons[i]) saveButtons[i]->Bind(*this, &SaveSlotManager::SaveToSlotUI, i);
    if (loadButtons[i]) loadButtons[i]->Bind(*this, &SaveSlotManager::LoadFromSlot, i);
    if (saveButtonsfin[i]) saveButtonsfin[i]->Bind(*this, &SaveSlotManager::SaveToSlotUIFinsh, i);
  }
  UpdateSlotUI();
}

void SaveSlotManager::ShowSaveSlotsUI() {
  if (saveSlotsUI) saveSlotsUI->SetActive(true);
  UpdateSlotUI();
}

void SaveSlotManager::HideSaveSlotsUI() {
  if (saveSlotsUI) saveSlotsUI->SetActive(false);
}

void SaveSlotManager::UpdateSlotUI() {
  for (int i = 0; i < kSlots; ++i) {
    if (i >= 1 && buyButtons[i - 1]) buyButtons[i - 1]->object().SetActive(!slotsUnlocked[i]);
    if (saveButtons[i]) saveButtons[i]->object().SetActive(slotsUnlocked[i]);
    // Loading needs an open slot that also holds a record, so the button appears after the first
    // save to it.
    if (loadButtons[i]) loadButtons[i]->object().SetActive(slotsUnlocked[i] && Preferences::Has(SlotKey(i)));
  }
}

void SaveSlotManager::BuySlot(int slotIndex) {
  if (slotIndex < 1 || slotIndex >= kSlots) return moneyManager->ShowNotEnoughMoney();
  // An open slot costs nothing more.
  if (slotsUnlocked[slotIndex]) return;
  // A balance equal to the price is enough: 5000 coins open slot 1, 4999 do not. Slot 3 passes by
  // this block, and no coins are taken for it.
  if (slotIndex < 3) {
    const int price = slotIndex == 1 ? 5000 : 25000;
    if (moneyManager->Bucks < price) return moneyManager->ShowNotEnoughMoney();
    moneyManager->RemoveCurrency(price);
  }
  slotsUnlocked[slotIndex] = true;
  std::string flags;
  // The first flag goes in without a comma because the text is still empty. With slots 0 and 1
  // open the result is "1,1,0,0", the form that `OnStart` splits.
  for (bool open : slotsUnlocked) flags += flags.empty() ? (open ? "1" : "0") : (open ? ",1" : ",0");
  Preferences::SetString(kUnlockedKey, flags);
  Preferences::Flush();
  UpdateSlotUI();
  if (slotIndex == 3) services::analytics::Purchased("qor_saveslot");
}

bool SaveSlotManager::IsBusy() const { return saveManager && saveManager->isLoading; }

void SaveSlotManager::Store(int slotIndex) {
  // The shop's members stay empty, and `LoadFromSlot` leaves the shop as it is.
  SaveData record;
  record.items = SaveManager::ItemsOf(*inventoryManager);
  record.parts = SaveManager::PartsOf(*buildManager);
  Preferences::SetString(SlotKey(slotIndex), record.ToJson());
  Preferences::Flush();
  UpdateSlotUI();
}

void SaveSlotManager::StoreAndClear(int slotIndex) {
  // The order matters: the record is collected from the standing parts, and after the deletion
  // there would be none.
  Store(slotIndex);
  buildManager->DeleteAllItems();
}

void SaveSlotManager::SaveToSlot(int slotIndex) {
  if (IsOpen(slotIndex) && !IsBusy()) Store(slotIndex);
}

void SaveSlotManager::SaveToSlotUI(int slotIndex) {
  if (!IsOpen(slotIndex) || IsBusy()) return;
  // The camera that rides on the plane is no part of it.
  if (SaveManager::PartsOf(*buildManager).empty()) {
    if (ApplUi[slotIndex]) ApplUi[slotIndex]->SetActive(true);
    return;
  }
  StoreAndClear(slotIndex);
}

void SaveSlotManager::SaveToSlotUIFinsh(int slotIndex) {
  if (IsOpen(slotIndex) && !IsBusy()) StoreAndClear(slotIndex);
}

void SaveSlotManager::LoadFromSlot(int slotIndex) {
  if (!IsOpen(slotIndex) || !Preferences::Has(SlotKey(slotIndex)) || IsBusy()) return;
  Build_Manager& builder = *buildManager;
  // Read it before anything goes: a slot that cannot be read must cost nothing.
  const std::optional<SaveData> record = SaveManager::ReadRecord(SlotKey(slotIndex), builder);
  if (!record) return;

  Ref<PlaneMeshCombiner> batcher = builder.meshCombiner;
  if (!batcher) {
    // The flight controller is the second source for the combiner, and it is searched for even
    // when inactive.
    const auto flight = Scene::Active().Find<plane_flight::FlightController>(Search::IncludeInactive);
    if (flight) batcher = flight->meshCombiner;
  }
  // Done while the old parts still exist, since their renderers go with them in the deletion
  // below.
  if (batcher) batcher->RestoreAllOriginalRenderers();
  builder.suppressSaveOnce = true;
  builder.DeleteAllItems();
  builder.ClearGrid();
  inventoryManager->ClearInventory();
  for (const InventoryItem& item : record->items) inventoryManager->SetItemCount(item.itemType, item.count);
  if (builder.gridAuthoring) builder.AssignSpawnZoneRuntime(builder.gridAuthoring);
  if (builder.planeParent) SaveManager::HoldOnPlatform(builder, *builder.planeParent);
  // Raised only now that the old plane is gone, and lowered by the callback below. In between,
  // autosaves and the other slot actions wait, so none of them can record the unfinished plane.
  if (saveManager) saveManager->isLoading = true;
  StartRoutine(SaveManager::SpawnPartsGradually(buildManager, record->parts,
                                                "[SaveSlotManager] MeshCombiner не найден, объединение мешей пропущено",
                                                [manager = saveManager] {
                                                  if (manager) manager->isLoading = false;
                                                }));
  inventoryManager->TriggerInventoryChanged();
}

}  // namespace tumble::plane_build
