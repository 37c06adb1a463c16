/*
 * Plays the plane workshop from the build plot through flight, crash and payout, and back to the
 * plot. Workshop enters the scene through the menu tile and looks up its live components; Flights
 * adds launching and whole flights. Tests mostly act through taps and then compare component
 * state, often with a copy taken before a flight or a restart. Parts either stand on the plane or
 * lie in stock, and many checks rest on that sum staying constant. The guided tests enter with the
 * tutorial unfinished and let an autoplayer follow the guide to a chosen step before they
 * interfere.
 */
#include "content/art/characters/character.h"
#include "content/art/sounds.h"
#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/economy/prizes.h"
#include "plane_build/economy/shop.h"
#include "plane_build/inventory.h"
#include "plane_build/saving/save_manager.h"
#include "plane_build/ui_manager.h"
#include "plane_flight/course/map_streamer.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/launch/slingshot.h"
#include "plane_flight/launch/slingshot_upgrades.h"
#include "plane_flight/plane/attitude.h"
#include "plane_flight/plane/flight_props.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/plane/plane_stats.h"
#include "plane_flight/plane/rocket.h"
#include "plane_flight/rivals/bot_block.h"
#include "platform/effects/particle_emitter.h"
#include "platform/game/application.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/pointer_router.h"
#include "shell/skins/map_skins.h"
#include "shell/sound.h"
#include "support/autoplay/autoplayer.h"
#include "support/benchmark.h"
#include "support/monkey.h"
#include "support/park_game.h"
#include "tutorial/blocker.h"
#include "tutorial/progress.h"
#include "tutorial/tutorial_manager.h"

#include <random>

namespace tumble {
namespace {

using namespace plane_build;
using support::ParkGame;

// Copies the counts into plain pairs, which can be compared with == and stay valid after a restart
// has replaced the component that owned the map. The order of the keys counts in the comparison.
std::vector<std::pair<std::string, int>> Counts(const OrderedMap<std::string, int>& counts) {
  std::vector<std::pair<std::string, int>> pairs;
  for (const auto& [key, count] : counts) pairs.emplace_back(key, count);
  return pairs;
}

/// The workshop, entered from the menu's tile, by a player who has had the guided first flight unless told otherwise.
struct Workshop {
  // The tutorial must be marked as completed before Enter, because the guide is already running
  // when an unmarked player arrives. Pass false for a player who still has the guide ahead.
  explicit Workshop(support::DriverOptions options = {}, bool guided = true) : game(std::move(options)) {
    if (guided) tutorial::TutorialProgressSaver().MarkAsCompleted();
    Enter();
  }

  void Enter() {
    game.TapWhenThere("Plane");
    game.Wait(0.5f);
  }
  /// Quits, starts again on the same store, and goes back in.
  void Restart() {
    game.Restart();
    game.Wait(0.5f);
    // A panel with "Close" may or may not stand over the menu after a restart, and it has to go
    // before the tile is tapped.
    if (game.CanTap("Close")) game.TapWhenThere("Close");
    Enter();
  }
  /// Builds with the whole stock, then flies once and banks the coins.
  void Build() { ASSERT_TRUE(support::Autoplay(game, 240).finished); }

  // These accessors look the component up at every call, so they find the new scene's one after a
  // restart. A reference kept from before would belong to the scene that was left.
  static const Build_Manager& Builder() { return ParkGame::The<Build_Manager>(); }
  static InventoryManager& Stock() { return ParkGame::The<InventoryManager>(); }
  static ShopManager& Shop() { return ParkGame::The<ShopManager>(); }
  static MoneyManagerBP& Wallet() { return ParkGame::The<MoneyManagerBP>(); }
  /// Kinds and lowest cells, in the order in which they stand on the plane.
  using Part = std::tuple<std::string, int, int, int>;
  static std::vector<Part> Parts() {
    std::vector<Part> placed;
    for (const PlanePart& part : SaveManager::PartsOf(Builder()))
      placed.emplace_back(part.itemType, part.x, part.y, part.z);
    // Tuples sort by kind, then x, y and z, so two planes with the same parts compare equal
    // whatever order they were built or loaded in.
    std::ranges::sort(placed);
    return placed;
  }
  static int Placed() { return static_cast<int>(Parts().size()); }
  /// The roots of the scene with that name.
  static int Count(std::string_view name) {
    // Only roots are counted; an object of that name below another one is missed.
    return static_cast<int>(std::ranges::count(Scene::Active().roots(), name, &Object::name));
  }
  static int Stocked() {
    int total = 0;
    for (const auto& [key, count] : Stock().GetInventory()) total += count;
    return total;
  }
  /// A tap on the screen over a part's middle.
  void TapPart(const Part& part) {
    const auto& [key, x, y, z] = part;
    // Half a cell is added on each axis to reach the middle: cell (0, 0, 1) is tapped at (0.5,
    // 0.5, 1.5) in the spawn zone's own space. For a part of several cells this is the middle of
    // its lowest cell.
    const Vec3 cell{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f};
    const Vec3 world = Builder().spawnZone->transform().ToWorld(cell);
    game.Tap(Vec2(Builder().buildCamera->ToScreen(world)));
    game.Wait(0.2f);
  }

