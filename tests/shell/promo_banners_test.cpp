#include "shell/wallet/promo_banners.h"

#include <set>

#include "support/park_game.h"

namespace tumble::shell {
namespace {

TEST(PromoBanners, TakeTurnsAndOfferOnlyWhatIsNotOwned) {
  support::ParkGame game;
  for (const char* owned : {"j", "s", "r", "k"}) Preferences::SetInt(owned, 1);
  game.Wait(0.5f);
  auto& promos = game.The<PromoBannerManager>();
  const auto offeredWithin = [&](int seconds) {
    std::set<PromoType> types;
    for (int second = 0; second < seconds; ++second) {
      game.Wait(1);
      for (const auto& [type, banner] : promos.banners) {
        if (banner->activeSelf()) types.insert(type);
      }
    }
    return types;
  };
  promos.timeBetweenShows = promos.promoDuration = 1;
  EXPECT_TRUE(offeredWithin(118).empty());
  EXPECT_EQ(offeredWithin(40), (std::set{PromoType::NoAds, PromoType::money50k}));

  promos.OnBuy(PromoType::NoAds);
  EXPECT_EQ(Preferences::GetInt("noads"), 1);
  EXPECT_EQ(offeredWithin(20), std::set{PromoType::money50k});
}

}  // namespace
}  // namespace tumble::shell
