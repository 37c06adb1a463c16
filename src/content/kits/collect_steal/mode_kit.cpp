/*
 * Assembles what collect-and-steal scenes have in common, by calling the other kits and wiring
 * their results to one store and one wallet. AddBase comes first, since its Base goes into the
 * runner, the speed and the homes. AddRunner gives AddSpeed the player and its skins, and AddHomes
 * needs the Speed to put the rebirth multiplier on the house's board. AddCarriers and
 * BakeBotGround come after AddHomes, because they find the houses in the scene by name. Base and
 * Speed hold references to components that live in the scene, not copies.
 */
#include "content/kits/collect_steal/mode_kit.h"

#include "collect_steal/bots/bot_hold_manager.h"
#include "collect_steal/bots/bot_storage_point.h"
#include "collect_steal/speed/speed_shop.h"
#include "collect_steal/vip/vip.h"
#include "content/art/sounds.h"
#include "content/kits/bot_kit.h"
#include "content/kits/brainrot_kit.h"
#include "content/kits/collect_steal/field_kit.h"
#include "content/kits/collect_steal/house_kit.h"
#include "content/kits/sound_kit.h"
#include "content/kits/wallet_kit.h"
#include "course/checkpoints.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/screen.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/menu/scene_loader.h"
#include "shell/sound.h"

