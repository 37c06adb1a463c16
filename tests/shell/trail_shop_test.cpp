/*
 * Covers buying and wearing trails in a simulated game, and the spinner that moves the goods on
 * show. Purchases go through the buttons or straight to the shop, and the results are read from
 * the wallet, the active trails and the player's speed.
 */
#include "shell/prizes/trail_shop.h"

#include "course/player/walking_controller.h"
#include "support/plaza_game.h"

namespace tumble::shell {
namespace {

using support::PlazaGame;

// Joins the names of the active trails, so an empty string means none, and two worn at once would
// show as well.
std::string Worn() {
  std::string worn;
  for (const auto& trail : PlazaGame::The<TrailShop>().trails) worn += trail->IsActive() ? trail->name : "";
  return worn;
}

float Speed() { return PlazaGame::The<TrailShop>().myCharacterController->MaxStableMoveSpeed; }

TEST(TrailShop, ATrailIsBoughtThenWornAndStaysOnWithoutItsSpeed) {
  PlazaGame game(1000);
  game.PlacePlayer(game.The<ShopTrailSpinner>().center->parent()->transform().position());
  game.TapWhenThere("Buy Ocean");
  EXPECT_EQ(game.wallet().Bucks, 0);
  EXPECT_EQ(Worn(), "");
  // Each wearing adds 2 to the speed of 7, but not beyond 11. The restart keeps the trail and
  // drops the extra speed.
  for (const float speed : {9.0f, 11.0f, 11.0f}) {
    game.TapWhenThere("Wear Ocean");
    EXPECT_EQ(Speed(), speed);
    game.TapWhenThere("OpenTrails");
  }
  EXPECT_EQ(Worn(), "Trail1");

  game.Restart();
  game.Enter();
  EXPECT_EQ(Worn(), "Trail1");
  EXPECT_EQ(Speed(), 7);
}

TEST(TrailShop, GivesNothingAwayWithoutAPriceOrTheCoins) {
  PlazaGame game(1499);
  auto& shop = game.The<TrailShop>();
  game.TapWhenThere("OpenTrails");
  // Mint costs 500 and leaves 999, one coin short of Ocean.
  game.TapWhenThere("Buy Mint");
  shop.Buy(5);
  game.TapWhenThere("Buy Ocean");
  EXPECT_TRUE(game.Shows("Not enough coins"));
  // Neither trail was bought, so neither may be put on.
  shop.Equip(1);
  shop.Equip(5);
  EXPECT_EQ(Worn(), "");
  EXPECT_EQ(game.wallet().Bucks, 999);
}

TEST(ShopTrailSpinner, OrbitsItsParentOrSpinsWhileTheGameStandsStill) {
  Ref<ShopTrailSpinner> orbiter, spinner;
  support::TestGame game([&](Scene& scene) {
    orbiter = scene.Add("Centre", {5, 0, 0}).AddChild("Orbiter").Add<ShopTrailSpinner>();
    orbiter->orbitSpeedDeg = 45;
    orbiter->alignToTangent = true;
    spinner = scene.Add("Spinner").Add<ShopTrailSpinner>();
    spinner->mode = ShopTrailSpinner::Mode::SpinInPlace;
    spinner->clockwise = false;
  });
  // Both motions must go on while game time stands still. Two seconds at 45 degrees make a quarter
  // turn, down to 1.5 below the centre; the other turns 120 degrees, negative because it is not
  // clockwise.
  Time::SetScale(0);
  game.Wait(2);
  EXPECT_LT(Distance(orbiter->transform().position(), {5, -1.5f, 0}), 0.1f);
  EXPECT_LT(Angle(orbiter->transform().forward(), -kForward), 3);
  EXPECT_LT(Angle(spinner->transform().rotation(), Euler(0, -120, 0)), 3);
}

}  // namespace
}  // namespace tumble::shell
