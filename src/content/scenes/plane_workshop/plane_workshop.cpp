#include "content/scenes/plane_workshop/plane_workshop.h"

#include "content/art/sounds.h"
#include "content/kits/player_kit.h"
#include "content/kits/screen_order.h"
#include "content/kits/sound_kit.h"
#include "content/kits/wallet_kit.h"
#include "content/scenes/plane_workshop/catalogue.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "course/player/orbit_camera.h"
#include "plane_build/build_grid.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_flight/fall_guard.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/plane/plane_stats.h"
#include "plane_flight/rivals/spawn_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "services/ads/ad_break.h"
#include "shell/menu/scene_loader.h"
#include "shell/sound.h"

namespace tumble::scenes {
namespace {

using namespace art;
using namespace plane_build;
using namespace workshop;

MoneyManagerBP& AddWorkshopWallet(Scene& scene) {
  Object& object = scene.Add("Wallet");
  auto& wallet = object.Add<MoneyManagerBP>();
  wallet.startbannertop = true;
  wallet.moneysound = object.Add<AudioSource>();
  wallet.moneysound->clip = sounds::Coin();
  wallet.moneyTickSound = sounds::Coin();
  kits::AddPurse(scene, wallet);
  // Beside the wallet, which looks for it on its own object.
  kits::AddAdBreak(scene, object);
  return wallet;
}

/// The plane's holder: its parts are its children, and it carries what the flight will need of them.
Object& AddPlaneHolder(Scene& scene, shell::SoundManager& sound) {
  Object& holder = scene.Add("PlaneParent", kPlotAt);
  auto& flight = holder.Add<plane_flight::FlightController>();
  auto& batcher = holder.Add<PlaneMeshCombiner>();
  // A big plane in a few calls; a placed part still joins a segment within its frame.
  batcher.maxPartsPerSegment = 100;
  flight.meshCombiner = batcher;
  auto& stats = holder.Add<plane_flight::PlaneManager>();
  auto& tuning = Assets::Create<plane_flight::PlaneStatsConfig>();
  tuning.propellerSound = sounds::Propeller();
  tuning.crashSound = sounds::PartBreaks();
  tuning.crashEffect = Breakaway();
  tuning.seatExplosionEffect = Blast("SeatBlast", 1.2f);
  tuning.seatExplosionSound = sounds::Boom();
  stats.statsConfig = tuning;
  stats.itemConfigs = MakeCatalogue(&sound);
  // The flight's own view, off until there is a flight to follow.
  Object& camera = holder.AddChild("FlightCamera", {0, 4, -10});
  camera.tag = tags::kFlightCamera;
  camera.SetActive(false);
  return holder;
}

/// The course walker, with a guard that brings it back up whenever it drops off the cliff.
Object& AddWalker(Scene& scene, Rect& hud, Camera*& camera) {
  const kits::PlayerRig rig = kits::AddPlayer(scene, hud, kWalkerStart);
  rig.root.transform().SetRotation(Quat());  // Towards the plot.
  camera = &rig.camera;
  // Higher and further back than on a course, so that the plot and the plane's top faces are in view. Each degree
  // more brings more of the shaded deck into the picture and costs the rasteriser time.
  auto& orbit = *rig.camera.object().Get<course::ExampleCharacterCamera>();
  orbit.DefaultVerticalAngle = 22;
  orbit.DefaultDistance = 9;
  Object& start = scene.Add("WalkerStart", kWalkerStart);
  auto& guard = rig.root.Add<plane_flight::PlayerCheckBP>();
  guard.thresholdY = 80;
  guard.kcm = rig.motor;
  guard.startPoint = start;
  return rig.root;
}

void WireBuilder(Build_Manager& builder, Object& plot, Object& holder, Camera& camera) {
  builder.planeParent = holder;
  builder.spawnZone = plot;
  builder.gridAuthoring = plot.Get<GridAuthoring>();
  builder.spawnZoneMask = layers::SpawnZone();
  builder.buildCamera = camera;
  builder.blockAnyUI = false;
  builder.itemConfigs = holder.Get<plane_flight::PlaneManager>()->itemConfigs;
  builder.planeManager = holder.Get<plane_flight::PlaneManager>();
  builder.meshCombiner = holder.Get<PlaneMeshCombiner>();
  builder.placeItemSound = sounds::Checkpoint();
  builder.warningSound = sounds::Refuse();
}

void StockUp(InventoryManager& stock) {
  stock.initialCubeCount = 5;
  stock.initialFuelCount = 1;
}

}  // namespace

void BuildPlaneWorkshop(Scene& scene) {
  kits::AddMusicAndClicks(scene);
  scene.Add("Shortcuts").Add<shell::BuildManager>();
  auto& sound = scene.Add("Sound").Add<shell::SoundManager>();
  Object& plot = AddAirfield(scene);
  Object& holder = AddPlaneHolder(scene, sound);
  auto& flight = *holder.Get<plane_flight::FlightController>();

  // The wallet reads the coins before the autosave's first-run gift adds to them.
  MoneyManagerBP& wallet = AddWorkshopWallet(scene);
  Object& workshop = scene.Add("Workshop");
  auto& builder = workshop.AddChild("Builder").Add<Build_Manager>();
  Object& stockObject = workshop.AddChild("Stock");
  auto& stock = stockObject.Add<InventoryManager>();
  auto& counters = stockObject.Add<InventoryUI>();
  auto& shop = workshop.AddChild("Shop").Add<ShopManager>();
  // The rivals' set-up starts before the autosave, whose first run writes the record that tells a first visit, which
  // has no rivals, from the others.
  auto& spawner = scene.Add("Rivals").Add<plane_flight::SpawnManager>();
  auto& record = workshop.AddChild("Record").Add<SaveManager>();
  auto& slots = workshop.AddChild("Slots").Add<SaveSlotManager>();
  auto& panels = workshop.AddChild("Panels").Add<UIManager>();
  counters.inventoryManager = stock;

  Rect& hud = ui::AddScreen(scene, "Hud", kits::order::kScene);
  Camera* camera = nullptr;
  Object& walker = AddWalker(scene, hud, camera);
  WireBuilder(builder, plot, holder, *camera);
  builder.inventoryManager = stock;
  builder.saveManager = record;
  builder.uiManager = panels;
  builder.soundManager = sound;

  StockUp(stock);
  stock.saveManager = record;
  shop.inventoryManager = stock;
  shop.saveManager = record;
  shop.moneyManager = wallet;
  shop.perItemRefill.push_back({std::string(parts::kBenzin3), 12, 1, 1, 40});
  shop.perItemRefill.push_back({std::string(parts::kKil1), 8, 1, 2, 50});
  shop.perItemRefill.push_back({std::string(parts::kKil2), 12, 1, 1, 35});
  shop.perItemRefill.push_back({std::string(parts::kKompensator), 15, 1, 1, 30});
  record.buildManager = builder;
  record.inventoryManager = stock;
  record.shopManager = shop;
  record.flightController = flight;
  flight.saveManager = record;
  flight.buildManager = builder;
  flight.soundManager = sound;
  record.moneyManagerBP = wallet;
  record.planeParent = holder;
  slots.buildManager = builder;
  slots.inventoryManager = stock;
  slots.moneyManager = wallet;
  slots.saveManager = record;
  panels.flightController = flight;
  panels.buildManager = builder;
  panels.saveSlotManager = slots;
  wallet.FlightController = flight;
  wallet.inventoryManager = stock;

  const Site site{scene, hud, wallet, builder, stock, counters, shop, slots, panels, walker};
  AddBuildPanel(site);
  const auto column = [](float row) { return Spot::At(anchor::kTopLeft, {0, -146 * row}, ui::kRoundSize); };
  // The way home waits beside the banner ad; the column starts below it.
  Button& home = ui::AddRoundButton(hud, "Menu", "🏠", Spot::At(anchor::kTopLeft, {kBannerCorner.x, 0}, ui::kRoundSize));
  home.Bind(wallet, &MoneyManagerBP::OpenMenu);
  site.Blocks(home);
  AddShopPanel(site, column(1));
  AddSlotPanel(site, column(2));
  AddWheelPanel(site, column(3));
  AddFlight(site, holder, flight);
  AddCanyon(scene, flight);
  AddSlingshot(site, flight, column(4));
  AddCoinPanel(site, Spot::At(anchor::kTopRight, {-330, -6}, {116, 116}));
  AddOffers(site);
  // The walker's own controls, and the wallet's panels over everything.
  for (const char* control : {"Stick", "Jump", "CameraMode", "Zoom"}) site.Blocks(*hud.object().Find(control));
  // No ladder stands on the airfield.
  hud.object().Find("Ladder")->SetActive(false);
  site.Blocks(*wallet.NotEnoughMoney);
  AddGiftBox(scene, wallet);
  AddRivals(site, spawner, flight, sound);
  MoveIntoBuilding(site);
  AddTutorial(site);
}

}  // namespace tumble::scenes