  ParkGame game;
};

// The banner ad takes the top left corner from the scene's start, over whatever stands there.
TEST(PlaneWorkshop, TheBannerAdCoversNoControlOfTheBuildOrTheGuide) {
  // The guide is left on, since its controls share the screen with the banner.
  Workshop workshop({}, false);
  ParkGame& game = workshop.game;
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Placeholder: no advertisement"); }, 5));
  // Pressed anywhere near its middle, each control takes the press itself.
  const auto clear = [&](std::string_view name) {
    return game.WaitUntil(
        [&] {
          // The buttons are fetched again at each try, because controls appear and move while the
          // scene settles.
          const std::vector<support::PressableButton> buttons = game.Buttons();
          const auto found = std::ranges::find(buttons, name, &support::PressableButton::name);
          if (found == buttons.end()) return false;
          const Rect& rect = *found->object->Get<Rect>();
          const Area area = rect.area();
          return std::ranges::all_of(
              std::array{Vec2(0.5f), Vec2(0.25f), Vec2(0.75f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f)}, [&](Vec2 at) {
                const std::optional<Vec2> point = rect.ToScreen(area.min + area.Size() * at);
                // A point that has no place on the screen counts as covered. Otherwise the topmost
                // receiver there must be the control itself, so anything lying over it fails the
                // check.
                return point && PointerRouter::ReceiverAt(*point) == found->object;
              });
        },
        3);
  };
  // The guide holds back all but its own controls; the first gift's coins fly past the way home.
  EXPECT_TRUE(clear("Menu"));
  EXPECT_TRUE(clear("Skip"));
  // Skipping the guide releases the remaining controls, which can then be checked in the same way.
  game.TapWhenThere("Skip");
  for (const char* control : {"Menu", "PartShop", "Slots", "OpenWheel", "Slingshot", "StartFlight"}) {
    EXPECT_TRUE(clear(control)) << control;
  }
}

TEST(PlaneWorkshop, BuildsThePlaneOfTheStartingStockAndABoughtCrateThenFliesItAndBanksTheCoins) {
  Workshop shop;
  // The first plane, and the starting stock: five crates, a can and the seat that the plane has.
  EXPECT_EQ(Workshop::Placed(), 5);
  EXPECT_EQ(Workshop::Stock().GetItemCount(parts::kCube), 5);
  EXPECT_EQ(Workshop::Wallet().Bucks, 10);
  shop.Build();
  // Every part in stock has gone onto the plane, the crate bought on the way included.
  EXPECT_EQ(Workshop::Stocked(), 0);
  // One flight off the slingshot, down to the crash panel and back: the coins banked, the whole plane on the plot.
  const auto& flight = ParkGame::The<plane_flight::FlightController>();
  EXPECT_EQ(flight.flightcounter, 1);
  EXPECT_GT(flight.recordDistance, 200);
  EXPECT_GT(Workshop::Wallet().last_cash, 0);
  // The purse began at 10, paid for one crate and took in the flight's coins, so those three
  // figures must account for all of it.
  EXPECT_EQ(Workshop::Wallet().Bucks, 10 - *ShopManager::PriceOf(parts::kCube) + Workshop::Wallet().last_cash);
  // Twelve parts: the first plane's five, the five crates in stock, the can in stock and the crate
  // that was bought.
  EXPECT_EQ(Workshop::Placed(), 5 + 5 + 1 + 1);
  EXPECT_EQ(flight.planeParent->transform().position(), Workshop::Builder().spawnZone->transform().position());
  EXPECT_EQ(shop.game.faults(), 0);
}

TEST(PlaneWorkshop, TheCanyonLaysObstaclesAheadOfAFarFlightAndTakesThemBackOnTheReturn) {
  Workshop shop;
  shop.game.TapWhenThere("StartFlight");
  shop.game.Wait(1);
  const auto& flight = ParkGame::The<plane_flight::FlightController>();
  const auto sling = [] { return ParkGame::The<plane_flight::SlingshotController>().isSlingshotActive; };
  ASSERT_TRUE(sling());
  // A quick tap on the slung plane lets it go.
  const Vec3 plane = flight.planeParent->transform().position();
  shop.game.Tap(Vec2(Camera::Main()->ToScreen(plane)));
  // Both conditions are needed: the flight has begun and the slingshot has let go.
  ASSERT_TRUE(shop.game.WaitUntil([&] { return flight.isFlying && !sling(); }, 3));
  const Object& map = *ParkGame::The<plane_flight::MapStreamer>().mapRoot;
  // Far down the canyon, where the obstacles stand in rows.
  flight.planeParent->transform().SetPosition({0, 100, 3000});
  // Gives the streamer time to lay tiles around the plane's new place.
  shop.game.Wait(0.5f);
  int obstacles = 0;
  for (const Object* tile : map.children()) {
    // Looks at active tiles between z 2400 and 3600. Inactive ones are skipped, because tiles kept
    // for reuse may still carry rows of obstacles.
    if (tile->activeSelf() && std::abs(tile->transform().position().z - 3000) < 600)
      obstacles += static_cast<int>(
          std::ranges::count_if(tile->children(), [](const Object* child) { return child->name.starts_with("Row"); }));
  }
  EXPECT_GT(obstacles, 0);
  // Down through the canyon's floor, which ends the flight.
  flight.planeParent->transform().SetPosition({0, -20, 3000});
  ASSERT_TRUE(shop.game.WaitUntil([&] { return flight.CrushUi->activeSelf(); }, 10));
  shop.game.TapWhenThere("Collect");
  // The plane is away until it has been brought back to the plot; the tiles are counted only after
  // that.
  ASSERT_TRUE(shop.game.WaitUntil([&] { return !flight.planeAway; }, 5));
  shop.game.Wait(1);
  int live = 0;
  // A bool adds 0 or 1, so this counts the active tiles and leaves out those put aside for reuse.
  for (const Object* tile : map.children()) live += tile->activeSelf();
  EXPECT_EQ(live, 3) << "only the starters stay";
  EXPECT_EQ(shop.game.faults(), 0);
}

TEST(PlaneWorkshop, ThePreviewStandsOnTheFaceThatWasTappedUntilPlaced) {
  Workshop shop({.mobile = true});
  shop.game.PlacePlayer({0, 90.3f, -7});
  shop.game.Wait(1);
  shop.game.TapWhenThere("Cube");
  // The top of the first plane's fuel can, whose lowest cell is (0, 0, 1).
  const Vec3 top = Workshop::Builder().spawnZone->transform().ToWorld({0.5f, 0.98f, 1.5f});
  shop.game.Tap(Vec2(Workshop::Builder().buildCamera->ToScreen(top)));
  shop.game.Wait(0.2f);
  ASSERT_TRUE(Workshop::Builder().previewObject);
  // The tap fell at height 0.98 in cell (0, 0, 1), just under its upper face, so the preview takes
  // the next cell up, (0, 1, 1).
  EXPECT_EQ(Workshop::Builder().lastPreviewMin, IVec3(0, 1, 1));
  EXPECT_TRUE(Workshop::Builder().lastCanPlace);
  const Ref<MeshRenderer> tinted = Workshop::Builder().previewObject->GetBelow<MeshRenderer>();
  // The tint is an override on this renderer, so it is read there and not from the material.
  EXPECT_EQ(tinted->overrides.GetColor(kBaseColor), Workshop::Builder().validColor);
  shop.game.TapWhenThere("Place");
  EXPECT_TRUE(std::ranges::count(Workshop::Parts(), Workshop::Part{std::string(parts::kCube), 0, 1, 1}));
  // Placing takes the crate out of stock: five become four.
  EXPECT_EQ(Workshop::Stock().GetItemCount(parts::kCube), 4);
}

TEST(PlaneWorkshop, ThePressesOfTheBuildControlsStayOffThePlotAndTheCamera) {
  Workshop shop;
  shop.game.PlacePlayer({0, 90.3f, -7});
  shop.game.Wait(1.5f);
  shop.game.TapWhenThere("Cube");
  shop.game.Tap(Vec2(640, 330));
  shop.game.Wait(0.3f);
  ASSERT_TRUE(Workshop::Builder().previewObject);
  shop.game.TapWhenThere("Place");
  shop.game.Wait(0.5f);
  // "Place" hides itself as it acts: its release must not then count as a tap on the plot beneath it.
  EXPECT_FALSE(Workshop::Builder().previewObject);
  EXPECT_FALSE(shop.game.CanTap("Place"));
  // Four, not three: the press placed one crate only.
  EXPECT_EQ(Workshop::Stock().GetItemCount(parts::kCube), 4);

  // Dragging the tray sideways, as a player does to reach the last kinds of part.
  const Transform& camera = Camera::Main()->transform();
  // Kept as a value, to be compared with the camera's rotation after the drags.
  const Quat heading = camera.rotation();
  const auto buttons = shop.game.Buttons();
  // Any button of the tray gives its height on screen; the drags then run sideways along that
  // line.
  const Vec2 tray = std::ranges::find(buttons, "Cube", &support::PressableButton::name)->point;
  for (int drag = 0; drag < 2; ++drag) {
    Input::Post(TouchEvent{0, TouchPhase::Began, {900, tray.y}});
    for (const float x : {800.0f, 650.0f, 500.0f, 450.0f}) {
      // Frames pass between the touches, so that the game sees a finger moving over time and not
      // one jump.
      shop.game.Frames(6);
      Input::Post(TouchEvent{0, TouchPhase::Moved, {x, tray.y}});
    }
    shop.game.Frames(6);
    Input::Post(TouchEvent{0, TouchPhase::Ended, {450, tray.y}});
    shop.game.Wait(0.3f);
  }
  EXPECT_LT(Angle(heading, camera.rotation()), 1) << "a drag on the tray turned the camera";
  EXPECT_EQ(shop.game.faults(), 0);
}

TEST(PlaneWorkshop, DeletesOnePartThenAll) {
  Workshop shop({.mobile = true});
  shop.Build();
  // Twelve parts stand after the build and the stock is empty, which makes the counts below exact:
  // 11 placed and 1 in stock after one deletion, then 0 and 12.
  const int placed = Workshop::Placed();
  shop.game.TapWhenThere("Bin");
  // Held in a variable, because the search below returns an iterator into it and a temporary would
  // be gone by then.
  const auto parts = Workshop::Parts();
  const auto crate = *std::ranges::find_if(parts, [](const auto& part) { return std::get<0>(part) == parts::kCube; });
  shop.TapPart(crate);
  EXPECT_EQ(Workshop::Placed(), placed - 1);
  EXPECT_EQ(Workshop::Stock().GetItemCount(parts::kCube), 1);

  shop.game.TapWhenThere("Delete all");
  EXPECT_EQ(Workshop::Placed(), 0);
  EXPECT_EQ(Workshop::Stocked(), placed);
  // Leaving the delete mode brings back the tray of parts.
  shop.game.TapWhenThere("Done");
  EXPECT_FALSE(shop.game.CanTap("Delete all"));
  EXPECT_TRUE(shop.game.CanTap("Cube"));
}

TEST(PlaneWorkshop, TheShopSellsOutAndRestocks) {
  Workshop shop;
  Preferences::SetInt("Bucks", 0);
  Workshop::Wallet().AddCurrency(1000);
  shop.game.TapWhenThere("PartShop");
  const int* crates = Workshop::Shop().available.Find(std::string(parts::kCube));
  ASSERT_TRUE(crates && *crates > 0);
  const int before = Workshop::Stock().GetItemCount(parts::kCube);
  // Copied first, because the pointer leads into the shop's own counts, which the purchases bring
  // down to 0.
  const int sold = *crates;
  for (int i = 0; i < sold; ++i) shop.game.TapWhenThere("Buy Cube");
  EXPECT_EQ(*Workshop::Shop().available.Find(std::string(parts::kCube)), 0);
  EXPECT_EQ(Workshop::Stock().GetItemCount(parts::kCube), before + sold);
  EXPECT_TRUE(shop.game.Shows("x0"));

  // The crates' clock runs two minutes.
  shop.game.clock().Advance(121);
  // Advancing the clock takes no frames, so the game has to run on for a moment before the shop
  // can notice that the time is up.
  shop.game.Wait(1.5f);
  EXPECT_GT(*Workshop::Shop().available.Find(std::string(parts::kCube)), 0);
}

TEST(PlaneWorkshop, TheWheelSpinsFreeAndForCoins) {
  Workshop shop;
  Workshop::Wallet().AddCurrency(1000);
  shop.game.TapWhenThere("OpenWheel");
  // Weighs coins and parts in one number, because a prize may be either. With 1010 coins and six
  // parts it gives 7010; a part won makes it 8010, and 50 coins won would make it 7060.
  const auto worth = [] { return Workshop::Wallet().Bucks + 1000 * Workshop::Stocked(); };
  const int free = worth();
  shop.game.TapWhenThere("Free spin");
  // The prize comes when the wheel has stopped, so the spin is waited out before the comparison.
  shop.game.Wait(6);
  EXPECT_GT(worth(), free);
  // The free spin is used up by the first turn.
  EXPECT_FALSE(shop.game.CanTap("Free spin"));

  const int coins = Workshop::Wallet().Bucks;
  const int stocked = Workshop::Stocked();
  shop.game.TapWhenThere("Spin 350");
  // The price is taken at the tap, before the wheel has decided anything.
  EXPECT_EQ(Workshop::Wallet().Bucks, coins - 350);
  shop.game.Wait(6);
  // Compared with the purse after payment: a coin prize smaller than 350 would leave less than
  // before the spin and still be a win.
  EXPECT_TRUE(Workshop::Wallet().Bucks > coins - 350 || Workshop::Stocked() > stocked);
  // Closing asks for an ad break, and the workshop is still there behind it.
  shop.game.TapWhenThere("Close");
  EXPECT_FALSE(shop.game.CanTap("Spin 350"));
}

TEST(PlaneWorkshop, TheSlingshotCardSellsLevelsThatOutlastARestart) {
  Workshop shop;
  // Searched for at each call, so that the same lambda finds the new slingshot after the restart.
  const auto slingshot = [] { return Scene::Active().Find<plane_flight::SlingshotController>(); };
  ASSERT_TRUE(slingshot());
  EXPECT_FLOAT_EQ(slingshot()->maxPullBackDistance, 5);
  // Tops the purse up to exactly 250, whatever it holds: from 10 it adds 240. The two levels then
  // cost 100 and 150 and leave nothing.
  Workshop::Wallet().AddCurrency(250 - Workshop::Wallet().Bucks);
  shop.game.TapWhenThere("Slingshot");
  EXPECT_TRUE(shop.game.Shows("1/25"));
  shop.game.TapWhenThere("UpgradeSlingshot");
  const auto& upgrades = ParkGame::The<plane_flight::SlingshotUpgradeSystem>();
  ASSERT_TRUE(upgrades.audioSource);
  // Checked before the wait, while the sound of the purchase can still be playing.
  EXPECT_TRUE(upgrades.audioSource->IsPlaying()) << "a level bought is heard";
  shop.game.Wait(1);
  EXPECT_EQ(Workshop::Wallet().Bucks, 150);
  EXPECT_TRUE(shop.game.Shows("2/25"));
  EXPECT_FLOAT_EQ(slingshot()->maxPullBackDistance, 5.5f);
  shop.game.TapWhenThere("UpgradeSlingshot");
  EXPECT_EQ(Workshop::Wallet().Bucks, 0);
  EXPECT_FALSE(shop.game.CanTap("UpgradeSlingshot")) << "225 is out of reach";
  shop.Restart();
  shop.game.Wait(1);
  // Two levels at 0.5 each on top of 5, read from the slingshot of the scene loaded after the
  // restart.
  EXPECT_FLOAT_EQ(slingshot()->maxPullBackDistance, 6);
  EXPECT_FLOAT_EQ(slingshot()->launchForceMultiplier, 60);
}

TEST(PlaneWorkshop, TheGiftBoxPaysTheWalkerOnceItIsReady) {
  Workshop shop;
  // Dates the last gift 1300 seconds back, and does so before the restart, so that the box in the
  // new scene finds its waiting time already over.
  Preferences::SetInt("LastGiftTime", static_cast<int>(GiftBoxCooldown::GetUnixTimestamp() - 1300));
  shop.Restart();
  const int coins = Workshop::Wallet().Bucks;
  shop.game.PlacePlayer({-14, 90.2f, -18});
  // The gift has to be walked into: the player is set down a little way off and the stick is held
  // forward until the coins come.
  shop.game.Stick({0, 1});
  EXPECT_TRUE(shop.game.WaitUntil([&] { return Workshop::Wallet().Bucks > coins; }, 4));
  shop.game.Stick({0, 0});
}

TEST(PlaneWorkshop, ASlotKeepsAPlaneAndGivesItBack) {
  Workshop shop;
  shop.Build();
  const auto plane = Workshop::Parts();
  shop.game.TapWhenThere("Slots");
  shop.game.TapWhenThere("Save1");
  // Saving to a slot clears the plot and returns the parts to stock. The slot keeps the layout,
  // and loading it takes the parts out of stock again.
  EXPECT_EQ(Workshop::Placed(), 0);
  EXPECT_EQ(Workshop::Stocked(), static_cast<int>(plane.size()));
  shop.game.TapWhenThere("Load1");
  shop.game.Wait(2);
  EXPECT_EQ(Workshop::Parts(), plane);
  EXPECT_EQ(Workshop::Stocked(), 0);

  // An empty plane is saved only when the player says so.
  shop.game.TapWhenThere("Close");
  shop.game.TapWhenThere("Bin");
  shop.game.TapWhenThere("Delete all");
  shop.game.TapWhenThere("Done");
  shop.game.TapWhenThere("Slots");
  shop.game.TapWhenThere("Save1");
  // The first tap on an empty plot only brings up the question; the second button does the saving.
  EXPECT_TRUE(shop.game.CanTap("SaveEmpty1"));
  shop.game.TapWhenThere("SaveEmpty1");
  EXPECT_FALSE(shop.game.CanTap("SaveEmpty1"));
  shop.game.TapWhenThere("Load1");
  shop.game.Wait(1);
  // Loading now gives an empty plot, so the empty plane has replaced the one that the slot held
  // before, and its parts stay in stock.
  EXPECT_EQ(Workshop::Placed(), 0);
  EXPECT_EQ(Workshop::Stocked(), static_cast<int>(plane.size()));
}

TEST(PlaneWorkshop, ARestartFindsThePlaneStockShopAndCoinsAsTheyWere) {
  Workshop shop;
  shop.Build();
  shop.game.Wait(1);
  // These four are copies, taken before the restart replaces the components they came from.
  const auto plane = Workshop::Parts();
  const auto stock = Counts(Workshop::Stock().GetInventory());
  const auto forSale = Counts(Workshop::Shop().available);
  const int coins = Workshop::Wallet().Bucks;
  shop.Restart();
  shop.game.Wait(2);
  EXPECT_EQ(Workshop::Parts(), plane);
  EXPECT_EQ(Counts(Workshop::Stock().GetInventory()), stock);
  EXPECT_EQ(Counts(Workshop::Shop().available), forSale);
  EXPECT_EQ(Workshop::Wallet().Bucks, coins);
  // The same coins as every other mode's.
  Workshop::Wallet().OpenMenu();
  shop.game.Wait(1);
  EXPECT_EQ(Preferences::GetInt("Bucks"), coins);
  // The menu shows the same sum that the workshop's wallet held.
  EXPECT_TRUE(shop.game.Shows(std::to_string(coins)));
}

// Three runs of twenty random steps, a test each, so that they spread over the cores.
class PartsKept : public testing::TestWithParam<unsigned> {};

TEST_P(PartsKept, NoPartIsMadeOrLostByPlacingDeletingBuyingAndRestarting) {
  Workshop shop;
  Workshop::Wallet().AddCurrency(5000);
  // The first plane's five parts, five crates and a can.
  int granted = 11;
  // The standard fixes this generator's sequence for a given seed, so a failed run repeats step
  // for step.
  std::mt19937 random(GetParam());
  // Gives 0 up to below - 1. The bound must be above zero, since a remainder by zero is undefined.
  const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  for (int step = 0; step < 20; ++step) {
    SCOPED_TRACE(step);
    switch (pick(6)) {
      case 0:
      case 1: {
        // "Done" is there only in delete mode, which has to be left before the autoplayer can
        // build. The deleting cases below make the same test the other way round.
        if (shop.game.CanTap("Done")) shop.game.TapWhenThere("Done");
        // Without coins the autoplayer buys no crate on its way, so that only the plane's own parts are in play; the
        // shop is visited below. They come back afterwards, with whatever the flight earned.
        const int coins = std::exchange(Workshop::Wallet().Bucks, 0);
        shop.Build();
        Workshop::Wallet().AddCurrency(coins);
        break;
      }
      case 2:
        if (!shop.game.CanTap("Done")) shop.game.TapWhenThere("Bin");
        // With no parts left there is nothing to pick, and pick(0) must not be called. A deleted
        // part goes to stock, so the total stays as it was.
        if (const auto parts = Workshop::Parts(); !parts.empty())
          shop.TapPart(parts[pick(static_cast<int>(parts.size()))]);
        break;
      case 3: {
        const int before = Workshop::Stocked();
        shop.game.TapWhenThere("PartShop");
        // Plain Tap is used, as a kind may be sold out or too dear by now.
        for (const char* key : {"Buy Cube", "Buy Krilo 1", "Buy Benzin 1"}) shop.game.Tap(key);
        // Counts what really arrived: if two of the three purchases go through, the total to
        // expect rises by two.
        granted += Workshop::Stocked() - before;
        shop.game.TapWhenThere("Close");
        break;
      }
      case 4:
        if (!shop.game.CanTap("Done")) shop.game.TapWhenThere("Bin");
        shop.game.TapWhenThere("Delete all");
        break;
      // The remaining value, 5, quits and returns, so whatever was placed or deleted before it
      // must have been saved.
      default: shop.Restart(); break;
    }
    shop.game.Wait(0.5f);
    // Checked after each step and fatal, so the trace names the first step that made or lost a
    // part.
    ASSERT_EQ(Workshop::Placed() + Workshop::Stocked(), granted);
  }
}

INSTANTIATE_TEST_SUITE_P(PlaneWorkshop, PartsKept, testing::Values(7u, 8u, 9u));

TEST(PlaneWorkshop, ARecordThatCannotBeTrustedLeavesAUsableSceneAndTheCoins) {
  // In turn: a record cut off in the middle, text that is no record, a count of the wrong type,
  // and a well-formed record with an unknown kind and a cell far off the grid.
  const char* records[] = {
      R"({"items":[{"itemType":"Cube","count":3}],"parts":[{"x":0,)",
      "not a record",
      R"({"items":[{"itemType":"Cube","count":"three"}],"parts":[]})",
      R"({"items":[],"parts":[{"x":0,"y":0,"z":0,"itemType":"Hovercraft"},{"x":40,"y":0,"z":0,"itemType":"Cube"}]})",
  };
  for (const char* record : records) {
    SCOPED_TRACE(record);
    ParkGame game;
    // Written before the tile is tapped, because the workshop reads its record as it is entered.
    Preferences::SetInt("FirstLaunchDone", 1);
    Preferences::SetInt("Bucks", 120);
    Preferences::SetString("SaveData", record);
    game.TapWhenThere("Plane");
    game.Wait(1);
    EXPECT_TRUE(game.Logged("The plane record in"));
    // The coins are stored apart from the plane's record and must come through its failure
    // untouched.
    EXPECT_EQ(Workshop::Wallet().Bucks, 120);
    // A part that no kind knows is gone; one off the grid stands where it was stored.
    EXPECT_EQ(Workshop::Placed(), std::string_view(record).find("\"x\":40") == std::string_view::npos ? 0 : 1);
    // Beyond loading, the scene has to be playable: the autoplayer must get to its end from what
    // is left.
    EXPECT_TRUE(support::Autoplay(game, 60).finished);
    EXPECT_EQ(game.faults(), 0);
  }
}

TEST(PlaneWorkshop, AWalkerWhoFallsOffTheCliffIsBackAtTheStart) {
  Workshop shop;
  shop.game.PlacePlayer({0, 90.1f, 37});
  shop.game.Stick({0, 1});
  // The ground lies at about 90, so below 85 the walker has clearly gone over the edge.
  EXPECT_TRUE(shop.game.WaitUntil([&] { return shop.game.Player()->transform().position().y < 85; }, 4));
  // The stick is let go before the return, or the walker would set off from the start at once and
  // could miss the check.
  shop.game.Stick({0, 0});
  EXPECT_TRUE(shop.game.WaitUntil(
      [&] {
        return Distance(shop.game.Player()->transform().position(), {0, 90, -22}) < 0.5f;
      },
      4));
}

/// The workshop's flights, one after another: off the slingshot with a tap, straight on until the plane comes down.
struct Flights : Workshop {
  using Workshop::Workshop;

