#include "content/scenes/tsunami/tsunami.h"

#include "collect_steal/bots/bot_hold_manager.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "collect_steal/speed/speed_shop.h"
#include "collect_steal/speed/speed_toggle.h"
#include "collect_steal/vip/vip.h"
#include "collect_steal/waves/waves.h"
#include "content/art/scenery.h"
#include "content/kits/bot_kit.h"
#include "content/kits/brainrot_kit.h"
#include "content/kits/collect_steal/house_kit.h"
#include "content/kits/course/solids.h"
#include "content/kits/player_kit.h"
#include "content/kits/sound_kit.h"
#include "content/kits/wallet_kit.h"
#include "course/checkpoints.h"
#include "course/kill_zones.h"
#include "course/player/player_check.h"
#include "platform/core/screen.h"
#include "platform/graphics/environment.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/widgets/button_3d_clicker.h"

namespace tumble::scenes {
namespace {

using namespace art::palette;
using collect_steal::BrainrotRarity;
using collect_steal::kRarityCount;

constexpr const char* kGameId = "RuvoriZozerer";
constexpr Vec3 kStart{0, 0, -8};
constexpr float kFieldWidth = 28;
constexpr float kZoneLength = 18;  ///< Each rarity's stretch; a 12 m trench follows it.
constexpr float kStride = 30;
constexpr float kTrenchDepth = 2.4f;
constexpr float kTrenchRamp = 4;
constexpr float kGroundDepth = 6;  ///< Metres of sand below the ground, down into the sea.

/// The ground, the sea around it, and a sky of high noon at the seaside.
void AddBeach(Scene& scene) {
  auto& light = scene.Add("Beach light").Add<Environment>();
  light.sky = {.top = Color::Hex(0x3FA9F5), .horizon = Color::Hex(0xD8F4FF)};
  light.lighting.toSun = {0.35f, 0.85f, -0.4f};
  light.fog = {.start = 90, .end = 480};
  art::AddSea(scene, {0, -4.5f, 100}, 190);  // below the trenches
  Object& plaza = scene.Add("Plaza");
  kits::AddPlatform(plaza, {0, 0, -20}, {84, 40}, kSand, kGroundDepth);
}

/// Walls that a jump does not clear, with a low rail to show where they run, and the sea below, which drowns.
void AddBounds(Scene& scene) {
  Object& bounds = scene.Add("Bounds");
  const auto wall = [&](Vec3 center, Vec3 size) {
    Object& piece = bounds.AddChild("Wall", center);
    kits::AddSolidBox(piece, {size.x, 7, size.z}, {0, 0.5f, 0});  // down past the trenches' floors
    art::Model rail;
    rail.Box({size.x, 0.25f, size.z}, {.at = {0, 1, 0}, .color = kWood}, 0.05f);
    art::AddModel(piece, "Rail", rail);
  };
  constexpr float kFieldEnd = kStride * kRarityCount;
  wall({-kFieldWidth / 2 - 0.2f, 0, kFieldEnd / 2}, {0.4f, 0, kFieldEnd});
  wall({kFieldWidth / 2 + 0.2f, 0, kFieldEnd / 2}, {0.4f, 0, kFieldEnd});
  wall({0, 0, kFieldEnd + 0.2f}, {kFieldWidth, 0, 0.4f});
  wall({-42.2f, 0, -20}, {0.4f, 0, 40});
  wall({42.2f, 0, -20}, {0.4f, 0, 40});
  wall({0, 0, -40.2f}, {84.8f, 0, 0.4f});
  wall({-(42 + kFieldWidth / 2) / 2, 0, 0.2f}, {42 - kFieldWidth / 2, 0, 0.4f});
  wall({(42 + kFieldWidth / 2) / 2, 0, 0.2f}, {42 - kFieldWidth / 2, 0, 0.4f});
  Object& sea = kits::AddZone(bounds, "Deep water", {0, -12, 100}, {400, 7, 400});
  sea.Add<course::kill>().KillOnlyPlayer = false;
}

/// A rarity's stretch of the field, in its colour, with eight spawn points as its direct children.
Object& AddZone(Object& field, int rarity) {
  const float start = kStride * static_cast<float>(rarity);
  const auto kind = static_cast<BrainrotRarity>(rarity);
  kits::AddPlatform(field, {0, 0, start + kZoneLength / 2}, {kFieldWidth, kZoneLength},
                    Lighter(kits::RarityColor(kind), 0.55f), kGroundDepth);
  Object& zone = field.AddChild(fmt::format("{} zone", collect_steal::RarityName(kind)));
  for (const float z : {start + 5, start + 13}) {
    for (const float x : {-10.5f, -3.5f, 3.5f, 10.5f}) zone.AddChild("Spawn point", {x, 0, z});
  }
  kits::AddSignpost(field, {kFieldWidth / 2 + 2, 0, start + 2}, 180, collect_steal::RarityName(kind),
                    kits::RarityColor(kind));
  return zone;
}

/// The refuge after a zone: down a ramp into a trench deep enough that a wave passes over, and up again.
void AddTrench(Object& field, int rarity) {
  const float start = kStride * static_cast<float>(rarity) + kZoneLength;
  const float slope = Degrees(std::atan2(kTrenchDepth, kTrenchRamp));
  const float length = std::hypot(kTrenchDepth, kTrenchRamp);
  for (const auto& [from, pitch] :
       {std::pair(start, slope), std::pair(start + 3 * kTrenchRamp - kTrenchRamp, -slope)}) {
    Object& ramp = field.AddChild("Trench ramp", {0, -kTrenchDepth / 2, from + kTrenchRamp / 2});
    ramp.transform().SetLocalRotation(Euler(pitch, 0, 0));
    art::Model board;
    board.Box({kFieldWidth, 0.4f, length}, {.at = {0, -0.2f, 0}, .color = Darker(kSand, 0.1f)}, 0.05f);
    art::AddModel(ramp, "Board", board, {}, art::materials::Patterned());
    kits::AddSolidBox(ramp, {kFieldWidth, 0.4f, length}, {0, -0.2f, 0});
  }
  kits::AddPlatform(field, {0, -kTrenchDepth, start + 1.5f * kTrenchRamp}, {kFieldWidth, kTrenchRamp},
                    Darker(kSand, 0.2f), kGroundDepth - kTrenchDepth);
}

/// A pickup: its trigger, and a panel that shows the find, what it earns, how long it stays and its rarity.
Template Pickup() {
  return {"Pickup", [](Object& root) {
            root.Add<SphereCollider>(3.0f, Vec3(0, 1, 0)).SetTrigger(true);
            auto& pickup = root.Add<collect_steal::BrainrotSpawner>();
            pickup.enableLogging = false;
            Rect& sign = art::ui::AddSign(root, "Panel", {0, 2.2f, 0}, {240, 260});
            pickup.canvas = sign.object().GetAbove<Canvas>();
            for (int i = 0; i < kRarityCount; ++i) {
              const auto kind = static_cast<BrainrotRarity>(i);
              Image& band = art::ui::AddCard(sign, std::string(collect_steal::RarityName(kind)),
                                             Spot::At(anchor::kTop, {0, 0}, {220, 46}), kits::RarityColor(kind));
              art::ui::AddHeadline(band, collect_steal::RarityName(kind), Spot::Fill(6), 34);
              band.object().SetActive(false);
              pickup.rarityIndicators.push_back(band.object());
            }
            pickup.brainrotImage = art::ui::AddPicture(sign, "Picture", Spot::At(anchor::kTop, {0, -50}, {140, 140}));
            pickup.incomeText = art::ui::AddHeadline(sign, "", Spot::At(anchor::kBottom, {0, 36}, {220, 44}), 40);
            pickup.incomeText->SetColor(kCoin);
            pickup.timerText = art::ui::AddHeadline(sign, "", Spot::At(anchor::kBottom, {0, -6}, {220, 40}), 34);
          }};
}

/// A wall of water as wide as the field that kills whatever it overtakes. Faster ones are lower and paler.
Template Wave(collect_steal::WaveType type, float height, Color color) {
  return {fmt::format("Wave {}", static_cast<int>(type)), [=](Object& root) {
            art::Model water;
            water.Box({kFieldWidth, height, 4}, {.at = {0, 0.3f + height / 2, 0}, .color = color}, 0.6f);
            art::AddModel(root, "Water", water, {}, art::materials::Water());
            root.Add<BoxCollider>(Vec3(kFieldWidth, height, 4), Vec3(0, 0.3f + height / 2, 0)).SetTrigger(true);
            auto& wave = root.Add<collect_steal::Wave>();
            wave.waveType = type;
            root.Add<course::kill>();
          }};
}

void AddWaves(Scene& scene) {
  auto& waves = scene.Add("Waves").Add<collect_steal::WaveSpawnManager>();
  waves.enableLogging = false;
  waves.zoneStart = scene.Add("Wave start", {0, 0, 243});
  waves.zoneEnd = scene.Add("Wave end", {0, 0, 3});
  waves.zoneStart->transform().SetRotation(Euler(0, 180, 0));
  // Crossings of 120, 48, 24 and 12 s over the 240 m.
  waves.speedSuperSlow = 2;
  waves.speedMedium = 5;
  waves.speedHard = 10;
  waves.speedEpic = 20;
  waves.spawnIntervalHard = {20, 30};
  waves.spawnIntervalEpic = {25, 40};
  waves.waveSuperSlowPrefab = Wave(collect_steal::WaveType::SuperSlow, 11.7f, kWater);
  waves.waveMediumPrefab = Wave(collect_steal::WaveType::Medium, 11.7f, Lighter(kWater, 0.15f));
  waves.waveHardPrefab = Wave(collect_steal::WaveType::Hard, 11.7f, Lighter(kWater, 0.3f));
  waves.waveEpicPrefab = Wave(collect_steal::WaveType::Epic, 11.7f, Color::Hex(0x1A8FD6));
}

constexpr Vec3 kSpeedBoard{12, 2.5f, -6};

/// One card of the speed board: the points now and after, the price on its button, and the not-enough panel with the
/// free button and a cross.
collect_steal::SpeedPurchaseCardUI AddSpeedCard(Rect& board, int index, int amount, shell::MoneyManager& wallet) {
  collect_steal::SpeedPurchaseCardUI card;
  Image& face =
      art::ui::AddCard(board, fmt::format("+{}", amount),
                       Spot::At(anchor::kLeft, {20 + 230.0f * static_cast<float>(index), -20}, {210, 260}), kPanel);
  art::ui::AddHeadline(face, fmt::format("+{} ⚡", amount), Spot::At(anchor::kTop, {0, -8}, {190, 56}), 48);
  card.currentPointsText = art::ui::AddText(face, "", Spot::At(anchor::kTop, {-50, -70}, {80, 44}), 36);
  art::ui::AddText(face, "→", Spot::At(anchor::kTop, {0, -70}, {30, 44}), 36);
  card.afterUpgradePointsText = art::ui::AddText(face, "", Spot::At(anchor::kTop, {50, -70}, {80, 44}), 36);
  card.afterUpgradePointsText->SetColor(Darker(kGo, 0.3f));
  card.purchaseButton =
      art::ui::AddButton(face, "Buy", Spot::At(anchor::kBottom, {0, 14}, {190, 100}), art::ui::Role::Coins);
  card.priceText = art::ui::LabelOf(*card.purchaseButton);

  Image& short_ = art::ui::AddCard(face, "Nomaoney", Spot::Fill(), Lighter(kHazard, 0.75f));
  card.Nomaoney = short_.object();
  art::ui::AddText(short_, "Not enough coins", Spot::At(anchor::kTop, {0, -20}, {190, 80}), 34);
  card.iapButton =
      art::ui::AddButton(short_, "Free", Spot::At(anchor::kBottom, {0, 14}, {190, 100}), art::ui::Role::Store);
  // The store's report of the purchase comes first; the board grants the points on the click.
  card.iapButton->object().GetOrAdd<shell::Button3DClicker>().onPointerDown.Subscribe(
      wallet, &shell::MoneyManager::BuySpeedPointstsunami);
  Button& close = art::ui::AddCloseButton(short_, Spot::At(anchor::kTopRight, {12, 12}, {70, 70}));
  close.object().Add<shell::Button3DClicker>();
  close.Bind([nomoney = card.Nomaoney] { nomoney->SetActive(false); });
  card.Nomaoney->SetActive(false);
  return card;
}

void AddSpeedShop(Scene& scene, shell::MoneyManager& wallet, collect_steal::PlayerSpeedManager& speed) {
  Object& stand = scene.Add("Speed board", kSpeedBoard);
  art::Model posts;
  posts.Rod({-3, -2.5f, 0}, {-3, 0, 0}, 0.12f, kPanel).Rod({3, -2.5f, 0}, {3, 0, 0}, 0.12f, kPanel);
  art::AddModel(stand, "Posts", posts);
  Rect& board = art::ui::AddSign(stand, "Board", {0, 0.3f, 0}, {720, 360});
  art::ui::AddCard(board, "Back", Spot::Fill(), Lighter(kBlue, 0.6f));
  art::ui::AddHeadline(board, "Speed", Spot::At(anchor::kTop, {0, 6}, {400, 70}), 60);
  auto& shop = stand.Add<collect_steal::SpeedShopUI>();
  shop.speedManager = speed;
  shop.moneyManager = wallet;
  shop.canvas = board.object().GetAbove<Canvas>();
  shop.card1 = AddSpeedCard(board, 0, 1, wallet);
  shop.card5 = AddSpeedCard(board, 1, 5, wallet);
  shop.card10 = AddSpeedCard(board, 2, 10, wallet);
  shop.globalCurrentSpeedText = art::ui::AddHeadline(board, "", Spot::At(anchor::kBottom, {0, -50}, {400, 50}), 40);
}

/// The rebirth panel and its button, and the text of the multiplier by the door.
void AddRebirth(Scene& scene, Rect& hud, collect_steal::RebirthManager& rebirth, Object& speedBoard) {
  const art::ui::Panel panel = art::ui::AddPanel(hud, "Rebirth", {900, 640}, {.closesItself = false});
  // Beside the panel, not on it, since a hidden panel's components never start.
  auto& shop = scene.Add("Rebirth shop").Add<collect_steal::RebirthShopUI>();
  shop.rebirthManager = rebirth;
  shop.shopPanel = panel.root;
  shop.closePanelButton = panel.close;
  shop.openPanelButton =
      art::ui::AddRoundButton(hud, "Rebirth", "🔄", Spot::At(anchor::kLeft, {90, 60}, art::ui::kRoundSize));
  shop.currentMultiplierText = art::ui::AddHeadline(panel.body, "", Spot::At(anchor::kTop, {-180, -30}, {240, 70}), 60);
  art::ui::AddHeadline(panel.body, "→", Spot::At(anchor::kTop, {0, -30}, {80, 70}), 60);
  shop.nextMultiplierText = art::ui::AddHeadline(panel.body, "", Spot::At(anchor::kTop, {180, -30}, {240, 70}), 60);
  shop.currentRebirthCountText = art::ui::AddText(panel.body, "", Spot::At(anchor::kTop, {-180, -110}, {240, 50}));
  shop.nextRebirthCountText = art::ui::AddText(panel.body, "", Spot::At(anchor::kTop, {180, -110}, {240, 50}));
  shop.speedProgressSlider = art::ui::AddBar(panel.body, "Speed", Spot::At(anchor::kTop, {0, -190}, {600, 50}));
  shop.speedProgressText = art::ui::AddHeadline(panel.body, "", Spot::At(anchor::kTop, {0, -190}, {300, 50}), 40);
  shop.standardRebirthButton =
      art::ui::AddButton(panel.body, "Rebirth", Spot::At(anchor::kBottom, {-200, 40}, {340, 124}));
  shop.premiumRebirthButton =
      art::ui::AddButton(panel.body, "FREE", Spot::At(anchor::kBottom, {200, 40}, {340, 124}), art::ui::Role::Store);
  shop.premiumButtonText = art::ui::LabelOf(*shop.premiumRebirthButton);
  shop.SpeedPanelADD = speedBoard;
}

void AddSpeedToggle(Rect& hud) {
  Object& root = AddRect(hud.object(), "Speed toggle", Spot::At(anchor::kTop, {0, -120}, {360, 90})).object();
  auto& toggle = root.Add<collect_steal::SpeedToggleUI>();
  toggle.toggleButton = art::ui::AddTile(root, "Toggle", Spot::Fill(), kPanel);
  toggle.progressSlider = art::ui::AddBar(*toggle.toggleButton, "Progress", Spot::Fill(14), kCoin);
  toggle.modeText = art::ui::AddHeadline(*toggle.toggleButton, "", Spot::Fill(), 44);
}

/// The ground that the bots walk: the plaza, the ground floors of the houses and the first three zones with their
/// trenches.
void BakeBotGround(Scene& scene) {
  std::vector<Vec3> walkable;
  const auto take = [&](const Object& root) {
    for (const Ref<Collider>& collider : root.GetAllBelow<Collider>(Search::IncludeInactive)) {
      if (!collider->isTrigger() && collider->transform().position().y < 1) collider->AppendTriangles(walkable);
    }
  };
  take(*scene.FindNamed("Plaza"));
  take(*scene.FindNamed("House")->Find("Floor 1"));
  for (const Ref<Object>& each : scene.FindNamed("Bot houses")->Children()) take(*each->Find("Floor 1"));
  Object& field = *scene.FindNamed("Field");
  for (const Ref<Collider>& collider : field.GetAllBelow<Collider>(Search::IncludeInactive)) {
    if (!collider->isTrigger() && collider->transform().position().z < 3 * kStride) collider->AppendTriangles(walkable);
  }
  Navigation::Bake(std::move(walkable), {.margin = 0.4f});
}

/// Four bots that fetch from the first three zones and fill the bots' houses, one a house.
void AddCarriers(Scene& scene, Object& player) {
  auto& list = scene.Add("Bot list").Add<course::BotListManager>();
  std::vector<Ref<Object>> starts;
  for (const Ref<Object>& house : scene.FindNamed("Bot houses")->Children()) {
    starts.push_back(house->AddChild("Bot start", {0, 0, 7}));
  }
  course::BotManagerInPoints& bots =
      kits::AddRoamers(scene, {.player = player, .points = starts, .list = list, .count = 4});
  for (size_t i = 0; i < bots.Bots.size(); ++i) {
    Object& bot = *bots.Bots[i];
    bot.tag = "Bot";
    auto& controller = *bot.Get<course::CourseBot>();
    controller.StartPos = starts[i];
    Object& house = *starts[i]->parent();
    std::vector<Ref<Object>> points;
    for (const Ref<collect_steal::BotStoragePoint>& slot :
         house.Find("Floor 1")->GetAllBelow<collect_steal::BotStoragePoint>()) {
      points.push_back(slot->object());
    }
    const float x = house.transform().position().x;
    points.push_back(scene.Add("Waypoint", {x * 0.4f, 0, -4}));
    points.push_back(scene.Add("Waypoint", {x * 0.3f, 0, 9}));
    controller.Points = points;
    if (const Ref<NavAgent> agent = bot.Get<NavAgent>()) agent->speed = 7;
    auto& carrier = bot.Add<collect_steal::BotHoldManager>();
    carrier.onlyFirstThreeRarityZones = true;
  }
}

/// What a wave leaves: one way back to the start.
Ref<Object> AddReturnPanel(Rect& hud, course::PlayerCheck& player, shell::MoneyManager& wallet) {
  const art::ui::Panel panel = art::ui::AddPanel(hud, "Swept away!", {720, 420}, {.band = kBlue, .dims = false});
  art::ui::AddText(panel.body, "What you carried is lost.", Spot::At(anchor::kTop, {0, -20}, {620, 70}));
  art::ui::AddButton(panel.body, "To the start", Spot::At(anchor::kBottom, {0, 30}, {480, 130}))
      .Bind(panel.root, &Object::SetActive, false)
      .Bind(player, &course::PlayerCheck::GoStartPoint)
      .Bind(wallet, &shell::MoneyManager::ShowInterstitial);
  panel.close.Bind(player, &course::PlayerCheck::GoStartPoint);
  return panel.root;
}

/// The way back to the menu, coins for an ad, and the one line that says what to do.
void AddHudButtons(Rect& hud, shell::MoneyManager& wallet) {
  art::ui::AddRoundButton(hud, "Menu", "🏠", Spot::At(anchor::kTopLeft, {90, -80}, art::ui::kRoundSize))
      .Bind(wallet, &shell::MoneyManager::OpenMenu);
  kits::AddFreeCoinsButton(hud, Spot::At(anchor::kTopRight, {-140, -150}, {240, 100}), wallet);
  const bool desktop = !Screen::IsMobile();
  Label& hint =
      art::ui::AddHeadline(hud,
                           desktop ? "Fetch a find past the waves and bring it home! WASD to run, Space to jump"
                                   : "Fetch a find past the waves and bring it home!",
                           Spot::At(anchor::kTop, {0, -220}, {1100, 60}), 44);
  hint.object().Destroy(6);
}

}  // namespace

void BuildTsunami(Scene& scene) {
  auto& store = scene.Add("Escape saves").Add<collect_steal::SaveManagerEscape>();
  store.gameId = kGameId;
  store.enableLogging = false;  // it would log every income read
  shell::MoneyManager& wallet = kits::AddWallet(scene);
  kits::AddMusicAndClicks(scene);
  kits::AddBrainrotCatalogue(scene);
  AddBeach(scene);
  AddBounds(scene);

  Rect& hud = art::ui::AddScreen(scene, "Hud");
  const kits::PlayerRig player = kits::AddPlayer(scene, hud, kStart);
  player.root.transform().SetRotation(Euler(0, 0, 0));
  player.controller.JumpSpeed = 13;
  auto& hands = player.root.Add<collect_steal::HoldManager>();
  hands.enableLogging = false;
  Slider& bar = art::ui::AddBar(hud, "Carry bar", Spot::At(anchor::kBottom, {0, 260}, {520, 44}), kGo);
  hands.progressRoot = bar.object();
  hands.progressSlider = bar;
  bar.object().SetActive(false);
  auto& check = player.root.Add<course::PlayerCheck>();
  check.kcm = player.motor;
  check.controller = player.controller;
  check.MeshPlayer = player.meshPlayer;
  check.MoneyManager = wallet;
  check.checkPointsManager = scene.Add("Checkpoints").Add<course::CheckPoints_Manager>();
  check.checkPointsManager->SetEnabled(false);
  check.StartPoint = scene.Add("StartPoint", kStart);
  check.thresholdY = -4;  // below the trenches' floors
  check.UiReturn = AddReturnPanel(hud, check, wallet);
  AddHudButtons(hud, wallet);

  Object& managers = scene.Add("Speed and rebirth");
  auto& speed = managers.Add<collect_steal::PlayerSpeedManager>();
  speed.characterController = player.controller;
  speed.moneyManager = wallet;
  speed.enableLogging = false;
  auto& rebirth = managers.Add<collect_steal::RebirthManager>();
  rebirth.speedManager = speed;
  rebirth.characterController = player.controller;
  rebirth.enableLogging = false;
  auto& toggle = managers.Add<collect_steal::SpeedToggleManager>();
  toggle.speedManager = speed;
  toggle.characterController = player.controller;
  toggle.rebirthManager = rebirth;
  toggle.enableLogging = false;
  AddSpeedShop(scene, wallet, speed);
  AddRebirth(scene, hud, rebirth, *scene.FindNamed("Speed board"));
  AddSpeedToggle(hud);

  collect_steal::HouseManager& house = kits::AddPlayerHouse(scene, wallet, {.moneyPads = true});
  Rect& sign = art::ui::AddSign(house.object(), "Multiplier", {4, 3, 11.5f}, {200, 90});
  sign.transform().SetLocalRotation(Euler(0, 180, 0));
  rebirth.multiplier3DText = art::ui::AddHeadline(sign, "", Spot::Fill(), 64);
  kits::AddBotHouses(scene);
  kits::AddAlbum(scene, hud, 24).enableLogging = false;
  scene.Add("VIP").Add<collect_steal::VIPManager>().enableLogging = false;
  Button& vip =
      art::ui::AddRoundButton(hud, "VIP", "👑", Spot::At(anchor::kTopLeft, {240, -80}, art::ui::kRoundSize), kVip);
  auto& offer = vip.object().Add<collect_steal::VIPShopUI>();
  offer.purchaseButton = vip;
  vip.Bind(offer, &collect_steal::VIPShopUI::OnPurchaseClicked);

  Object& field = scene.Add("Field");
  auto& spawns = field.Add<collect_steal::BrainrotSpawnManager>();
  spawns.enableLogging = false;
  spawns.brainrotSpawnerPrefab = Pickup();
  spawns.maxActiveSpawners = 24;
  spawns.playerTransform = player.root;
  spawns.holdManager = hands;
  Ref<Object>* zones[kRarityCount] = {&spawns.commonSpawnZone,   &spawns.uncommonSpawnZone,  &spawns.rareSpawnZone,
                                      &spawns.mysticSpawnZone,   &spawns.legendarySpawnZone, &spawns.cosmicSpawnZone,
                                      &spawns.mythicalSpawnZone, &spawns.secretSpawnZone};
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    *zones[rarity] = AddZone(field, rarity);
    AddTrench(field, rarity);
  }
  AddWaves(scene);
  AddCarriers(scene, player.root);
  BakeBotGround(scene);
}

}  // namespace tumble::scenes
