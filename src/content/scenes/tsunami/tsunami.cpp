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
#include "content/kits/collect_steal/field_kit.h"
#include "content/kits/collect_steal/house_kit.h"
#include "content/kits/course/solids.h"
#include "content/kits/player_kit.h"
#include "content/kits/sound_kit.h"
#include "content/kits/wallet_kit.h"
#include "course/checkpoints.h"
#include "course/kill_zones.h"
#include "course/player/player_check.h"
#include "platform/animation/animator.h"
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
constexpr Vec3 kSpeedBoard{12, 2.5f, -6};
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

constexpr float kAlcove = 4;      ///< Metres square, beside each zone, outside the waves' width.
constexpr float kAlcoveFrom = 7;  ///< Metres into the zone where its gate starts.

/// Walls that a jump does not clear, with a low rail to show where they run, and the sea below, which drowns. On the
/// right of every zone a gate in the wall opens, for VIPs, onto an alcove that the waves pass by. Returns the gates.
std::vector<Ref<Object>> AddBounds(Scene& scene) {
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
  std::vector<Ref<Object>> gates;
  constexpr float kRight = kFieldWidth / 2 + 0.2f;
  float from = 0;
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    const float gate = kits::field::ZoneStart(rarity) + kAlcoveFrom;
    wall({kRight, 0, (from + gate) / 2}, {0.4f, 0, gate - from});
    from = gate + kAlcove;
    Object& door = bounds.AddChild("VIP gate", {kRight, 0, gate + kAlcove / 2});
    kits::AddSolidBox(door, {0.4f, 7, kAlcove}, {0, 0.5f, 0});
    art::Model bars;
    for (float z = -1.5f; z <= 1.5f; z += 0.75f) bars.Rod({0, 0, z}, {0, 2.6f, z}, 0.08f, kVip);
    bars.Box({0.3f, 0.3f, kAlcove}, {.at = {0, 2.7f, 0}, .color = kVip}, 0.05f);
    art::AddModel(door, "Bars", bars);
    gates.push_back(door);
    // The alcove: sand to stand on and walls on its three other sides.
    const float x = kRight + kAlcove / 2;
    kits::AddPlatform(bounds, {x, 0, gate + kAlcove / 2}, {kAlcove, kAlcove}, Lighter(kVip, 0.6f), kGroundDepth);
    wall({kRight + kAlcove + 0.2f, 0, gate + kAlcove / 2}, {0.4f, 0, kAlcove + 0.8f});
    wall({x, 0, gate - 0.2f}, {kAlcove, 0, 0.4f});
    wall({x, 0, gate + kAlcove + 0.2f}, {kAlcove, 0, 0.4f});
  }
  wall({kRight, 0, (from + kFieldEnd) / 2}, {0.4f, 0, kFieldEnd - from});
  wall({0, 0, kFieldEnd + 0.2f}, {kFieldWidth, 0, 0.4f});
  wall({-42.2f, 0, -20}, {0.4f, 0, 40});
  wall({42.2f, 0, -20}, {0.4f, 0, 40});
  wall({0, 0, -40.2f}, {84.8f, 0, 0.4f});
  wall({-(42 + kFieldWidth / 2) / 2, 0, 0.2f}, {42 - kFieldWidth / 2, 0, 0.4f});
  wall({(42 + kFieldWidth / 2) / 2, 0, 0.2f}, {42 - kFieldWidth / 2, 0, 0.4f});
  Object& sea = kits::AddZone(bounds, "Deep water", {0, -12, 100}, {400, 7, 400});
  sea.Add<course::kill>().KillOnlyPlayer = false;
  return gates;
}

