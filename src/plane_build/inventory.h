#pragma once

#include <array>
#include <string>
#include <string_view>

#include "plane_build/parts.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/object.h"

namespace tumble {
class Label;
}

namespace tumble::plane_build {

class SaveManager;

/// How many parts of each kind the player may still place. It lives in memory, and is kept only in the plane's record
/// and in the save slots.
class InventoryManager : public Component {
 public:
  using Counts = OrderedMap<std::string, int>;

  /// Raised after every change.
  Event<> onInventoryChanged;
  Ref<SaveManager> saveManager;  ///< Optional: what is granted is saved at once, so that leaving cannot lose it.

  // The starting stock, one for each key.
  int initialCubeCount = 0;
  int initialPropellerCount = 0;
  int initialImprovedPropellerCount = 0;
  int initialSeatCount = 0;
  int initialFuelCount = 0;
  int initialImprovedFuelCount = 0;
  int initialTurbineCount = 0;
  int initialWingsCount = 0;
  int initialImprovedWingsCount = 0;
  int initialRocketCount = 0;
  int initialBenzin3Count = 0;
  int initialKompensatorCount = 0;
  int initialKil1Count = 0;
  int initialKil2Count = 0;
  int initialBotSeatCount = 0;

  /// 0 for a key that it has never held.
  int GetItemCount(std::string_view itemType) const;
  bool CanSpawn(std::string_view itemType) const { return GetItemCount(itemType) > 0; }
  void AddItem(std::string_view itemType, int amount);
  /// The same for a prize or a purchase, saved at once.
  void GrantItem(std::string_view itemType, int amount);
  /// Nothing, not even the event, when there is none.
  void UseItem(std::string_view itemType);
  void ReturnItem(std::string_view itemType) { AddItem(itemType, 1); }
  void SetItemCount(std::string_view itemType, int count);
  void ClearInventory();
  /// In the order in which the keys first came.
  Counts GetInventory() const { return inventory_; }
  void TriggerInventoryChanged() { onInventoryChanged.Raise(); }
  /// A seat when there is none: the plane always has one, on it or in stock.
  void CheckSeat();
  void InitializeStartingInventory();

  // Store purchases; a rewarded ad grants the three marked.
  void AddCube();  ///< Rewarded.
  void AddPropeller();
  void AddBetterPropeller();  ///< Rewarded.
  void AddFuel();
  void AddBetterFuel();
  void AddWing();
  void AddBetterWing();  ///< Rewarded.
  void AddMissile();
  void AddRocketBoostero();
  void AddBarrelFuel();
  void AddTail();
  void AddBetterTail();
  void AddBallonDeployer();

 private:
  void OnStart() override;

  /// One of a part that the store sells, and the purchase's event.
  void Grant(std::string_view itemType);

  Counts inventory_;
};

/// A part that the store sells one at a time: its key, the store's product, and the grant that hands it over.
struct StorePart {
  std::string_view itemType;
  std::string_view productId;
  void (InventoryManager::*grant)();
};

/// In the shop's order.
inline constexpr std::array<StorePart, 13> kStoreParts{{
    {parts::kCube, "qor_Block", &InventoryManager::AddCube},
    {parts::kPropeller1, "qor_Propeller", &InventoryManager::AddPropeller},
    {parts::kBenzin1, "qor_Fuel", &InventoryManager::AddFuel},
    {parts::kKrilo1, "qor_Wing", &InventoryManager::AddWing},
    {parts::kBenzin2, "qor_BetterFuel", &InventoryManager::AddBetterFuel},
    {parts::kKil1, "qor_Tail", &InventoryManager::AddTail},
    {parts::kKrilo2, "qor_BetterWing", &InventoryManager::AddBetterWing},
    {parts::kBenzin3, "qor_BarrelFuel", &InventoryManager::AddBarrelFuel},
    {parts::kKil2, "qor_BetterTail", &InventoryManager::AddBetterTail},
    {parts::kPropeller2, "qor_BetterPropeller", &InventoryManager::AddBetterPropeller},
    {parts::kKompensator, "qor_BallonDeployer", &InventoryManager::AddBallonDeployer},
    {parts::kTurbo, "qor_RocketBooster", &InventoryManager::AddRocketBoostero},
    {parts::kRocket, "qor_Missile", &InventoryManager::AddMissile},
}};

/// The counters of the build panel: "x3", and a badge while there is any.
class InventoryUI : public Component {
 public:
  Ref<InventoryManager> inventoryManager;
  Ref<Label> cubeCountText, propellerCountText1, propellerCountText2, benzText1, benzText2, kriloText1, kriloText2,
      rocketText, SitText, turboText;
  Ref<Label> benzText3, kompText, kilText1, kilText2;  ///< Optional.
  Ref<Object> cubeCountTextB, propellerCountText1B, propellerCountText2B, benzText1B, benzText2B, kriloText1B,
      kriloText2B, rocketTextB, SitTextB, turboTextB, benzText3B, kompTextB, kilText1B, kilText2B;

  void UpdateUI();

 private:
  void OnStart() override;
};

}  // namespace tumble::plane_build
