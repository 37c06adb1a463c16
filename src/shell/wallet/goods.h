#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/wallet/saves.h"

// What the game sells, as the wallet, the menu and their buttons all need to know it.
namespace tumble::shell {

/// Of every item in the coin shop.
inline constexpr int kItemPrice = 50'000;

/// How a booster was paid for. Only a store purchase is reported.
enum class Paid { InStore = 0, WithCoins = 1 };

struct Booster {
  int Saves::*flag;
  int accessory;  ///< Comes with it.
  const char* productId;
};

inline constexpr Booster kCarpet{&Saves::k, 0, "qor_carpet"};
inline constexpr Booster kSpeedPad{&Saves::s, 38, "qor_speed"};
inline constexpr Booster kJumpBoots{&Saves::j, 12, "qor_jump"};
inline constexpr Booster kSlapHand{&Saves::r, 30, "qor_hand"};
inline constexpr Booster kClub{&Saves::d, 52, "qor_dubinka"};

inline constexpr const char* kNoAdsProduct = "qor_noads";
inline constexpr int kNoAdsAccessory = 7;

struct CoinPack {
  int coins;
  const char* productId;
};

inline constexpr std::array<CoinPack, 5> kCoinPacks{{{10'000, "qor_coin10k"},
                                                     {20'000, "qor_coin20k"},
                                                     {30'000, "qor_coin30k"},
                                                     {40'000, "qor_coin40k"},
                                                     {50'000, "qor_1coin50k"}}};

/// No interstitials in one mode.
struct AdFreeMode {
  int buildIndex;
  const char* key;
  const char* productId;
  bool hidesNoAdsButtons;

  bool IsOwned() const;
};

inline constexpr AdFreeMode kAdFreeSlap{3, "stiap", "qor_noads+slaptower", true};
inline constexpr AdFreeMode kAdFreeTower{4, "thiap", "qor_noads+towerofhell", true};
inline constexpr AdFreeMode kAdFreeRope{6, "ropeiap", "qor_noads+rope", false};
inline constexpr AdFreeMode kAdFreeBridge{7, "bridgeiap", "qor_noads+bridge", false};
inline constexpr std::array kAdFreeModes{kAdFreeSlap, kAdFreeTower, kAdFreeRope, kAdFreeBridge};

/// The rewarded ads' one space of ids. The lucky block answers its own, and the wallets the others.
namespace reward {
inline constexpr int kCoins = 1;
inline constexpr int kSkipLevel = 2;
inline constexpr int kCarpetRent = 3;
inline constexpr int kSpeedRent = 4;
inline constexpr int kJumpRent = 5;
inline constexpr int kClubRent = 6;
inline constexpr int kHandRent = 7;
inline constexpr int kSpin = 8;
inline constexpr int kDoubleFlightPay = 9;
inline constexpr int kSkipLuckyWait = 10;
/// The same id in the plane workshop, where no lucky block stands: a propeller, a wing and a cube.
inline constexpr int kBuildersPack = 10;
inline constexpr int kDoubleDistanceMoney = 11;
inline constexpr int kBackOntoTheGlass = 12;
inline constexpr int kDoubleBridgePay = 13;
inline constexpr int kBackOntoTheLastTile = 14;
/// The tops of the three jump towers: 15, 16 and 17.
inline constexpr int kFirstTowerTop = 15;
inline constexpr int kLastTowerTop = 17;
}  // namespace reward

std::string SkinKey(int skin);
std::string AccessoryKey(int accessory);
/// Empty for a skin that the store does not sell.
std::string SkinProduct(int skin);

/// "999", "1.00K", "1000.00K", "1.00M".
std::string CoinsText(int coins);

}  // namespace tumble::shell