/// The sand under a rarity's stretch, down to the sea; the field's kit lays its mat, signs and spawn points on it.
void AddZoneGround(Object& ground, int rarity) {
  kits::AddPlatform(ground, {0, 0, kits::field::ZoneStart(rarity) + kZoneLength / 2}, {kFieldWidth, kZoneLength}, kSand,
                    kGroundDepth);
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
  Object& field = *scene.FindNamed("Field ground");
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
  const std::vector<Ref<Object>> gates = AddBounds(scene);

  Rect& hud = art::ui::AddScreen(scene, "Hud");
  const kits::PlayerRig player = kits::AddPlayer(scene, hud, kStart);
  player.root.transform().SetRotation(Euler(0, 0, 0));
  player.controller.JumpSpeed = 13;
  auto& hands = player.root.Add<collect_steal::HoldManager>();
  hands.enableLogging = false;
  hands.brainrotVisualPrefab = kits::HandPicture();
  // Every skin carries its find overhead, at one hold point.
  hands.playerSkins.clear();
  hands.holdPoints.clear();
  Object& overhead = player.root.AddChild("Hold point", {0, 2.7f, 0});
  for (const Ref<Object>& skin : player.meshPlayer.Children()) {
    hands.playerSkins.push_back(skin);
    hands.holdPoints.push_back(overhead);
  }
  kits::AddCarryBar(hud, hands);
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
  speed.saveManager = store;
  for (const Ref<Object>& skin : player.meshPlayer.Children()) {
    if (const Ref<Animator> animator = skin->GetBelow<Animator>(Search::IncludeInactive)) {
      speed.animators.push_back(animator);
    }
  }
  auto& rebirth = managers.Add<collect_steal::RebirthManager>();
  rebirth.speedManager = speed;
  rebirth.characterController = player.controller;
  rebirth.enableLogging = false;
  rebirth.saveManager = store;
  auto& toggle = managers.Add<collect_steal::SpeedToggleManager>();
  toggle.speedManager = speed;
  toggle.characterController = player.controller;
  toggle.rebirthManager = rebirth;
  toggle.enableLogging = false;
  toggle.saveManager = store;
  collect_steal::SpeedShopUI& board =
      kits::AddSpeedBoard(scene, kSpeedBoard, speed, wallet, &shell::MoneyManager::BuySpeedPointstsunami);
  kits::AddRebirthPanel(hud, rebirth, board.object());
  kits::AddSpeedToggle(hud, toggle);

  collect_steal::HouseManager& house = kits::AddPlayerHouse(scene, wallet, {.moneyPads = true});
  house.saveManager = store;
  // On the purchase board, which turns to the camera, so that it reads from the plaza and the field alike.
  Rect& purchaseSign = *house.canvasBillboardTarget->Find("Sign")->Get<Rect>();
  Image& chip = art::ui::AddCard(purchaseSign, "Multiplier", Spot::At(anchor::kTop, {0, 64}, {180, 80}), kGo);
  rebirth.multiplier3DText = art::ui::AddHeadline(chip, "", Spot::Fill(6), 56);
  kits::AddBotHouses(scene).saveManager = store;
  kits::AddAlbum(scene, hud, 24).saveManager = store;
  auto& vipManager = scene.Add("VIP").Add<collect_steal::VIPManager>();
  vipManager.objectsToDisableOnVIP = gates;
  vipManager.enableLogging = false;
  vipManager.saveManager = store;
  Button& vip =
      art::ui::AddRoundButton(hud, "VIP", "👑", Spot::At(anchor::kTopLeft, {240, -80}, art::ui::kRoundSize), kVip);
  auto& offer = vip.object().Add<collect_steal::VIPShopUI>();
  offer.purchaseButton = vip;
  vip.Bind(offer, &collect_steal::VIPShopUI::OnPurchaseClicked);

  kits::AddField(scene, player.root, hands).enableLogging = false;
  Object& ground = scene.Add("Field ground");
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    AddZoneGround(ground, rarity);
    AddTrench(ground, rarity);
  }
  kits::AddWaves(scene, kits::WaveKind::Water).enableLogging = false;
  AddCarriers(scene, player.root);
  BakeBotGround(scene);
}

}  // namespace tumble::scenes
