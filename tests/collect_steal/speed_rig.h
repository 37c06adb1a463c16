/*
 * Builds a small scene around the player's speed and gives tests short access to its managers and
 * panels. Build serves as the scene builder of the TestGame: it makes the store, the wallet and
 * the player first, because the managers, the board and the rebirth panel are then wired to them
 * or to each other. The constructor runs three frames before a test begins, which is still too few
 * for the toggle to load. The store keeps its default game id, so raw preference keys begin with
 * RuvoriZozerer_.
 */
#pragma once

#include "collect_steal/rebirth/rebirth_manager.h"
#include "collect_steal/saving/save_manager_escape.h"
#include "collect_steal/speed/player_speed_manager.h"
#include "collect_steal/speed/speed_shop.h"
#include "collect_steal/speed/speed_toggle.h"
#include "content/art/ui_theme.h"
#include "content/kits/player_kit.h"
#include "content/kits/wallet_kit.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "support/test_game.h"

namespace tumble::collect_steal::testing {

/// The player's speed as the scenes wire it: the store, the wallet, the course player, the speed manager, the rebirth
/// manager, the toggle and its switch, the speed board with its three cards, and the rebirth panel.
class SpeedRig {
 public:
  struct Options {
    bool jumpPoints = false;
  };

  // A separate constructor instead of a default argument: Options has a default member
  // initialiser, which common compilers do not accept in a default argument before SpeedRig itself
  // is complete.
  SpeedRig() : SpeedRig(Options{}) {}
  explicit SpeedRig(Options options) : game([options](Scene& scene) { Build(scene, options); }) { game.Frames(3); }

  // The accessors look their objects up on each call, so they still work after game.Restart().
  // wallet() and walker() go through the speed manager, so a test that destroys it loses them too.
  PlayerSpeedManager& speed() const { return *PlayerSpeedManager::Instance; }
  RebirthManager& rebirth() const { return *RebirthManager::Instance; }
  SpeedToggleManager& toggle() const { return *SpeedToggleManager::Instance; }
  SpeedShopUI& board() const { return *Scene::Active().Find<SpeedShopUI>(); }
  RebirthShopUI& panel() const { return *Scene::Active().Find<RebirthShopUI>(); }
  shell::MoneyManager& wallet() const { return *speed().moneyManager; }
  course::MyCharacterController& walker() const { return *speed().characterController; }

  // Sets the balance outright instead of adding to it. Bucks is assigned directly, so the wallet's
  // text is refreshed by hand.
  void SetCoins(int coins) {
    wallet().Bucks = coins;
    wallet().RefreshTXT();
  }
  static std::string Text(const Ref<Label>& label) { return label->text(); }

  support::TestGame game;

 private:
  // The amount goes into the object names, such as "Buy 5" and "Free 5"; it does not set how many
  // points the card sells.
  static SpeedPurchaseCardUI Card(Rect& board, int amount, float x) {
    Rect& card = AddRect(board.object(), fmt::format("Card {}", amount), Spot::Centered({x, 0}, {300, 500}));
    SpeedPurchaseCardUI ui;
    ui.currentPointsText = art::ui::AddText(card, "", Spot::Centered({0, 200}, {280, 60}));
    ui.afterUpgradePointsText = art::ui::AddText(card, "", Spot::Centered({0, 130}, {280, 60}));
    ui.purchaseButton = art::ui::AddButton(card, fmt::format("Buy {}", amount), Spot::Centered({0, 0}, {280, 110}));
    ui.priceText = art::ui::LabelOf(*ui.purchaseButton);
    ui.iapButton = art::ui::AddButton(card, fmt::format("Free {}", amount), Spot::Centered({0, -150}, {280, 110}));
    ui.Nomaoney = card.object().AddChild("Nomaoney");
    // Starts hidden, so a test that finds it active knows the click opened it.
    ui.Nomaoney->SetActive(false);
    return ui;
  }

  static void Build(Scene& scene, Options options) {
    scene.Add("Store").Add<SaveManagerEscape>().enableLogging = false;
    shell::MoneyManager& wallet = kits::AddWallet(scene);
    Rect& hud = art::ui::AddScreen(scene, "Hud");
    const kits::PlayerRig player = kits::AddPlayer(scene, hud, {});
    // One object carries the speed, rebirth and toggle managers, so destroying the object of one
    // removes the three.
    Object& managers = scene.Add("Managers");
    auto& speed = managers.Add<PlayerSpeedManager>();
    speed.characterController = player.controller;
    speed.moneyManager = wallet;
    speed.animators = player.meshPlayer.GetAllBelow<Animator>(Search::IncludeInactive);
    speed.enableLogging = false;
    auto& rebirth = managers.Add<RebirthManager>();
    rebirth.speedManager = speed;
    rebirth.characterController = player.controller;
    rebirth.enableJumpPoints = options.jumpPoints;
    rebirth.enableLogging = false;
    Rect& sign = art::ui::AddSign(scene.Add("Sign", {0, 2, 6}), "Multiplier", {}, {300, 100});
    rebirth.multiplier3DText = art::ui::AddText(sign, "", Spot::Fill());
    auto& toggle = managers.Add<SpeedToggleManager>();
    toggle.speedManager = speed;
    toggle.characterController = player.controller;
    toggle.rebirthManager = rebirth;
    toggle.enableLogging = false;
    auto& toggleUi = hud.object().Add<SpeedToggleUI>();
    toggleUi.toggleButton = art::ui::AddButton(hud, "Speed", Spot::At(anchor::kLeft, {120, 0}, {200, 110}));
    toggleUi.modeText = art::ui::AddText(hud, "", Spot::At(anchor::kLeft, {120, 100}, {200, 60}));

    Rect& boardRect = art::ui::AddSign(scene.Add("Speed board", {12, 2.5f, 6}), "Board", {}, {1000, 600});
    auto& board = boardRect.object().Add<SpeedShopUI>();
    board.speedManager = speed;
    board.moneyManager = wallet;
    // Cards are 300 wide and stand 330 apart: they reach from -480 to 480 on a board 1000 wide,
    // with gaps of 30.
    board.card1 = Card(boardRect, 1, -330);
    board.card5 = Card(boardRect, 5, 0);
    board.card10 = Card(boardRect, 10, 330);

    // The component sits on the hud and not on the panel it shows, so hiding shopPanel does not
    // switch the component off with it.
    auto& panel = hud.object().Add<RebirthShopUI>();
    panel.rebirthManager = rebirth;
    const art::ui::Panel shop = art::ui::AddPanel(hud, "Rebirth", {900, 700});
    panel.shopPanel = shop.root;
    panel.speedProgressText = art::ui::AddText(shop.body, "", Spot::Centered({0, 150}, {400, 60}));
    panel.currentMultiplierText = art::ui::AddText(shop.body, "", Spot::Centered({-200, 50}, {200, 60}));
    panel.nextMultiplierText = art::ui::AddText(shop.body, "", Spot::Centered({200, 50}, {200, 60}));
    panel.standardRebirthButton = art::ui::AddButton(shop.body, "Rebirth", Spot::Centered({-200, -150}, {300, 110}));
    panel.premiumRebirthButton = art::ui::AddButton(shop.body, "Premium", Spot::Centered({200, -150}, {300, 110}));
    panel.premiumButtonText = art::ui::LabelOf(*panel.premiumRebirthButton);
    panel.SpeedPanelADD = scene.Add("SpeedPanelADD");
    panel.SpeedPanelADD->SetActive(false);
  }
};

}  // namespace tumble::collect_steal::testing
