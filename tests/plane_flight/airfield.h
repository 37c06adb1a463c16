/*
 * Sets up a complete flying scene for tests: deck, walker, wallet, panels, builder with its
 * record, and a plane with its controllers. `Build` creates the objects first and then links them,
 * after which an optional course is added and ten frames are run. Tests put `Wall` and `Floor` in
 * the plane's way, change the plane with `Add`, and use `CrashAndReturn` or `WaitForReturn` to get
 * from a flight back to building. `Parts` reads the plane as it stands and `StoredParts` reads it
 * from the store, so a test can compare the two.
 */
#pragma once

#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/shop.h"
#include "plane_build/inventory.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_build/saving/save_manager.h"
#include "plane_build/test_parts.h"
#include "plane_build/test_wallet.h"
#include "plane_build/ui_manager.h"
#include "plane_flight/fall_guard.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/impacts.h"
#include "plane_flight/part_markers.h"
#include "plane_flight/plane/attitude.h"
#include "plane_flight/plane/flight_props.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/plane/plane_stats.h"
#include "plane_flight/plane_camera.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "services/ads/ad_break.h"
#include "support/test_game.h"

namespace tumble::plane_flight::testing {

/// A cliff-top airfield with the workshop's builder, record, stock, shop, wallet and panels, and a plane wired as the
/// scene will wire it. The first visit's plane stands on the platform: a tank, two wings, the seat and a propeller,
/// which flies 20 m/s. Ahead along +z there is nothing until a test adds its course.
struct Airfield {
  static constexpr Vec3 kPlatform{0, 90, 0};
  static constexpr Vec3 kTakeoff{0, 92, 32};

  explicit Airfield(std::function<void(Airfield&, Scene&)> course = {})
      : game(
            [this, course](Scene& scene) {
              Build(scene);
              if (course) course(*this, scene);
            },
            {.framesPerSecond = 50}) {
    // Ten frames at 50 a second give the scene 0.2 s to start before a test touches it.
    game.Frames(10);
  }

  /// A slab of the course, "Map", from `near` to `far` along z, across the canyon and up to the sky.
  static Object& Wall(Scene& scene, std::string name, float nearZ, float farZ, bool crashes) {
    // The box is centred between its ends: from 100 to 120 it stands at z 110 and is 20 deep. Its
    // height of 250 around y 125 spans 0 to 250, and its width reaches 110 m to either side.
    Object& wall = scene.Add(std::move(name), {0, 125, (nearZ + farZ) / 2});
    wall.SetLayer(plane_build::layers::Map());
    wall.Add<BoxCollider>(Vec3(220, 250, farZ - nearZ));
    if (crashes) wall.Add<CrashTriggerPlayer>();
    return wall;
  }

  /// The scene's crash volume below the course.
  static Object& Floor(Scene& scene) {
    // Centred at -50 and 100 high, so its top lies at y 0, just where the walls begin.
    Object& floor = scene.Add("Below", {0, -50, 0});
    floor.Add<BoxCollider>(Vec3(2000, 100, 40000)).SetTrigger(true);
    floor.Add<CrashTriggerPlayer>();
    return floor;
  }

  /// The kinds and cells of the plane's parts, as the record would list them.
  std::vector<std::string> Parts() const { return Listed(plane_build::SaveManager::PartsOf(*builder)); }
  // An unreadable or absent record gives an empty list, just as a stored plane without parts does,
  // so this cannot tell the two apart.
  std::vector<std::string> StoredParts() const {
    const auto stored = plane_build::SaveManager::ReadRecord("SaveData", *builder);
    return stored ? Listed(stored->parts) : std::vector<std::string>{};
  }
  static std::vector<std::string> Listed(const std::vector<plane_build::PlanePart>& parts) {
    std::vector<std::string> listed;
    for (const auto& part : parts) listed.push_back(fmt::format("{} {} {} {}", part.itemType, part.x, part.y, part.z));
    // Sorted so that two planes compare equal whatever order their parts were placed in. A cube at
    // (0, 1, 0) is listed as its key followed by "0 1 0".
    std::ranges::sort(listed);
    return listed;
  }
  /// Adds a part to the plane as a stored plane comes back, and keeps it in the record.
  Ref<Object> Add(std::string_view key, IVec3 cell) {
    const Ref<Object> part = builder->SpawnSavedItemWithoutInventoryCheck(cell, key);
    // Saved explicitly, so that the part is also in the record from which the plane is brought
    // back after a flight.
    record->Save();
    return part;
  }
  /// Until the flight is back in building, at most that many seconds.
  bool WaitForReturn(float seconds = 6) {
    // The three conditions need not come true in the same frame: the flight may be over while the
    // panels are still switching or the record is still putting parts back.
    return game.WaitUntil([this] { return !flight->PlaneAway() && hud->buildUI->activeSelf() && !record->isLoading; },
                          seconds);
  }
  float Z() const { return plane->transform().position().z; }
  /// Ends the flight where it is and brings the plane back.
  void CrashAndReturn() {
    // The return is asked for only once the crash panel shows. The results of both waits are
    // dropped, so a test that depends on the return should check the state itself.
    flight->Crash();
    game.WaitUntil([this] { return flight->CrushUi->activeSelf(); }, 5);
    flight->ReturnToBuild();
    WaitForReturn();
  }
  /// The roots of the scene with that name.
  static int Count(std::string_view name) {
    // Looks at roots only; a child with the same name is not counted.
    return static_cast<int>(std::ranges::count(Scene::Active().roots(), name, &Object::name));
  }