namespace tumble::kits::collect_steal_mode {

using namespace art::palette;

Base AddBase(Scene& scene, const char* gameId) {
  auto& store = scene.Add("Escape saves").Add<collect_steal::SaveManagerEscape>();
  store.gameId = gameId;
  store.enableLogging = false;  // it would log every income read
  shell::MoneyManager& wallet = AddWallet(scene);
  AddMusicAndClicks(scene);
  scene.Add("Shortcuts").Add<shell::BuildManager>();
  AddBrainrotCatalogue(scene);
  return {store, wallet};
}

namespace {

Ref<Object> AddLostPanel(Rect& hud, course::PlayerCheck& player, shell::MoneyManager& wallet,
                         const RunnerOptions& options) {
  const art::ui::Panel panel =
      art::ui::AddPanel(hud, std::string(options.lostTitle), {720, 420}, {.band = kBlue, .dims = false});
  art::ui::AddText(panel.body, options.lostText, Spot::At(anchor::kTop, {0, -20}, {620, 70}));
  // Hiding the panel comes first, then the way back, and the interstitial last, so that the player
  // already stands at the start behind it.
  art::ui::AddButton(panel.body, "To the start", Spot::At(anchor::kBottom, {0, 30}, {480, 130}))
      .Bind(panel.root, &Object::SetActive, false)
      .Bind(player, &course::PlayerCheck::GoStartPoint)
      .Bind(wallet, &shell::MoneyManager::ShowInterstitial);
  // Closing the panel has to bring the player back as well, or it would stay lost with no panel to
  // press. This way shows no interstitial.
  panel.close.Bind(player, &course::PlayerCheck::GoStartPoint);
  return panel.root;
}

}  // namespace

Runner AddRunner(Scene& scene, Rect& hud, const Base& base, const RunnerOptions& options) {
  const PlayerRig player = AddPlayer(scene, hud, options.start);
  player.root.transform().SetRotation(Euler(0, 0, 0));
  player.controller.JumpSpeed = 13;
  // There are no ladders here, and the camera keeps one view; these would only stand over the speed board.
  for (const char* unused : {"Ladder", "CameraMode", "Zoom"}) {
    if (const Ref<Object> button = hud.object().Find(unused)) button->SetActive(false);
  }
  auto& hands = player.root.Add<collect_steal::HoldManager>();
  hands.enableLogging = false;
  hands.brainrotVisualPrefab = HandPicture();
  // Every skin carries its find overhead, at one hold point.
  hands.playerSkins.clear();
  hands.holdPoints.clear();
  Object& overhead = player.root.AddChild("Hold point", {0, 2.7f, 0});
  // The two lists run in parallel, one hold point for each skin, so they are cleared and grown
  // together. The point hangs from the player's root and not from a skin, so it stays when skins
  // are switched.
  for (const Ref<Object>& skin : player.meshPlayer.Children()) {
    hands.playerSkins.push_back(skin);
    hands.holdPoints.push_back(overhead);
  }
  AddCarryBar(hud, hands);
  auto& check = player.root.Add<course::PlayerCheck>();
  check.kcm = player.motor;
  check.controller = player.controller;
  check.MeshPlayer = player.meshPlayer;
  check.MoneyManager = base.wallet;
  check.checkPointsManager = scene.Add("Checkpoints").Add<course::CheckPoints_Manager>();
  // Disabled, though the check still refers to it: here the way back leads to StartPoint.
  check.checkPointsManager->SetEnabled(false);
  check.StartPoint = scene.Add("StartPoint", options.start);
  check.thresholdY = options.thresholdY;
  check.UiReturn = AddLostPanel(hud, check, base.wallet, options);
  check.SoundManager = player.root.Add<shell::SoundManager>();
  check.damageSound = art::sounds::Hurt();
  check.AudioClipDeath = art::sounds::Death();
  return {player, hands, check};
}

Speed AddSpeed(Scene& scene, Rect& hud, const Base& base, const Runner& runner, Vec3 board,
               void (shell::MoneyManager::*freeEntry)()) {
  Object& managers = scene.Add("Speed and rebirth");
  auto& speed = managers.Add<collect_steal::PlayerSpeedManager>();
  speed.characterController = runner.rig.controller;
  speed.moneyManager = base.wallet;
  speed.enableLogging = false;
  speed.saveManager = base.store;
  for (const Ref<Object>& skin : runner.rig.meshPlayer.Children()) {
    // Skins that are not worn can be inactive, so the search includes them, or their run would not
    // keep pace after a change of skin. A skin without an animator is left out, so this list can
    // be shorter than that of the skins.
    if (const Ref<Animator> animator = skin->GetBelow<Animator>(Search::IncludeInactive)) {
      speed.animators.push_back(animator);
    }
  }
  // Rebirth points to speed, and the toggle to both, which fixes the order in which the three are
  // made.
  auto& rebirth = managers.Add<collect_steal::RebirthManager>();
  rebirth.speedManager = speed;
  rebirth.characterController = runner.rig.controller;
  rebirth.enableLogging = false;
  rebirth.saveManager = base.store;
  auto& toggle = managers.Add<collect_steal::SpeedToggleManager>();
  toggle.speedManager = speed;
  toggle.characterController = runner.rig.controller;
  toggle.rebirthManager = rebirth;
  toggle.enableLogging = false;
  toggle.saveManager = base.store;
  AddSpeedBoard(scene, board, speed, base.wallet, freeEntry);
  AddRebirthPanel(hud, rebirth);
  AddSpeedToggle(hud, toggle);
  return {speed, rebirth, toggle};
}

collect_steal::HouseManager& AddHomes(Scene& scene, Rect& hud, const Base& base, const Speed& speed, bool moneyPads,
                                      std::vector<Ref<Object>> vipGates) {
  collect_steal::HouseManager& house = AddPlayerHouse(scene, base.wallet, {.moneyPads = moneyPads});
  house.saveManager = base.store;
  // On the purchase board, which turns to the camera, so that it reads from the plaza and the field alike.
  Rect& purchaseSign = *house.canvasBillboardTarget->Find("Sign")->Get<Rect>();
  // The sign is reached through the names AddPlayerHouse gives its parts. The chip straddles the
  // sign's top edge, 64 above it and 16 below.
  Image& chip = art::ui::AddCard(purchaseSign, "Multiplier", Spot::At(anchor::kTop, {0, 64}, {180, 80}), kGo);
  speed.rebirth.multiplier3DText = art::ui::AddHeadline(chip, "", Spot::Fill(6), 56);
  AddBotHouses(scene).saveManager = base.store;
  AddAlbum(scene, hud, 24).saveManager = base.store;

  auto& vipManager = scene.Add("VIP").Add<collect_steal::VIPManager>();
  vipManager.objectsToDisableOnVIP = std::move(vipGates);
  vipManager.enableLogging = false;
  vipManager.saveManager = base.store;
  Button& vip =
      art::ui::AddRoundButton(hud, "VIP", "👑", Spot::At(anchor::kTopLeft, {240, -80}, art::ui::kRoundSize), kVip);
  auto& offer = vip.object().Add<collect_steal::VIPShopUI>();
  offer.purchaseButton = vip;
  offer.purchaseSound = art::sounds::Fanfare();
  // Not on the button, which hides as soon as VIP is granted.
  offer.audioSource = vipManager.object().Add<AudioSource>();
  vip.Bind(offer, &collect_steal::VIPShopUI::OnPurchaseClicked);
  return house;
}

void AddHudButtons(Rect& hud, shell::MoneyManager& wallet, std::string_view goal) {
  // The round buttons at the top left stand 150 apart: menu at 90, VIP at 240 and album at 390, so
  // another would go at 540.
  art::ui::AddRoundButton(hud, "Menu", "🏠", Spot::At(anchor::kTopLeft, {90, -80}, art::ui::kRoundSize))
      .Bind(wallet, &shell::MoneyManager::OpenMenu);
  AddFreeCoinsButton(hud, Spot::At(anchor::kTopRight, {-140, -150}, {240, 100}), wallet);
  // Below the row of buttons at the top left, and above the speed badge under it.
  art::ui::AddGoal(
      hud, {.text = goal, .keys = "WASD to run, Space to jump", .top = 214, .width = 960, .size = 44, .keysSize = 34});
}

void AddCarriers(Scene& scene, Object& player) {
  auto& list = scene.Add("Bot list").Add<course::BotListManager>();
  std::vector<Ref<Object>> starts;
  for (const Ref<Object>& house : scene.FindNamed("Bot houses")->Children()) {
    // A bot house is 12 m deep, so 7 puts the start a metre out in front of its door.
    starts.push_back(house->AddChild("Bot start", {0, 0, 7}));
  }
  course::BotManagerInPoints& bots = AddRoamers(scene, {.player = player, .points = starts, .list = list, .count = 4});
  // Bot i belongs to start i and, through that start's parent, to house i, so the count of 4 above
  // must not exceed the number of houses.
  for (size_t i = 0; i < bots.Bots.size(); ++i) {
    Object& bot = *bots.Bots[i];
    bot.tag = "Bot";
    auto& controller = *bot.Get<course::BotConntrollerMovingToPoints>();
    controller.StartPos = starts[i];
    Object& house = *starts[i]->parent();
    std::vector<Ref<Object>> points;
    // Only slots on the ground floor are targets, in keeping with BakeBotGround, which leaves the
    // upper floors out.
    for (const Ref<collect_steal::BotStoragePoint>& slot :
         house.Find("Floor 1")->GetAllBelow<collect_steal::BotStoragePoint>()) {
      points.push_back(slot->object());
    }
    const float x = house.transform().position().x;
    // Drawn in towards the middle but still apart: houses at -35, -20, 20 and 35 give x -14, -8, 8
    // and 14 here.
    points.push_back(scene.Add("Waypoint", {x * 0.4f, 0, -4}));
    points.push_back(scene.Add("Waypoint", {x * 0.3f, 0, 9}));
    controller.Points = points;
    if (const Ref<NavAgent> agent = bot.Get<NavAgent>()) agent->speed = 7;
    bot.Add<collect_steal::BotHoldManager>().onlyFirstThreeRarityZones = true;
  }
}

void BakeBotGround(Scene& scene, const Object& plaza, const Object& fieldRoot, float fieldEnd) {
  std::vector<Vec3> walkable;
  const auto take = [&](const Object& root) {
    for (const Ref<Collider>& collider : root.GetAllBelow<Collider>(Search::IncludeInactive)) {
      // Triggers are not ground, and the height tested is that of the collider's object, not of
      // its top. The slots have only triggers, so they leave no holes or bumps in the bots' floor.
      if (!collider->isTrigger() && collider->transform().position().y < 1) collider->AppendTriangles(walkable);
    }
  };
  take(plaza);
  take(*scene.FindNamed("House")->Find("Floor 1"));
  for (const Ref<Object>& each : scene.FindNamed("Bot houses")->Children()) take(*each->Find("Floor 1"));
  // Like `take`, with a limit along z. That too is tested on the object's position, so a piece
  // placed just before `fieldEnd` is taken whole, even where it reaches past.
  for (const Ref<Collider>& collider : fieldRoot.GetAllBelow<Collider>(Search::IncludeInactive)) {
    if (!collider->isTrigger() && collider->transform().position().y < 1 &&
        collider->transform().position().z < fieldEnd) {
      collider->AppendTriangles(walkable);
    }
  }
  Navigation::Bake(std::move(walkable), {.margin = 0.4f});
}

}  // namespace tumble::kits::collect_steal_mode
