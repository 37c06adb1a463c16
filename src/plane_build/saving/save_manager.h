#pragma once

#include <span>

#include "plane_build/saving/plane_record.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace tumble {
class Body;
}
namespace tumble::plane_flight {
class FlightController;
}

namespace tumble::plane_build {

class Build_Manager;
class InventoryManager;
class MoneyManagerBP;
class PlaneMeshCombiner;
class ShopManager;

/// Keeps the plane, the stock and the shop across restarts, as one record under "SaveData". It saves after every
/// change made in building, and on pause and quit, but never in flight; it loads when the scene starts and when the
/// player comes back from a flight. The first run gets its starting stock, the first plane and a few coins here.
class SaveManager : public Component {
 public:
  static constexpr size_t kMaxRecordBytes = 30'000;

  Ref<Build_Manager> buildManager;
  Ref<InventoryManager> inventoryManager;
  Ref<ShopManager> shopManager;  ///< Without it, nothing loads.
  Ref<plane_flight::FlightController> flightController;
  Ref<MoneyManagerBP> moneyManagerBP;
  Ref<Object> planeParent;  ///< The builder's.
  Ref<Body> planeRb;
  bool isLoading = false;  ///< From the start of a load until its last part is back.

  /// Nothing in flight, while loading, or with the crash panel up; and never a plane without parts.
  void Save();
  void Load();
  /// Forgets the record and starts over. Nothing calls it.
  void ResetSave();
  /// Before parts leave the platform. Should it end up empty, this plane is stored in place of none, with the stock
  /// less its parts: what the player last had, even when it came from a slot and was never autosaved.
  void KeepThePlaneOnThePlatform();

  /// The stored record, without what cannot be rebuilt (each such entry logged); nothing when it is absent or cannot
  /// be read.
  static std::optional<SaveData> ReadRecord(std::string_view key, const Build_Manager& builder);
  /// The plane's parts as the record lists them: the holder's marked children that a kind knows.
  static std::vector<PlanePart> PartsOf(const Build_Manager& builder);
  static std::vector<InventoryItem> ItemsOf(const InventoryManager& inventory);
  /// Puts the holder on the platform, held still, with every collider solid.
  static void HoldOnPlatform(Build_Manager& builder, Object& holder);
  /// A stored plane, a few parts a frame, batched as it grows. `done` runs a frame after the seat rule.
  static Routine SpawnPartsGradually(Ref<Build_Manager> builder, std::vector<PlanePart> parts,
                                     std::string_view noBatcherWarning, std::function<void()> done);

 private:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void FirstRun();
  Routine St();
  void SaveUnlessBusy();
  /// What `Load` does once it has a record; false when there is none to apply.
  bool Apply(const SaveData& record);

  bool shopRestored_ = false;         ///< The shop's stock and clocks come from the record once a scene.
  std::vector<PlanePart> lastPlane_;  ///< The last that stood on the platform before parts left it.
};

}  // namespace tumble::plane_build