  Ref<plane_build::Build_Manager> builder;
  Ref<plane_build::InventoryManager> stock;
  Ref<plane_build::SaveManager> record;
  Ref<plane_build::ShopManager> shop;
  Ref<plane_build::MoneyManagerBP> wallet;
  Ref<plane_build::UIManager> hud;
  Ref<FlightController> flight;
  Ref<PlaneManager> stats;
  Ref<MoveController> mover;
  Ref<YPlaneRotate> yaw;
  Ref<ZPlaneRotate> roll;
  Ref<XPlaneRotate> pitch;
  Ref<CameraController> camera;
  Ref<Object> plane, walker, platform;
  Ref<Body> body;
  // Declared after the refs, so they are built before the game whose scene function fills them,
  // and outlive it on the way down.
  support::TestGame game;

 private:
  static Ref<plane_build::ItemConfig> Kind(std::string_view key, Vec3 size,
                                           std::function<void(plane_build::ItemConfig&)> tune = {},
                                           std::function<void(Object&)> dress = {}) {
    // At 0.98 a 1 m part has a 0.98 m collider, which leaves 0.02 m between neighbours, so parts
    // of one plane do not touch each other.
    return plane_build::testing::MakeTestKind(
        key, size, {.shellName = "Shell", .colliderScale = 0.98f, .tune = std::move(tune), .dress = std::move(dress)});
  }

