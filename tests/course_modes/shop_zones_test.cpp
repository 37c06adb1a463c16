/*
 * Walks the player through the VIP room and the shop kiosk and checks what opens, what is sold and
 * what is saved. Both tests load another scene after buying, so purchases have to outlast the
 * change.
 */
#include "course_modes/shop_zones.h"

#include "shell/skins/map_skins.h"
#include "shell/wallet/money_manager.h"
#include "support/plaza_game.h"

namespace tumble::course_modes {
namespace {

TEST(VipRoom, OpensForCoinsStaysOpenAndPaysOnceAVisit) {
  support::ParkGame game;
  const auto walkIn = [&] {
    const Vec3 door = game.The<VipManager>().transform().position();
    // Starts 3 m to the right of the door and pushes left for 1.2 s; ending beyond the door's x
    // means it let the player through.
    game.PlacePlayer(door + kRight * 3.0f);
    game.Stick({0, -1});
    game.Wait(1.2f);
    game.Stick({0, 0});
    return game.Player()->transform().position().x < door.x;
  };
  const auto stepOn = [&](const Component& zone) {
    game.PlacePlayer(zone.transform().position());
    game.Wait(0.2f);
  };
  game.Wait(0.5f);
  game.LoadScene(4);
  EXPECT_FALSE(walkIn());

  game.The<shell::MoneyManager>().AddCurrency(50'000);
  game.TapWhenThere("Keep for 50K");
  EXPECT_TRUE(walkIn());
  // The room costs the whole 50,000, and two rounds over the gift leave 500, so the gift has paid
  // once.
  for (int round = 0; round < 2; ++round) {
    stepOn(*game.The<VipManager>().object().parent()->Find("Gift")->Get<RealShopActivate>());
    stepOn(game.The<shell::GetVipSkins>());
  }
  EXPECT_EQ(Preferences::GetInt("Bucks"), 500);
  EXPECT_EQ(Preferences::GetInt("skin7"), 1);

  game.LoadScene(8);
  EXPECT_TRUE(walkIn());
}

TEST(ShopKiosk, OpensTheCoinShopAtItsCounterAndSellsNoAdsUntilOwned) {
  support::PlazaGame game(50'000);
  const Vec3 counter = Scene::Active().FindNamed("ShopKiosk")->Find("Counter")->transform().position();
  const auto standAt = [&](Vec3 place) {
    game.PlacePlayer(place);
    game.Wait(0.3f);
    return game.CanTap("Magic carpet");
  };
  EXPECT_FALSE(game.CanTap("Magic carpet"));
  EXPECT_TRUE(standAt(counter));
  EXPECT_TRUE(game.CanTap("No ad breaks"));
  game.TapWhenThere("Magic carpet");
  EXPECT_EQ(Preferences::GetInt("k"), 1);
  EXPECT_FALSE(standAt(counter + kRight * 5.0f)) << "leaving closes it";

  game.TapWhenThere("NoAds");
  game.TapWhenThere("Buy");
  EXPECT_EQ(Preferences::GetInt("noads"), 1);
  EXPECT_FALSE(game.CanTap("NoAds"));
  EXPECT_TRUE(standAt(counter));
  // With NoAds owned, the offer is gone from the same counter that showed it before.
  EXPECT_FALSE(game.CanTap("No ad breaks"));

  game.LoadScene(8);
  EXPECT_TRUE(game.CanTap("FreeCoins"));
  EXPECT_FALSE(game.CanTap("NoAds"));
  game.WatchAd("FreeCoins");
  // The ad's 300 coins are the whole balance by now.
  EXPECT_EQ(Preferences::GetInt("Bucks"), 300);
}

}  // namespace
}  // namespace tumble::course_modes
