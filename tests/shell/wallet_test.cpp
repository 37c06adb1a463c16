/*
 * Checks how coins are shown, earned, spent and saved, and how a progress map reads stored
 * progress. Most tests start a ParkGame, let StartWith store a balance, then act on the
 * MoneyManager or tap buttons by name. Results are read back from Preferences, from the wallet's
 * fields or from what the screen shows. The tests about the disk copy the data folder while the
 * first game is still running and start a second game on the copy, so only what was already
 * written can be found.
 */
#include <climits>

#include "content/kits/wallet_kit.h"
#include "shell/menu/menu_manager.h"
#include "shell/menu/progress_map.h"
#include "shell/skins/skin_shop.h"
#include "support/park_game.h"

namespace tumble::shell {
namespace {

using support::ParkGame;

// The balance is stored while the game already runs, so the wait gives the wallet time to take it
// up before a test uses it.
MoneyManager& StartWith(ParkGame& game, int coins) {
  Preferences::SetInt("Bucks", coins);
  game.Wait(0.5f);
  return game.The<MoneyManager>();
}

TEST(Wallet, ShortensTheBalance) {
  // 1005 has to round up to 1.01K, not be cut to 1.00K. The unit is chosen before rounding, so
  // 999,999 stays in thousands and reads 1000.00K.
  const std::pair<int, const char*> cases[] = {
      {999, "999"}, {1000, "1.00K"}, {1005, "1.01K"}, {999'999, "1000.00K"}, {1'000'000, "1.00M"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(CoinsText(coins), text);
}

TEST(Wallet, SellsAnItemForTheExactPriceAndOnlyOnce) {
  ParkGame game;
  // One coin short of the price: the coin added later makes exactly 50,000, and the purchase must
  // then leave 0.
  MoneyManager& wallet = StartWith(game, 49'999);
  game.TapWhenThere("Shop");
  game.TapWhenThere("Magic carpet");
  EXPECT_TRUE(game.Shows("Not enough coins"));
  EXPECT_EQ(Preferences::GetInt("k"), 0);
  game.TapWhenThere("Close");

  wallet.AddCurrency(1);
  game.TapWhenThere("Magic carpet");
  EXPECT_EQ(wallet.Bucks, 0);
  // Enough for a second purchase, so the 50,000 still there after the restart shows that the
  // second tap took nothing.
  wallet.AddCurrency(50'000);
  game.TapWhenThere("Magic carpet");
  game.Restart();
  EXPECT_EQ(Preferences::GetInt("Bucks"), 50'000);
  EXPECT_EQ(Preferences::GetInt("k") + Preferences::GetInt("accessory0"), 2);
  EXPECT_TRUE(game.Events().empty()) << "coins are not a store purchase";
}

TEST(Wallet, RentsNoHandWhereThereIsNone) {
  ParkGame game;
  MoneyManager& wallet = StartWith(game, 0);
  EXPECT_FALSE(wallet.slapHandmanger);
  for (const int id : {reward::kClubRent, reward::kHandRent}) wallet.GiveReward(id);
  EXPECT_TRUE(std::ranges::none_of(game.Events(), [](const auto& event) { return event.name == "video_ads_success"; }));
}

TEST(Wallet, SaturatesInsteadOfOverflowing) {
  ParkGame game;
  // There is room for five more coins only; the sum has to stop at INT_MAX, since signed overflow
  // is undefined.
  StartWith(game, INT_MAX - 5).AddCurrency(1000);
  EXPECT_EQ(Preferences::GetInt("Bucks"), INT_MAX);
}

TEST(Wallet, AnEarlierPopupTimerHidesALaterPopup) {
  ParkGame game;
  MoneyManager& wallet = StartWith(game, 0);
  wallet.AddCurrency(5);
  game.Wait(2);
  wallet.AddCurrency(7);
  EXPECT_TRUE(game.Shows("+7"));
  // The second popup is 1.1 seconds old by now, but 3.1 seconds have passed since the first, whose
  // timer hides it.
  game.Wait(1.1f);
  EXPECT_FALSE(game.Shows("+7"));
}

TEST(Wallet, SaysThatNoAdIsReadyForFourSecondsFromTheLastPress) {
  ParkGame game;
  game.script().Set("ads.load", "fail");
  MoneyManager& wallet = StartWith(game, 0);
  for (int press = 0; press < 2; ++press) {
    game.Tap("+300");
    game.Wait(3.8f);
    // The second check comes 7.6 seconds after the first press but 3.8 after the second, so it
    // holds only if a press restarts the four seconds.
    EXPECT_TRUE(wallet.adnotreadyWait->IsActive());
  }
  game.Wait(0.4f);
  EXPECT_FALSE(wallet.adnotreadyWait->IsActive());
}

TEST(Wallet, TheNoAdsGiftIsOnTheDiskAtOnce) {
  const support::TemporaryFolder played, crashed;
  {
    ParkGame game({.data = played.path()});
    StartWith(game, 0).BuyNoAds();
    // Copied inside the block, before the game is destroyed, so that nothing saved on closing can
    // help the check.
    std::filesystem::copy(played.path(), crashed.path());
  }
  const ParkGame game({.data = crashed.path()});
  EXPECT_EQ(Preferences::GetInt("noads") + Preferences::GetInt("accessory7"), 2);
}

TEST(Wallet, WhatCoinsBuyIsOnTheDiskAtOnceWithItsCost) {
  const std::pair<const char*, void (*)(ParkGame&)> purchases[] = {
      {"k", [](ParkGame& game) { game.The<MoneyManager>().BuySomething("k"); }},
      {"skin5",
       [](ParkGame& game) {
         auto& shop = game.The<SkinsManager>();
         shop.ShowSkin(5);
         shop.PurchaseCurrentSkin();
       }},
      {"accessory3",
       [](ParkGame& game) {
         // The item is chosen and its price set first, because the purchase call takes neither.
         auto& shop = game.The<SkinsManager>();
         shop.Show3d(3);
         shop.Price(100);
         shop.PurchaseAccessory();
       }},
  };
  for (const auto& [key, buy] : purchases) {
    const support::TemporaryFolder played, crashed;
    {
      ParkGame game({.data = played.path()});
      StartWith(game, 60'000);
      buy(game);
      std::filesystem::copy(played.path(), crashed.path());
    }
    const ParkGame game({.data = crashed.path()});
    EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    // A smaller balance shows that the cost reached the disk together with the item.
    EXPECT_LT(Preferences::GetInt("Bucks"), 60'000) << key;
  }
}

TEST(Wallet, AModeBoughtFreeOfAdsSkipsItsBreaksAndNoOthers) {
  auto options = ParkGame::With(6, {"Rope", [](Scene& scene) { kits::AddWallet(scene); }});
  // The same scene under a second build index, so that the index alone decides whether the break
  // shows.
  options.scenes[7] = options.scenes[6];
  ParkGame game(options);
  game.script().Set("remote.ads_first_show_delay_sec", "0");
  game.TapWhenThere("NoAds-ropeiap");
  game.TapWhenThere("Buy");
  EXPECT_FALSE(game.CanTap("NoAds-ropeiap"));
  for (const int buildIndex : {6, 7}) {
    game.LoadScene(buildIndex);
    game.The<MoneyManager>().ShowInterstitial();
    EXPECT_EQ(game.Shows("Short break"), buildIndex == 7);
  }
}

TEST(Progress, AResetFollowedByASaveLosesNothing) {
  ParkGame game;
  Preferences::SetInt("Menulevel", 4);
  Saves& saves = *StartWith(game, 120).savesData;
  const Preferences::Values before = Preferences::All();
  saves.ResetSaveProgress();
  EXPECT_FALSE(Preferences::Has("Bucks"));
  EXPECT_TRUE(Preferences::Has("vip"));
  // The reset has removed the balance from Preferences, so the save must restore it from what the
  // running game still holds.
  saves.SaveProgress();
  EXPECT_EQ(Preferences::All(), before);
}

TEST(Progress, AMapShowsWhateverIsStoredAsAPercentage) {
  Ref<ProgressMap> map;
  support::TestGame game([&](Scene& scene) {
    map = scene.Add("Map").Add<ProgressMap>();
    map->maxLevels = 8;
    map->percentText = map->object().Add<Label>();
  });
  const auto shown = [&] { return map->Refresh(), map->percentText->text(); };
  // With 8 levels, 1 is 12.5% and 3 is 37.5%: halves go to the even number, giving 12 and 38.
  // Values outside the range end at 100% or 0%.
  for (const auto& [stored, text] : {std::pair{1, "12%"}, {3, "38%"}, {70, "100%"}, {-1, "0%"}}) {
    Preferences::SetInt(map->progressKey, stored);
    EXPECT_EQ(shown(), text);
  }
  // A stored float loses its fraction first: 4.9 counts as 4 of 8, hence 50% and not 61%.
  for (const auto& [stored, text] : {std::pair{4.9f, "50%"}, {INFINITY, "0%"}}) {
    Preferences::SetFloat(map->progressKey, stored);
    EXPECT_EQ(shown(), text);
  }
}

}  // namespace
}  // namespace tumble::shell
