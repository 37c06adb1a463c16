#pragma once

#include "content/art/ui_theme.h"
#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/shop.h"
#include "plane_build/inventory.h"
#include "plane_build/saving/save_manager.h"
#include "plane_build/saving/save_slots.h"
#include "plane_build/ui_manager.h"

namespace tumble::plane_flight {
class FlightController;
class SpawnManager;
}  // namespace tumble::plane_flight
namespace tumble::shell {
class SoundManager;
}

// What the workshop's pieces share while the scene is built.
namespace tumble::scenes::workshop {

/// Metres: the deck's top, and where the walker starts.
inline constexpr float kDeckY = 90;
inline constexpr Vec3 kWalkerStart{0, kDeckY, -22};
inline constexpr Vec3 kGiftBoxAt{-14, kDeckY + 1, -14};
/// The player's platform, in the middle of five; its top is the grid's floor.
inline constexpr Vec3 kPlotAt{0, kDeckY + 0.3f, 0};
inline constexpr float kPlotSize = 22;
/// Canvas units at the screen's top left that the banner ad takes from the scene's start; no control sits there.
inline constexpr Vec2 kBannerCorner{640, 100};

struct Site {
  Scene& scene;
  Rect& hud;  ///< The walker's screen, and everything the builder must not take a press on.
  plane_build::MoneyManagerBP& wallet;
  plane_build::Build_Manager& builder;
  plane_build::InventoryManager& stock;
  plane_build::InventoryUI& counters;
  plane_build::ShopManager& shop;
  plane_build::SaveSlotManager& slots;
  plane_build::UIManager& panels;
  Object& walker;

  /// A press here is not a tap on the world.
  void Blocks(const Component& element) const { Blocks(element.object()); }
  void Blocks(const Object& element) const { builder.blockingUIPanels.emplace_back(element.Get<Rect>()); }
};

/// The deck on the cliff, the canyon below, the five platforms and the sky. Returns the player's platform.
Object& AddAirfield(Scene& scene);
/// The box that fills with coins every twenty minutes.
void AddGiftBox(Scene& scene, plane_build::MoneyManagerBP& wallet);

/// The tray of parts with their counters, the confirm button, the bin and delete-all: the build view.
void AddBuildPanel(const Site& site);
/// The round buttons down the left side and the panels that they open.
void AddShopPanel(const Site& site, const Spot& opener);
void AddSlotPanel(const Site& site, const Spot& opener);
void AddWheelPanel(const Site& site, const Spot& opener);
/// Coin packs for the store, and coins for an ad.
void AddCoinPanel(const Site& site, const Spot& opener);
/// The wallet's offers: the free pack of parts after a while of building, and the store's rotating banners.
void AddOffers(const Site& site);

/// The slingshot that the flight starts from, between two poles at the runway's end, and the card that upgrades it.
void AddSlingshot(const Site& site, plane_flight::FlightController& flight, const Spot& opener);

/// The plane's movers and flight camera, the start button, the flight's controls and the crash's result panel.
void AddFlight(const Site& site, Object& holder, plane_flight::FlightController& flight);
/// The canyon's tiles of walls, obstacles and coins, laid ahead of the flying plane.
void AddCanyon(Scene& scene, plane_flight::FlightController& flight);

/// The rivals on the neighbouring plots, whose planes grow, fly down the canyon and crash, each followed by a
/// successor, set up by `spawner`. The first visit, before the plane's record is written, has none.
void AddRivals(const Site& site, plane_flight::SpawnManager& spawner, plane_flight::FlightController& flight,
               shell::SoundManager& sound);

/// A burst of fire and bits of debris that sink away; `size` 1 is a cannon ball's.
Template Blast(std::string name, float size);
/// Sparks and a puff of smoke where a crash throws a part off.
Template Breakaway();
/// A balloon on a stick, which a compensator puts up when the fuel runs out.
Template Balloon();

/// The guided first flight, for a player who has not had it: after every control it points at, and after the autosave.
void AddTutorial(const Site& site);

/// Once every control stands: takes those of building along with its view, so that none stays on in flight.
void MoveIntoBuilding(const Site& site);

/// Shared by the panels.
Sprite PartSprite(std::string_view key);
std::string_view TitleOf(std::string_view key);

}  // namespace tumble::scenes::workshop
