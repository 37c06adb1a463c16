/*
 * Builds a scene around the workshop's money: wallet, prize wheel, gift box and a walker to
 * trigger the box, with the long-lived services running beside them. Constructing a `Workshop`
 * boots the game, and its scene function fills the store, adds the services, runs the `before`
 * hook, calls `Build` and ends with the `after` hook. Tests then work through the public refs, and
 * through helpers that walk into the box or backdate a stored time.
 */
#pragma once

#include "content/kits/services_kit.h"
#include "content/kits/wallet_kit.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/prizes.h"
#include "plane_build/inventory.h"
#include "plane_build/parts.h"
#include "plane_flight/flight_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "services/ads/ad_break.h"
#include "shell/wallet/goods.h"
#include "support/test_game.h"

namespace tumble::plane_build {

struct WorkshopOptions {
  // Called without a check for emptiness, unlike the other two hooks, so it must hold a callable;
  // the default does nothing.
  std::function<void()> prepare = [] {};                    ///< Fills the store before the scene starts.
  std::function<void(Scene&)> before = {};                  ///< Authors something ahead of the workshop.
  std::filesystem::path data;                               ///< The store's folder, as in `DriverOptions`.
  std::vector<std::pair<std::string, std::string>> script;  ///< For the outside services, before they start.
  std::function<void(struct Workshop&)> after = {};         ///< Changes the workshop before it starts.
};

/// The workshop's wallet with its break, the stock, the flight, the prize wheel and the gift box, beside the real ad
/// service. `walker` is a capsule tagged as the player.
struct Workshop {
  explicit Workshop(WorkshopOptions options = {})
      : game(support::DriverOptions{.scenes = {{"Test",
                                                [=, this](Scene& scene) {
                                                  // Written before `prepare` runs, so a test can
                                                  // replace it there.
                                                  Preferences::SetString("age_group", "age_18");
                                                  options.prepare();
                                                  kits::AddLongLivedServices(scene, kits::QaConsole::Absent);
                                                  if (options.before) options.before(scene);
                                                  Build(scene);
                                                  // Runs after `Build`, when the refs are set and can
                                                  // be changed through the workshop.
                                                  if (options.after) options.after(*this);
                                                }}},
                                    .data = options.data}) {
    // The script has to be filled before the boot that starts the services reading it.
    for (const auto& [key, value] : options.script) game.script().Set(key, value);
    game.Boot();
    game.Wait(0.1f);
  }

  static Object& Hidden(Object& parent, std::string name) {
    Object& child = parent.AddChild(std::move(name));
    child.SetActive(false);
    return child;
  }

  // The wallet, flight and stock come first because the wheel and the gift box are linked to them
  // as they are made.
  void Build(Scene& scene) {
    Object& holder = scene.Add("Wallet");
    wallet = holder.Add<MoneyManagerBP>();
    holder.Add<services::CoffeeBreakManager>().countdownText = holder.AddChild("Break").Add<Label>();
    kits::AddPurse(scene, *wallet);
    wallet->moneysound = holder.Add<AudioSource>();
    wallet->moneyText = holder.AddChild("Counter").Add<Label>();
    wallet->RewBanner = Hidden(holder, "RewBanner");
    wallet->noadsbutton = holder.AddChild("NoAds");

    flight = scene.Add("Flight").Add<plane_flight::FlightController>();
    stock = scene.Add("Stock").Add<InventoryManager>();
    wallet->FlightController = flight;
    wallet->inventoryManager = stock;

    Object& panel = scene.Add("WheelPanel");
    wheel = panel.Add<RouletteControllerBP>();
    wheel->moneyManager = wallet;
    wheel->inventoryManager = stock;
    wheel->rectTransform = panel.AddChild("Disc").Add<Rect>();
    wheel->spinButton = panel.AddChild("Spin").Add<Button>();
    wheel->spin1Button = panel.AddChild("Spin1").Add<Button>();
    wheel->prizeText = panel.AddChild("Prize").Add<Label>();
    wheel->cooldownText = panel.AddChild("Cooldown").Add<Label>();
    // The same object that carries `cooldownText`, so switching `tt` off hides that label with it.
    wheel->tt = wheel->cooldownText->object();
    wheel->spintxt = panel.AddChild("SpinCaption");
    wheel->butclose = Hidden(panel, "Close");
    wheel->spinDuration = 0.2f;
    wallet->rouletteController = wheel;

    Object& gift = scene.Add("GiftBox", kGiftAt);
    gift.Add<BoxCollider>(Vec3(2)).SetTrigger(true);
    box = gift.Add<GiftBoxCooldown>();
    box->moneyManager = wallet;
    box->_offline_money = gift.AddChild("Amount").Add<Label>();
    box->_time = gift.AddChild("Countdown").Add<Label>();

    walker = scene.Add("Walker", kAway);
    walker->tag = "Player";
    walker->Add<CapsuleCollider>();
  }

  // Two frames at the box let the trigger notice the walker, and two more away from it let it
  // notice the leaving, so the next call is a new entry.
  void WalkIntoTheBox() {
    walker->transform().SetPosition(kGiftAt);
    game.Frames(2);
    walker->transform().SetPosition(kAway);
    game.Frames(2);
  }
  // The wheel's own clock, so stamps made with `SetAgo` are measured on the same time: 60 seconds
  // ago is stored as `Now() - 60`.
  static int64_t Now() { return shell::PrizeWheel::GetUnixTimestamp(); }
  /// Stamps a preference that many seconds ago.
  static void SetAgo(const char* key, int64_t seconds) { Preferences::SetInt(key, static_cast<int>(Now() - seconds)); }

  static constexpr Vec3 kGiftAt{-14, 91, -14};
  // 14 m along x and 34 m along z from the gift box, far outside its 2 m trigger.
  static constexpr Vec3 kAway{0, 91, 20};

  Ref<MoneyManagerBP> wallet;
  Ref<plane_flight::FlightController> flight;
  Ref<InventoryManager> stock;
  Ref<RouletteControllerBP> wheel;
  Ref<GiftBoxCooldown> box;
  Ref<Object> walker;
  support::TestGame game;
};

}  // namespace tumble::plane_build
