#pragma once

#include <array>

#include "platform/scene/object.h"

namespace tumble {
class Button;
}

namespace tumble::plane_build {

class Build_Manager;
class InventoryManager;
class MoneyManagerBP;
class SaveManager;

/// Four slots in which the player keeps planes besides the autosaved one. Saving a plane clears the platform so that
/// another can be built; loading one replaces the plane and the stock. Slot 0 is open, 1 and 2 are bought with
/// coins, and 3 in the store.
class SaveSlotManager : public Component {
 public:
  static constexpr int kSlots = 4;

  std::array<bool, kSlots> slotsUnlocked{true, false, false, false};
  Ref<Object> saveSlotsUI;
  Ref<Build_Manager> buildManager;
  Ref<InventoryManager> inventoryManager;
  Ref<MoneyManagerBP> moneyManager;
  Ref<SaveManager> saveManager;                    ///< Its loading flag also holds the slots back.
  std::array<Ref<Button>, kSlots - 1> buyButtons;  ///< For slots 1 to 3.
  std::array<Ref<Button>, kSlots> saveButtons, loadButtons, saveButtonsfin;
  std::array<Ref<Object>, kSlots> ApplUi;  ///< Each asks whether an empty plane is to be saved.

  void ShowSaveSlotsUI();
  void HideSaveSlotsUI();
  void UpdateSlotUI();
  void BuySlot(int slotIndex);
  /// Asks first when the plane has no part.
  void SaveToSlotUI(int slotIndex);
  void SaveToSlotUIFinsh(int slotIndex);
  /// The same without clearing the plane. Nothing calls it.
  void SaveToSlot(int slotIndex);
  void LoadFromSlot(int slotIndex);
  void LoadFromSlotPublic(int slotIndex) { LoadFromSlot(slotIndex); }
  void SelectSlot(int /*slotIndex*/) {}

 private:
  void OnStart() override;

  bool IsOpen(int slotIndex) const { return slotIndex >= 0 && slotIndex < kSlots && slotsUnlocked[slotIndex]; }
  bool IsBusy() const;
  void Store(int slotIndex);
  void StoreAndClear(int slotIndex);
};

}  // namespace tumble::plane_build
