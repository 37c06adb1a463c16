#pragma once

#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/shop.h"
#include "plane_build/inventory.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_build/saving/save_manager.h"
#include "plane_build/saving/save_slots.h"
#include "plane_build/test_parts.h"
#include "plane_build/test_wallet.h"
#include "plane_flight/flight_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "services/ads/ad_break.h"
#include "support/test_game.h"

namespace tumble::plane_build::testing {

/// A build platform under a camera that looks straight down, with the builder, the stock, the record, the shop, the
/// slots and the wallet, and a plain box for every kind of part, each of its own size.
struct BuildSite {
  static constexpr Vec3 kPlatform{0, 10, 0};

  enum class Visit { Returning, First };

  /// A returning player's comes with an empty platform; the first visit's with the first plane.
  explicit BuildSite(Visit visit = Visit::Returning, support::DriverOptions options = {})
      : firstVisit_(visit == Visit::First), game([this](Scene& scene) { Build(scene); }, std::move(options)) {
    game.Frames(3);
  }

  /// The same store, a new game: what the player finds on coming back.
  void Restart() {
    game.Restart();
    game.Frames(3);
  }
  /// The same, with a text of one's own in the store, which quitting in flight leaves as it is.
  void RestartWith(std::string_view key, std::string text) {
    Preferences::SetString(key, std::move(text));
    flight->isFlying = true;
    Restart();
  }

  /// Through the player's own means: a part chosen on the panel, a tap on the platform, and the confirm button.
  void TapCell(IVec3 cell) {
    // The middle of the cell on the platform, which with an even grid lies half a cell from a part's pivot.
    const Vec3 world = kPlatform + (Vec3(cell) + Vec3(0.5f, 0.01f, 0.5f)) * builder->cellSize;
    game.Tap(Vec2(camera->ToScreen(world)));
    game.Frames(2);
  }
  void Place(std::string_view key, IVec3 cell) {
    if (builder->selectedItemType != key) builder->SelectItem(std::string(key));
    TapCell(cell);
    builder->ConfirmPlace();
    game.Frames(1);
  }

  /// Kinds and counts of the parts on the plane.
  std::vector<std::pair<std::string, IVec3>> PlacedParts() const {
    std::vector<std::pair<std::string, IVec3>> placed;
    for (const PlanePart& part : SaveManager::PartsOf(*builder))
      placed.emplace_back(part.itemType, IVec3(part.x, part.y, part.z));
    return placed;
  }
  int Stocked(std::string_view key) const { return stock->GetItemCount(key); }

  Ref<Build_Manager> builder;
  Ref<InventoryManager> stock;
  Ref<SaveManager> record;
  Ref<ShopManager> shop;
  Ref<SaveSlotManager> slots;
  Ref<MoneyManagerBP> wallet;
  Ref<plane_flight::FlightController> flight;
  Ref<Object> plane;
  Ref<Camera> camera;
  std::function<void(InventoryManager&)> stockUp = [](InventoryManager& inventory) {
    inventory.initialCubeCount = 5;
    inventory.initialFuelCount = 1;
    inventory.initialWingsCount = 2;
    inventory.initialBenzin3Count = 1;
  };

 private:
  bool firstVisit_;

 public:
  support::TestGame game;

 private:
  static Ref<ItemConfig> Kind(std::string_view key, Vec3 size) { return MakeTestKind(key, size); }

  void Build(Scene& scene) {
    if (!firstVisit_ && !Preferences::Has("FirstLaunchDone")) Preferences::SetInt("FirstLaunchDone", 1);
    Object& cameraObject = scene.Add("Camera", kPlatform + Vec3(0, 30, 0));
    cameraObject.transform().SetRotation(Euler({90, 0, 0}));
    camera = cameraObject.Add<Camera>();

    Object& platform = scene.Add("Platform", kPlatform);
    platform.tag = tags::kSpawnZone;
    platform.SetLayer(layers::SpawnZone());
    platform.Add<BoxCollider>(Vec3(22, 1, 22), Vec3(0, -0.5f, 0));

    plane = scene.Add("PlaneParent", kPlatform);
    Object& services = scene.Add("Services");
    wallet = testing::AddTestWallet(scene);
    flight = plane->Add<plane_flight::FlightController>();
    builder = services.Add<Build_Manager>();
    stock = services.Add<InventoryManager>();
    shop = services.Add<ShopManager>();
    record = services.Add<SaveManager>();
    slots = services.Add<SaveSlotManager>();

    builder->planeParent = plane;
    builder->spawnZone = platform;
    builder->spawnZoneMask = layers::SpawnZone();
    builder->buildCamera = camera;
    builder->inventoryManager = stock;
    builder->saveManager = record;
    builder->itemConfigs = {
        Kind(parts::kCube, {1, 1, 1}),        Kind(parts::kSeat, {1, 1, 1}),    Kind(parts::kPropeller1, {1, 1, 1}),
        Kind(parts::kBenzin1, {1, 1, 1}),     Kind(parts::kBenzin3, {1, 1, 2}), Kind(parts::kKrilo1, {3, 1, 1}),
        Kind(parts::kKompensator, {1, 1, 1}), Kind(parts::kKil2, {1, 2, 1}),
    };
    stockUp(*stock);
    TieTheRecord(*record, *builder, *stock, *shop, *wallet, *flight, *plane);
    slots->buildManager = builder;
    slots->inventoryManager = stock;
    slots->moneyManager = wallet;
    slots->saveManager = record;
  }
};

}  // namespace tumble::plane_build::testing
