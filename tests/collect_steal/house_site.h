#pragma once

#include "collect_steal/album/collection.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/catalogue_fixture.h"
#include "collect_steal/house/house_manager.h"
#include "collect_steal/house/storage_point.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "content/art/ui_theme.h"
#include "content/kits/wallet_kit.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "support/test_game.h"

namespace tumble::collect_steal::testing {

/// A house as the scenes wire one, around (0, 0, -24): floors 5 m apart, two slots a floor with a 1.2 m sphere each,
/// the store, the wallet, the catalogue, the album and a player with hands. The player waits far off.
class HouseSite {
 public:
  static constexpr Vec3 kAway{0, 0, 40};
  static constexpr float kFloorHeight = 5;

  HouseSite() : game(Build) { game.Frames(2); }

  HouseManager& house() const { return *HouseManager::Instance; }
  shell::MoneyManager& wallet() const { return *house().moneyManager; }
  HoldManager& hands() const { return *Scene::Active().FindNamed("Player")->Get<HoldManager>(); }
  SaveManagerEscape& store() const { return *SaveManagerEscape::Instance; }

  /// The slots of a floor, in unlock order.
  std::vector<Ref<StoragePoint>> Slots(int floor) const { return house().GetStoragePointsOnFloor(floor); }
  StoragePoint& Slot(int floor, int index) const { return *Slots(floor).at(static_cast<size_t>(index)); }

  void SetCoins(int coins) {
    wallet().Bucks = coins;
    wallet().RefreshTXT();
  }
  void Carry(BrainrotRarity rarity, const std::string& key, float income, int level = 1) {
    hands().SetHeldBrainrot(BrainrotId(rarity, key), rarity, key, income, level);
  }
  /// Walks into the slot and stays long enough for the bar, then walks off.
  void Stay(const StoragePoint& slot) {
    Place(slot.transform().position());
    game.Wait(1.2f);
    Place(kAway);
  }
  /// Walks in and straight out.
  void Touch(const StoragePoint& slot) {
    Place(slot.transform().position());
    Place(kAway);
  }
  void Place(Vec3 position) {
    Scene::Active().FindNamed("Player")->transform().SetPosition(position);
    game.Frames(2);
  }
  void Restart() {
    game.Restart();
    game.Frames(2);
  }
  /// Takes the house down first, since it and its slots save themselves on the way out, then lets `write` change the
  /// store as a run before this one left it.
  void RestartAfter(const std::function<void()>& write) {
    Scene::Active().FindNamed("House")->DestroyNow();
    write();
    Restart();
  }

  support::TestGame game;

 private:
  static Template FloorOf(int number, Ref<shell::MoneyManager> wallet) {
    return {fmt::format("Floor {}", number), [wallet](Object& floor) {
              for (int i = 0; i < 2; ++i) {
                Object& slot = floor.AddChild(fmt::format("Slot {}", i), {i == 0 ? 4.0f : -4.0f, 0, 6});
                auto& zone = slot.Add<SphereCollider>(1.2f);
                zone.SetTrigger(true);
                auto& point = slot.Add<StoragePoint>();
                point.installTriggerCollider = zone;
                point.moneyManager = wallet;
                Rect& sign = art::ui::AddSign(slot, "Panel", {0, 2.5f, 0}, {300, 240});
                point.upgradeButton = art::ui::AddButton(sign, "Upgrade", Spot::Centered({0, 60}, {280, 100}));
                point.sellButton = art::ui::AddButton(sign, "Sell", Spot::Centered({0, -60}, {280, 100}));
                point.incomePerSecondText = art::ui::AddText(sign, "", Spot::Centered({0, 150}, {280, 60}));
              }
            }};
  }

  static void Build(Scene& scene) {
    auto& store = scene.Add("Saves").Add<SaveManagerEscape>();
    store.enableLogging = false;
    shell::MoneyManager& wallet = kits::AddWallet(scene);
    TestCatalogue::Add(scene);
    Rect& screen = art::ui::AddScreen(scene, "Screen");
    auto& album = scene.Add("Album").Add<CollectionUIManager>();
    album.gridContainer = screen.object();
    album.cardPrefab = {"Card", [](Object& card) { card.Add<CollectionCardUI>(); }};

    Object& root = scene.Add("House", {0, 0, -24});
    auto& house = root.Add<HouseManager>();
    house.moneyManager = wallet;
    house.floorHeightOffset = kFloorHeight;
    house.enableLogging = false;
    house.floor1Object = root.AddChild(FloorOf(1, wallet));
    house.floor2Template = root.AddChild(FloorOf(2, wallet), {0, kFloorHeight, 0});
    house.floor3Template = root.AddChild(FloorOf(3, wallet), {0, 2 * kFloorHeight, 0});
    house.floor2Template->SetActive(false);
    house.floor3Template->SetActive(false);
    house.floorPriceText = art::ui::AddText(screen, "", Spot::Centered({0, 200}, {400, 80}));
    house.nextFloorNumberText = art::ui::AddText(screen, "", Spot::Centered({0, 100}, {400, 80}));

    // Looking along +z at the panel of floor 1's first slot.
    scene.Add("Camera", {4, 2.5f, -24}).Add<Camera>();

    Object& player = scene.Add("Player", kAway);
    player.tag = "Player";
    player.Add<CapsuleCollider>(0.5f, 2, Vec3(0, 1, 0));
    player.Add<HoldManager>().enableLogging = false;
  }
};

}  // namespace tumble::collect_steal::testing