  static const plane_flight::FlightController& Flight() { return ParkGame::The<plane_flight::FlightController>(); }
  // True from the moment that the plane hangs on the slingshot until it is let go.
  static bool Slung() { return ParkGame::The<plane_flight::SlingshotController>().isSlingshotActive; }

  /// From the start button to the moment that the plane is let go.
  void Launch() {
    game.TapWhenThere("StartFlight");
    ASSERT_TRUE(game.WaitUntil(Slung, 2));
    game.Wait(0.5f);
    // The plane's place on screen is worked out just before the tap, after the half second in
    // which plane and camera may still move.
    game.Tap(Vec2(Camera::Main()->ToScreen(Flight().planeParent->transform().position())));
    ASSERT_TRUE(game.WaitUntil([] { return Flight().isFlying && !Slung(); }, 3));
  }
  /// One whole flight: launched, crashed, banked and back on the plot.
  void FlyOnce() {
    Launch();
    // The limit is generous because the flight goes on by itself until the plane comes down.
    ASSERT_TRUE(game.WaitUntil([] { return Flight().CrushUi->activeSelf(); }, 240));
    game.TapWhenThere("Collect");
    // The flight counts as over only when the plane is home again, not when the panel closes.
    ASSERT_TRUE(game.WaitUntil([] { return !Flight().planeAway; }, 5));
    game.Wait(2);
    // The ad that may follow a banked flight.
    if (Application::IsCovered()) game.TapWhenThere("Close");
    game.Wait(0.5f);
  }