  void Build(Scene& scene) {
    namespace parts = plane_build::parts;
    Object& deck = scene.Add("Deck", kPlatform);
    platform = deck;
    deck.tag = plane_build::tags::kSpawnZone;
    // The tag and the layer are both needed on the deck: the builder's `spawnZoneMask` below is
    // made from this same layer.
    deck.SetLayer(plane_build::layers::SpawnZone());
    // One metre thick and lowered by half of that, so the top surface lies exactly at the
    // platform's y 90. Along z it runs from -45 to 45, which keeps both the walker's start and the
    // take-off point above it.
    deck.Add<BoxCollider>(Vec3(140, 1, 90), Vec3(0, -0.5f, 0));
    Object& takeoff = scene.Add("TakeoffPoint", kTakeoff);
    Object& start = scene.Add("WalkerStart", {0, 90, -22});

    wallet = plane_build::testing::AddTestWallet(scene);

    plane = scene.Add("PlaneParent", kPlatform);
    body = plane->Add<Body>();
    // Without gravity and with all three rotations frozen, the physics neither drops nor turns the
    // plane; that is left to the controllers added below.
    body->usesGravity = false;
    body->frozenRotation = glm::bvec3(true);
    flight = plane->Add<FlightController>();
    stats = plane->Add<PlaneManager>();
    mover = plane->Add<MoveController>();
    plane->Add<FallController>();
    yaw = plane->Add<YPlaneRotate>();
    roll = plane->Add<ZPlaneRotate>();
    pitch = plane->Add<XPlaneRotate>();
    plane->Add<AntiTunnelSweep>();
    Object& rig = plane->AddChild("FlightCamera", {0, 3, -8});
    rig.tag = plane_build::tags::kFlightCamera;
    rig.Add<Camera>();
    camera = rig.Add<CameraController>();

    Object& canvas = scene.Add("Canvas");
    canvas.Add<Canvas>();
    hud = scene.Add("HUD").Add<plane_build::UIManager>();
    hud->buildUI = canvas.AddChild("Build");
    hud->flightUI = canvas.AddChild("Flight");
    hud->flightUI->SetActive(false);
    // The gauges are children of the flight panel, so they are hidden and shown with it.
    hud->fuelSlider = hud->flightUI->AddChild("Fuel").Add<Slider>();
    hud->distanceText = hud->flightUI->AddChild("Distance").Add<Label>();
    hud->ReturnBtn = hud->flightUI->AddChild("Return").Add<Button>();
    hud->boostButton = hud->flightUI->AddChild("Boost").Add<Button>();
    hud->rocketBtn = hud->flightUI->AddChild("Rocket");
    Object& crash = canvas.AddChild("CrashPanel");
    // Must start hidden: `CrashAndReturn` waits for this panel to become active and would
    // otherwise go on at once.
    crash.SetActive(false);

    Object& services = scene.Add("Services");
    builder = services.Add<plane_build::Build_Manager>();
    stock = services.Add<plane_build::InventoryManager>();
    shop = services.Add<plane_build::ShopManager>();
    record = services.Add<plane_build::SaveManager>();

    walker = scene.Add("Walker", start.transform().position());
    walker->tag = "Player";
    walker->Add<CapsuleCollider>();
    auto& guard = walker->Add<PlayerCheckBP>();
    guard.startPoint = start;
    // Ten metres below the deck, so walking on it at y 90 stays clear of the threshold.
    guard.thresholdY = 80;

    auto& tuning = Assets::Create<PlaneStatsConfig>();
    // One list for both the builder and the plane's stats, so a part that is placed is also known,
    // with the same tuning, where the flight is worked out.
    const std::vector catalogue{
        Kind(parts::kSeat, {1, 1, 1}),
        Kind(parts::kCube, {1, 1, 1}),
        Kind(parts::kPropeller1, {1, 1, 1}, [](auto& kind) { kind.speedBoost = 10; }),
        Kind(parts::kKrilo1, {3, 1, 1}, [](auto& kind) { kind.fallReduction = -0.5f; }),
        Kind(parts::kBenzin1, {1, 1, 1}, [](auto& kind) { kind.fuelAmount = 40; }),
        Kind(parts::kTurbo, {1, 1, 1}, {},
             [](Object& root) { root.Add<EffectActivate>().effect = root.AddChild("Flame"); }),
        Kind(parts::kKompensator, {1, 1, 1}, {}, [](Object& root) { root.Add<CompensatorPivot>(); }),
    };

    builder->planeParent = plane;
    builder->spawnZone = deck;
    builder->spawnZoneMask = plane_build::layers::SpawnZone();
    // `TieTheRecord` links the record to the builder but not the builder back to the record or the
    // stock, so that direction is set here.
    builder->inventoryManager = stock;
    builder->saveManager = record;
    builder->uiManager = hud;
    builder->planeManager = stats;
    builder->itemConfigs = catalogue;
    // Takes references, so the seven refs must be filled by now.
    plane_build::testing::TieTheRecord(*record, *builder, *stock, *shop, *wallet, *flight, *plane);
    wallet->FlightController = flight;
    hud->flightController = flight;
    hud->buildManager = builder;

    stats->statsConfig = tuning;
    stats->itemConfigs = catalogue;
    flight->planeManager = stats;
    flight->moveController = mover;
    // No member is kept for this component, so it is fetched from the plane, as the fall guard is
    // from the walker further down.
    flight->fallController = plane->Get<FallController>();
    flight->yPlaneRotate = yaw;
    flight->zPlaneRotate = roll;
    flight->xPlaneRotate = pitch;
    flight->cameraController = camera;
    flight->moneyManager = wallet;
    flight->playerCharacter = walker;
    flight->uiManager = hud;
    flight->saveManager = record;
    flight->takeoffPoint = takeoff;
    flight->planeParent = plane;
    flight->CrushUi = crash;
    flight->crashDistanceText = crash.AddChild("Distance").Add<Label>();
    flight->crashRecordText = crash.AddChild("Record").Add<Label>();
    flight->crashEarnedText = crash.AddChild("Earned").Add<Label>();
    flight->playerCheck = walker->Get<PlayerCheckBP>();
    mover->root = plane;
    // The layer that `Wall` puts its slabs on, so the mover's mask includes them. `Floor` sets no
    // layer and is a trigger.
    mover->mapMask = plane_build::layers::Map();
    // Three different component types share no list of their own, but their link fields have one
    // type, so pointers to the fields can be filled in one loop.
    for (auto* link : {&yaw->flightController, &roll->flightController, &pitch->flightController}) *link = flight;
    camera->target = plane;
    camera->flightController = flight;
    camera->yPlaneRotate = yaw;
    camera->maxDistance = 45;
  }
};

}  // namespace tumble::plane_flight::testing