  /// Every object of the scene but the canyon's tiles, whose pools fill as flights meet more of them, and the rivals,
  /// who come and go on their own.
  static int ObjectsOutsideTheCanyon() {
    int count = 0;
    const Object* canyon = &*ParkGame::The<plane_flight::MapStreamer>().mapRoot;
    for (const Object* root : Scene::Active().roots()) {
      // A visit ends where its visitor says no, so each root is visited on its own.
      if (root != canyon && !root->Get<plane_flight::BotBlock>()) {
        // The comma expression counts the object and then returns true, so that the visit goes on.
        // Inactive objects count too, or hidden leftovers would pass unseen.
        root->Visit(Search::IncludeInactive, [&](Object&) { return ++count, true; });
      }
    }
    return count;
  }
  // Counts tiles in use and tiles put aside alike, which shows how far the pools have grown.
  static int TilesMade() {
    return static_cast<int>(ParkGame::The<plane_flight::MapStreamer>().mapRoot->children().size());
  }
};

TEST(PlaneWorkshop, TwentyFlightsInARowLeaveThePlaneTheSceneAndTheMemoryAsTheyWere) {
  Flights flights;
  const auto whole = Workshop::Parts();
  flights.FlyOnce();
  // The baseline is taken after one whole flight, so that objects made once and kept are in it.
  // Seven seconds outlast the 6 s for which thrown parts lie about.
  flights.game.Wait(7);
  const int objects = Flights::ObjectsOutsideTheCanyon();
  double memory = 0;
  for (int flight = 2; flight <= 20; ++flight) {
    SCOPED_TRACE(flight);
    flights.FlyOnce();
    ASSERT_EQ(Workshop::Parts(), whole);
    // The parts that a rival throws off in a crash go 6 s later.
    EXPECT_TRUE(flights.game.WaitUntil([&] { return Flights::ObjectsOutsideTheCanyon() == objects; }, 7))
        << Flights::ObjectsOutsideTheCanyon() << " objects, not " << objects;
    // Fifteen kinds of tile, a few of each kept for the next flight.
    EXPECT_LE(Flights::TilesMade(), 3 + 2 * 15);
    // Memory is measured from the fifth flight on, when the pools have had some flights to fill,
    // so that only growth beyond them counts.
    if (flight == 5) memory = support::LiveMiB();
  }
  // One flight before the loop and nineteen in it.
  EXPECT_EQ(Flights::Flight().flightcounter, 20);
  EXPECT_GT(Flights::Flight().recordDistance, 300) << "they flew";
  EXPECT_LT(support::LiveMiB() - memory, 16) << "from the fifth flight to the twentieth, in MiB";
  EXPECT_EQ(flights.game.faults(), 0);
}

TEST(PlaneWorkshop, QuittingAtAnyMomentOfAFlightOrACrashLosesNoPart) {
  enum class Moment { OnTheSlingshot, HangingAfterTheRelease, InFlight, WhileThePartsScatter, OnTheCrashPanel };
  for (const Moment moment : {Moment::OnTheSlingshot, Moment::HangingAfterTheRelease, Moment::InFlight,
                              Moment::WhileThePartsScatter, Moment::OnTheCrashPanel}) {
    SCOPED_TRACE(static_cast<int>(moment));
    Flights flights;
    // The plane and the stock are noted on the plot, before anything leaves it.
    const auto whole = Workshop::Parts();
    const int stocked = Workshop::Stocked();
    if (moment == Moment::OnTheSlingshot) {
      flights.game.TapWhenThere("StartFlight");
      ASSERT_TRUE(flights.game.WaitUntil(Flights::Slung, 2));
    } else {
      // Launch returns as soon as the plane is let go, so quitting right after the release needs
      // no further wait.
      flights.Launch();
    }
    if (moment == Moment::InFlight) flights.game.Wait(6);
    // Both moments lie after the crash; the panel comes later, so that case waits on below.
    if (moment == Moment::WhileThePartsScatter || moment == Moment::OnTheCrashPanel) {
      ASSERT_TRUE(flights.game.WaitUntil([] { return Flights::Flight().HasCrashed(); }, 240));
    }
    if (moment == Moment::OnTheCrashPanel) {
      ASSERT_TRUE(flights.game.WaitUntil([] { return Flights::Flight().CrushUi->activeSelf(); }, 5));
    }
    flights.Restart();
    flights.game.Wait(1);
    // Nothing was banked or brought home before the quit, so the plane can only have come back
    // from what was saved.
    EXPECT_EQ(Workshop::Parts(), whole);
    EXPECT_EQ(Workshop::Stocked(), stocked);
    EXPECT_EQ(flights.game.faults(), 0);
  }
}

TEST(PlaneWorkshop, ATurboSpeedsTheFlightUpInFlamesAndARocketFliesAheadAndBursts) {
  Flights flights;
  auto& builder = ParkGame::The<Build_Manager>();
  // Puts the part on the plane without taking it from stock, so a test can use kinds that the
  // player does not own yet.
  ASSERT_TRUE(builder.SpawnSavedItemWithoutInventoryCheck({-3, 0, -3}, parts::kTurbo));
  ASSERT_TRUE(builder.SpawnSavedItemWithoutInventoryCheck({3, 0, -3}, parts::kRocket));
  // The added parts are saved with the plane before it leaves the plot.
  ParkGame::The<SaveManager>().Save();
  const auto& flight = Flights::Flight();
  flights.Launch();
  flights.game.Wait(1.6f);
  ASSERT_TRUE(flight.isFlying);

  // The rocket first: a turbo speeds the plane up as fast as a rocket flies.
  const Ref<plane_flight::RocketController> rocket = flight.planeParent->GetBelow<plane_flight::RocketController>();
  ASSERT_TRUE(rocket);
  flights.game.TapWhenThere("Rocket");
  flights.game.Wait(0.5f);
  // Tested again, because a rocket that had already burst would leave nothing to look at.
  ASSERT_TRUE(rocket);
  EXPECT_TRUE(rocket->IsLaunched());
  EXPECT_EQ(rocket->object().parent(), nullptr) << "it has left the plane";
  EXPECT_GT(rocket->transform().position().z, flight.planeParent->transform().position().z + 20);
  // The turbo is not lit yet, so an emitter found here would be smoke that stayed behind.
  EXPECT_FALSE(flight.planeParent->GetBelow<ParticleEmitter>()) << "its smoke went with it";
  const Ref<ParticleEmitter> smoke = rocket->object().GetBelow<ParticleEmitter>();
  ASSERT_TRUE(smoke) << "it draws smoke behind it";
  EXPECT_GT(smoke->ParticleCount(), 0);
  EXPECT_FALSE(flights.game.CanTap("Rocket")) << "the only rocket is gone";

  // Noted before the turbo is lit, as the figure that it has to beat.
  const float cruising = flight.currentBoostMultiplier;
  flights.game.TapWhenThere("Turbo");
  flights.game.Wait(0.2f);
  EXPECT_GT(flight.currentBoostMultiplier, cruising);
  // The rocket took its smoke along, so the emitter now found below the plane is the turbo's
  // flame.
  const Ref<ParticleEmitter> flame = flight.planeParent->GetBelow<ParticleEmitter>();
  ASSERT_TRUE(flame) << "a lit turbo shows its flame";
  EXPECT_TRUE(flame->IsPlaying());
  EXPECT_FALSE(flights.game.CanTap("Turbo")) << "the turbo is spent";
  ASSERT_TRUE(
      flights.game.WaitUntil([] { return static_cast<bool>(Scene::Active().FindNamed("RocketBlast(Clone)")); }, 9));
  EXPECT_EQ(flights.game.faults(), 0);
}

// Each tall fin adds 10 degrees a second to the turn, up to the tuning's most; the bank and the tilt come along.
TEST(PlaneWorkshop, TailFinsTurnThePlaneAsFastAsTheirFiguresSay) {
  std::vector<float> turned;
  for (const int fins : {0, 3}) {
    SCOPED_TRACE(fins);
    Flights flights;
    auto& builder = ParkGame::The<Build_Manager>();
    // Three fins stand at x = -1, 0 and 1. With none, the loop would start at -1 and end below -1,
    // so it does not run.
    for (int x = -1; x < fins - 1; ++x)
      ASSERT_TRUE(builder.SpawnSavedItemWithoutInventoryCheck({x, 0, 0}, parts::kKil2));
    ParkGame::The<SaveManager>().Save();
    flights.Launch();
    flights.game.Wait(1.6f);  // The steering is on from 1.5 s after the launch.
    const auto& stats = *Flights::Flight().planeManager;
    const auto& yaw = *Flights::Flight().yPlaneRotate;
    // The base is 50 degrees a second, and three fins at 10 each make it 80.
    EXPECT_EQ(stats.yawSpeed, fins == 0 ? 50 : 80);
    const auto heading = [&] { return EulerAngles(Flights::Flight().planeParent->transform().rotation()).y; };
    flights.game.Stick({1, 0});
    // The turn takes a moment to reach its full rate, so measuring starts half a second after the
    // stick is pushed.
    flights.game.Wait(0.5f);
    const float from = heading();
    flights.game.Wait(1);
    EXPECT_NEAR(yaw.currentYawRate, stats.yawSpeed, 0.01f);
    // DeltaAngle takes the shorter way round, so passing 360 does no harm: from 350 to 40 counts
    // as 50.
    turned.push_back(DeltaAngle(from, heading()));
    EXPECT_NEAR(turned.back(), stats.yawSpeed, 3) << "degrees in a second";
    // ToSigned brings the angle into the range around zero, so that 315 reads as -45 and can be
    // compared with the limits.
    EXPECT_GT(
        plane_flight::ZPlaneRotate::ToSigned(EulerAngles(Flights::Flight().planeParent->transform().rotation()).z), -46)
        << "banked within its limit";
    EXPECT_LT(
        plane_flight::ZPlaneRotate::ToSigned(EulerAngles(Flights::Flight().planeParent->transform().rotation()).z), -20)
        << "banked into the turn";
    flights.game.Stick({0, 0});
    EXPECT_EQ(flights.game.faults(), 0);
  }
  // The gain of three fins by itself: 80 - 50 = 30 degrees in the measured second.
  EXPECT_NEAR(turned[1] - turned[0], 30, 3);
}

TEST(PlaneWorkshop, ThePlaneDronesInFlightAPartSnapsOffAudiblyAndTheCrashGoesOffWithABang) {
  Flights flights;
  const auto& flight = Flights::Flight();
  const auto& sound = ParkGame::The<shell::SoundManager>();
  flights.Launch();
  flights.game.Wait(1.6f);
  ASSERT_TRUE(flight.isFlying);
  EXPECT_TRUE(sound.loopingSoundSource->IsPlaying());
  // Compares addresses: it must be the one shared propeller clip, not just a clip like it.
  EXPECT_EQ(sound.loopingSoundSource->clip.Get(), &art::sounds::Propeller());

  // A wing knocked off, as a wall of the canyon would.
  ASSERT_TRUE(flights.game.WaitUntil([&] { return !sound.shortSoundSource->IsPlaying(); }, 2));
  const Ref<Object> wing = flight.planeParent->Find(std::string(parts::kKrilo1) + "(Clone)");
  ASSERT_TRUE(wing);
  // The hit is handed straight to the flight controller, so the test needs no wall in the plane's
  // way.
  ParkGame::The<plane_flight::FlightController>().HandleCollision(wing, wing->transform().position(), {0, 0, -1});
  flights.game.Frames(3);
  // The short source was silent just before the hit, so what plays now was started by it.
  EXPECT_TRUE(sound.shortSoundSource->IsPlaying());
  EXPECT_TRUE(sound.loopingSoundSource->IsPlaying()) << "the propeller is still on";

  // Counted after the wing has gone and before the crash, because this is the number of puffs to
  // expect. Children without a PlacedPart are left out.
  const int parts = static_cast<int>(std::ranges::count_if(
      flight.planeParent->children(), [](const Object* child) { return static_cast<bool>(child->Get<PlacedPart>()); }));
  flight.planeParent->transform().SetPosition({0, -20, flight.planeParent->transform().position().z});
  // The plane was put under the canyon's floor at its own distance, which ends the flight.
  ASSERT_TRUE(flights.game.WaitUntil([&] { return flight.HasCrashed(); }, 3));
  flights.game.Frames(2);
  EXPECT_TRUE(sound.explosionSoundSource->IsPlaying());
  EXPECT_FALSE(sound.loopingSoundSource->IsPlaying());
  EXPECT_EQ(Workshop::Count("SeatBlast(Clone)"), 1);
  EXPECT_TRUE(flights.game.WaitUntil([&] { return Workshop::Count("Breakaway(Clone)") == parts; }, 1))
      << "a puff at each of " << parts << " parts, not " << Workshop::Count("Breakaway(Clone)");
  flights.game.Wait(2);
  // The blast and the puffs must remove themselves, or they would pile up in the scene with each
  // crash.
  EXPECT_EQ(Workshop::Count("SeatBlast(Clone)") + Workshop::Count("Breakaway(Clone)"), 0) << "they clear away";
  EXPECT_EQ(flights.game.faults(), 0);
}

TEST(PlaneWorkshop, ThePilotWearsTheSkinChosenInTheWardrobe) {
  Flights flights;
  // Chosen before the launch, because the pilot is dressed for the flight from the stored number.
  Preferences::SetInt(shell::kLastSkinKey, 3);
  flights.Launch();
  const Ref<plane_flight::PlayerMeshController> pilot =
      Flights::Flight().planeParent->GetBelow<plane_flight::PlayerMeshController>();
  ASSERT_TRUE(pilot);
  // Fatal, because the loop below indexes playerMeshes up to kSkinCount.
  ASSERT_EQ(std::ssize(pilot->playerMeshes), art::kSkinCount);
  // Exactly one figure may be active, the one at index 3.
  for (int skin = 0; skin < art::kSkinCount; ++skin) EXPECT_EQ(pilot->playerMeshes[skin]->activeSelf(), skin == 3);
  EXPECT_TRUE(pilot->playerMeshes[3]->Find(art::SkinName(3))) << "in that skin's own figure";
  EXPECT_EQ(flights.game.faults(), 0);
}

TEST(PlaneWorkshop, WhenTheFuelRunsOutACompensatorPutsUpItsBalloon) {
  Flights flights;
  ASSERT_TRUE(ParkGame::The<Build_Manager>().SpawnSavedItemWithoutInventoryCheck({3, 0, -3}, parts::kKompensator));
  ParkGame::The<SaveManager>().Save();
  const auto& flight = Flights::Flight();
  flights.Launch();
  // Looked up anew at each call, since the balloon does not exist until the fuel is gone.
  const auto balloon = [&] { return flight.planeParent->GetBelow<plane_flight::BalloonController>(); };
  EXPECT_FALSE(balloon());
  // Flies on untouched until the tank is empty, which is what brings the balloon out.
  ASSERT_TRUE(flights.game.WaitUntil([&] { return flight.planeManager->currentFuel <= 0; }, 240));
  flights.game.Wait(0.5f);
  ASSERT_TRUE(balloon()) << "tied to the compensator";
  EXPECT_TRUE(balloon()->object().IsActive());
  ASSERT_TRUE(flights.game.WaitUntil([] { return Flights::Flight().CrushUi->activeSelf(); }, 240));
  flights.game.TapWhenThere("Collect");
  ASSERT_TRUE(flights.game.WaitUntil([] { return !Flights::Flight().planeAway; }, 5));
  const Ref<plane_flight::BalloonController> left = balloon();
  // Either outcome will do: the balloon removed or merely switched off.
  EXPECT_TRUE(!left || !left->object().IsActive()) << "none flies on the plane that is back";
  EXPECT_EQ(flights.game.faults(), 0);
}

TEST(PlaneWorkshop, AnAdDoublesTheFlightsCoinsAndAFailedOneLosesNone) {
  for (const bool adShows : {true, false}) {
    SCOPED_TRACE(adShows);
    Flights flights;
    // Scripted before the flight, so that the ad offered on the crash panel is the one that fails.
    if (!adShows) flights.game.script().Set("ads.show", "fail");
    flights.Launch();
    ASSERT_TRUE(flights.game.WaitUntil([] { return Flights::Flight().CrushUi->activeSelf(); }, 240));
    auto& wallet = Workshop::Wallet();
    // Read while the panel is up and the coins are still pending; banking would change both
    // figures.
    const int before = wallet.Bucks, earned = wallet.GetPendingTotal();
    // Without earnings the doubled and the plain sum would be equal and the test would show
    // nothing.
    ASSERT_GT(earned, 0);
    // The offer names what it banks.
    const std::vector<support::PressableButton> buttons = flights.game.Buttons();
    const auto offer = std::ranges::find(buttons, "x2", &support::PressableButton::name);
    ASSERT_NE(offer, buttons.end());
    // The space after the number guards against a longer one: with 120 earned it looks for "+240
    // ", which "+2400 " does not contain.
    EXPECT_THAT(offer->text, testing::HasSubstr(fmt::format("+{} ", 2 * earned)));
    flights.game.TapWhenThere("x2");
    flights.game.Wait(4);
    if (adShows) {
      ASSERT_TRUE(Application::IsCovered());
      flights.game.TapWhenThere("Collect");
      flights.game.Wait(5);
      // The ad's reward banks the doubled sum by itself, with no further tap on the panel.
      EXPECT_EQ(wallet.Bucks, before + 2 * earned);
      EXPECT_EQ(wallet.last_cash, 2 * earned);
      // Nothing is left to bank: the panel goes with its offer, and the plane comes home.
      EXPECT_FALSE(Flights::Flight().CrushUi->activeSelf());
      EXPECT_FALSE(flights.game.CanTap("x2"));
    } else {
      // A failed ad pays nothing and takes nothing: the earnings stay pending until they are
      // collected plainly.
      EXPECT_EQ(wallet.Bucks, before);
      // The panel still offers the coins as they are.
      flights.game.TapWhenThere("Collect");
      flights.game.Wait(2);
      EXPECT_EQ(wallet.Bucks, before + earned);
    }
    ASSERT_TRUE(flights.game.WaitUntil([] { return !Flights::Flight().planeAway; }, 8)) << "back at the plot";
    // Checked once more at home, because the return must not bank the same coins a second time.
    // With 120 earned the purse is up by 240 or by 120.
    EXPECT_EQ(wallet.Bucks, before + (adShows ? 2 : 1) * earned);
    // The next crash offers to double its own coins.
    flights.game.Wait(1);
    if (Application::IsCovered()) flights.game.TapWhenThere("Close");
    flights.Launch();
    ASSERT_TRUE(flights.game.WaitUntil([] { return Flights::Flight().CrushUi->activeSelf(); }, 240));
    EXPECT_TRUE(flights.game.CanTap("x2"));
    EXPECT_EQ(flights.game.faults(), 0);
  }
}

TEST(PlaneWorkshop, SurvivesAMonkeyOnAFreshStore) {
  for (const uint64_t seed : {1, 2, 3}) {
    // The guide is on, so the monkey also meets its panels and held-back controls.
    Workshop shop({.seed = seed}, false);
    support::Monkey(shop.game, 120, seed);
    EXPECT_TRUE(support::FindTheWayToTheMenu(shop.game, seed)) << "seed " << seed;
    EXPECT_TRUE(support::ParkGame::IsRunning()) << "seed " << seed;
    EXPECT_EQ(shop.game.faults(), 0) << seed;
  }
}

// The guided first flight, on a fresh store.

tutorial::TutorialManager& Guide() { return ParkGame::The<tutorial::TutorialManager>(); }

/// Plays on as the autoplayer would until `done`, within that many seconds of play.
bool PlayUntil(Workshop& shop, support::Autoplayer& player, const std::function<bool()>& done, float seconds) {
  // The limit is counted in frames run. The goal is tested before each move of the player, so it
  // makes no further move once the goal is reached.
  const int64_t until = shop.game.framesRun() + shop.game.FramesIn(seconds);
  while (!done() && shop.game.framesRun() < until) player.Play(shop.game);
  return done();
}

/// Follows the guide until the step is in hand and its cues are up.
void FollowTo(Workshop& shop, support::Autoplayer& player, int step) {
  // Waits for the step or any later one, so that a step passed over ends the wait at once and is
  // then reported by the exact comparison.
  ASSERT_TRUE(PlayUntil(
      shop, player, [&] { return Guide().currentStepIndex >= step; }, 60));
  ASSERT_EQ(Guide().currentStepIndex, step);
  shop.game.Frames(3);
}

/// Presses at a button's middle, as a finger would, whether or not it is held back.
void PressOn(Workshop& shop, std::string_view name) {
  // Finds the button by name among the active objects of the build screen, without asking whether
  // it can be tapped, since a held-back control would be refused by the usual helpers.
  Ref<Rect> rect;
  ParkGame::The<Build_Manager>().uiManager->buildUI->Visit(Search::ActiveOnly, [&](Object& each) {
    if (each.name == name && each.Get<Button>()) rect = each.Get<Rect>();
    // Returning false once the button is found ends the visit, so the first match is kept.
    return !rect;
  });
  ASSERT_TRUE(rect) << name;
  shop.game.Tap(*rect->ToScreen(rect->area().Center()));
  shop.game.Wait(0.3f);
}

// Pressed or probed during the guide, and expected to work again as soon as it has ended.
constexpr std::array kBuildControls{"StartFlight", "Bin", "Slots", "OpenWheel", "PartShop", "Slingshot", "Cube"};

TEST(GuidedFirstFlight, DoingOnlyWhatTheHandAndTheArrowShowPutsThePlaneInTheAir) {
  Workshop shop({}, false);
  ASSERT_TRUE(Guide().isRunning);
  EXPECT_TRUE(shop.game.Shows("Walk to your plane"));
  const auto player = support::MakeWorkshopPlayer();
  const auto& flight = ParkGame::The<plane_flight::FlightController>();
  ASSERT_TRUE(PlayUntil(
      shop, *player, [&] { return flight.isFlying; }, 60));
  // The first five parts and the crate that the first coins bought, in the plot's first cell.
  EXPECT_EQ(Workshop::Placed(), 6);
  EXPECT_TRUE(std::ranges::count(Workshop::Parts(), Workshop::Part{std::string(parts::kCube), 0, 0, 0}));
  // The guide has the player spend the starting coins on one crate and on nothing else.
  EXPECT_EQ(Workshop::Wallet().Bucks, 10 - *ShopManager::PriceOf(parts::kCube));
  // The purchase raised the stock from five to six, and placing the crate brought it back to five.
  EXPECT_EQ(Workshop::Stock().GetItemCount(parts::kCube), 5);
  // The guide needs a frame to notice that the flight has begun.
  shop.game.Frames(1);
  EXPECT_FALSE(Guide().isRunning) << "it ends as the plane is let go";
  EXPECT_TRUE(tutorial::TutorialProgressSaver().IsCompleted());
  // The flight is banked as any other, and every control that the guide held back works.
  ASSERT_TRUE(PlayUntil(
      shop, *player, [&] { return player->IsFinished(); }, 240));
  // The same player carries on from the air to the end of its task, so the coins come from the
  // flight that the guide led to.
  EXPECT_GT(Workshop::Wallet().last_cash, 0);
  for (const char* control : kBuildControls) EXPECT_TRUE(shop.game.CanTap(control)) << control;
  EXPECT_EQ(shop.game.faults(), 0);
}

// The build controls come up a moment after the scene: a walker already at the plot is led on once they are there.
TEST(GuidedFirstFlight, AWalkerAtThePlotBeforeTheControlsComeUpIsLedOnOnceTheyDo) {
  Workshop shop({}, false);
  const Ref<Object> shopButton = ParkGame::The<Build_Manager>().uiManager->buildUI->Find("PartShop");
  ASSERT_TRUE(shopButton);
  shop.game.PlacePlayer({0, 90.3f, -6});
  // Standing at the plot completes step 0, here before the build controls are up. The next step
  // points at a button that is still hidden, which is the case under test.
  ASSERT_TRUE(shop.game.WaitUntil([] { return Guide().currentStepIndex == 1; }, 1));
  EXPECT_FALSE(shopButton->IsActive()) << "the shop's button is not up yet";
  const auto player = support::MakeWorkshopPlayer();
  const auto& flight = ParkGame::The<plane_flight::FlightController>();
  ASSERT_TRUE(PlayUntil(
      shop, *player, [&] { return flight.isFlying; }, 60));
  EXPECT_TRUE(tutorial::TutorialProgressSaver().IsCompleted());
  EXPECT_EQ(shop.game.faults(), 0);
}

TEST(GuidedFirstFlight, TheLastStepLastsUntilThePlaneIsLetGo) {
  Workshop shop({}, false);
  const auto player = support::MakeWorkshopPlayer();
  FollowTo(shop, *player, 8);
  // Eight idle seconds show that the step does not run out by itself.
  shop.game.Wait(8);
  EXPECT_TRUE(Guide().isRunning);
  EXPECT_EQ(Guide().currentStepIndex, 8);
  EXPECT_TRUE(shop.game.Shows("Drag back and let go"));
  const auto& flight = ParkGame::The<plane_flight::FlightController>();
  // A tap on the hanging plane releases it, and that alone ends the guide.
  shop.game.Tap(Vec2(Camera::Main()->ToScreen(flight.planeParent->transform().position())));
  ASSERT_TRUE(shop.game.WaitUntil([&] { return flight.isFlying; }, 3));
  shop.game.Frames(1);
  EXPECT_FALSE(Guide().isRunning);
  EXPECT_TRUE(tutorial::TutorialProgressSaver().IsCompleted());
}

TEST(GuidedFirstFlight, HoldsBackEveryOtherBuildControlUntilSkipped) {
  Workshop shop({}, false);
  const auto player = support::MakeWorkshopPlayer();
  FollowTo(shop, *player, 1);
  for (const char* control : kBuildControls) {
    // Step 1 is about opening the shop, so "PartShop" is the one control expected to answer.
    EXPECT_EQ(shop.game.CanTap(control), std::string_view(control) == "PartShop") << control;
  }
  // Presses land on the held-back buttons themselves, to show that nothing happens, not merely
  // that they are reported as blocked. "PartShop" is left out because it would move the guide on.
  for (const char* control : {"Bin", "Slots", "OpenWheel", "Slingshot", "Cube", "StartFlight"}) PressOn(shop, control);
  const auto& slingshot = ParkGame::The<plane_flight::SlingshotController>();
  // The state of the builder and the slingshot answers for "Bin", "Cube" and "StartFlight"; the
  // missing panels answer for the other three.
  EXPECT_FALSE(Workshop::Builder().isDeleteMode);
  EXPECT_TRUE(Workshop::Builder().selectedItemType.empty());
  EXPECT_FALSE(slingshot.isSlingshotActive);
  for (const char* panel : {"My planes", "Prize wheel", "Pull further, fly faster!"})
    EXPECT_FALSE(shop.game.Shows(panel)) << panel;
  EXPECT_EQ(Guide().currentStepIndex, 1);

  shop.game.TapWhenThere("Skip");
  EXPECT_FALSE(Guide().isRunning);
  EXPECT_FALSE(shop.game.Shows("Open the shop"));
  for (const char* control : kBuildControls) EXPECT_TRUE(shop.game.CanTap(control)) << control;
  shop.game.TapWhenThere("Bin");
  EXPECT_TRUE(Workshop::Builder().isDeleteMode);
}

TEST(GuidedFirstFlight, TheBuilderShowsNoPreviewUnderThePointerUntilTheGuideEnds) {
  Workshop shop({}, false);
  const auto player = support::MakeWorkshopPlayer();
  FollowTo(shop, *player, 5);
  ASSERT_EQ(Workshop::Builder().selectedItemType, parts::kCube);
  EXPECT_FALSE(Workshop::Builder().IsTutorialCompleted());
  // No part stands there: TapPart uses only the cell. Its z of -3 sets it apart from the guide's
  // own cell (0, 0, 0).
  const Workshop::Part beside{std::string(parts::kCube), 0, 0, -3};
  shop.TapPart(beside);
  EXPECT_FALSE(Workshop::Builder().previewObject) << "only the plus brings one up";
  // Following on to step 6 presses the plus, which puts the preview in the guide's cell.
  FollowTo(shop, *player, 6);
  ASSERT_TRUE(Workshop::Builder().previewObject);
  EXPECT_EQ(Workshop::Builder().lastPreviewMin, IVec3(0, 0, 0));
  shop.game.TapWhenThere("Skip");
  EXPECT_TRUE(Workshop::Builder().IsTutorialCompleted());
  shop.TapPart(beside);
  // A z below zero can only come from the tap beside the plane, as the guide's preview stood at 0.
  EXPECT_LT(Workshop::Builder().lastPreviewMin.z, 0) << "the preview follows the pointer again";
}

// A step of the guide a test, so that they spread over the cores.
class EachGuideStep : public testing::TestWithParam<int> {};

TEST_P(EachGuideStep, SkippingThereLeavesAUsableBuilder) {
  Workshop shop({}, false);
  const auto player = support::MakeWorkshopPlayer();
  FollowTo(shop, *player, GetParam());
  // Skipping must be possible at the step under test, whichever it is.
  ASSERT_TRUE(shop.game.CanTap("Skip"));
  shop.game.TapWhenThere("Skip");
  EXPECT_FALSE(Guide().isRunning);
  EXPECT_TRUE(Workshop::Builder().IsTutorialCompleted());
  // The blocker's panel must be gone too; left behind, it would go on holding back the controls.
  EXPECT_FALSE(ParkGame::The<tutorial::UIBlocker>().blockingPanel);
  // The same player builds with what is left, flies and banks.
  EXPECT_TRUE(PlayUntil(
      shop, *player, [&] { return player->IsFinished(); }, 240));
  EXPECT_EQ(shop.game.faults(), 0);
}

TEST_P(EachGuideStep, QuittingThereAndStartingAgainLeavesAUsableBuilder) {
  // Twice after the purchase: the third run finds no coins for the crate, and the refusal stands over the shop.
  const int step = GetParam();
  // Step 3 is run twice, with one quit and with two; the other steps once, with one quit.
  for (const int quits : step == 3 ? std::vector{1, 2} : std::vector{1}) {
    SCOPED_TRACE(testing::Message() << quits << " quits");
    Workshop shop({}, false);
    for (int quit = 0; quit < quits; ++quit) {
      // A new player for each run, since the last one's progress belongs to the game that was
      // quit.
      const auto player = support::MakeWorkshopPlayer();
      FollowTo(shop, *player, step);
      shop.Restart();
    }
    // From the start again: what was chosen and opened is gone with the quit.
    ASSERT_TRUE(Guide().isRunning);
    // The step reached is not stored, only the completion, so the guide begins at 0 while the
    // plane and the purse are kept.
    EXPECT_EQ(Guide().currentStepIndex, 0);
    EXPECT_TRUE(support::Autoplay(shop.game, 240).finished);
    EXPECT_TRUE(tutorial::TutorialProgressSaver().IsCompleted());
    EXPECT_EQ(shop.game.faults(), 0);
  }
}

// The upper end is left out, so the steps are 0 to 8. Both tests above run for each of them.
INSTANTIATE_TEST_SUITE_P(GuidedFirstFlight, EachGuideStep, testing::Range(0, 9));

TEST(GuidedFirstFlight, NeverReturnsOnceFinished) {
  Workshop shop({}, false);
  ASSERT_TRUE(support::Autoplay(shop.game, 240).finished);
  // The finished guide has to be remembered in the store, since the restart drops what the running
  // game knew.
  shop.Restart();
  shop.game.Wait(2);
  EXPECT_FALSE(Guide().isRunning);
  EXPECT_TRUE(Workshop::Builder().IsTutorialCompleted());
  EXPECT_FALSE(shop.game.CanTap("Skip"));
  EXPECT_FALSE(shop.game.Shows("Walk to your plane"));
  for (const char* control : kBuildControls) EXPECT_TRUE(shop.game.CanTap(control)) << control;
}

}  // namespace
}  // namespace tumble
