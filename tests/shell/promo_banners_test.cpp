/*
 * Watches two banner rotators over time: the game's own, and a smaller one built here by itself
 * with short turns. Both are sampled second by second, and the kinds of banner seen active are
 * gathered into sets. Buying is done by calling the rotator directly, after which more sampling
 * shows what it still offers.
 */
#include "shell/wallet/promo_banners.h"

#include <set>

#include "support/park_game.h"
#include "support/test_game.h"

namespace tumble::shell {
namespace {

TEST(PromoBanners, TakeTurnsAndOfferOnlyWhatIsNotOwned) {
  support::ParkGame game;
  // Four goods are owned from the start, which leaves NoAds and money50k to be offered.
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
  // Turns of a second each do not shorten the first wait: nothing shows for almost two minutes,
  // and then both kinds appear within 40 seconds.
  EXPECT_TRUE(offeredWithin(118).empty());
  EXPECT_EQ(offeredWithin(40), (std::set{PromoType::NoAds, PromoType::money50k}));

  promos.OnBuy(PromoType::NoAds);
  EXPECT_EQ(Preferences::GetInt("noads"), 1);
  EXPECT_EQ(offeredWithin(20), std::set{PromoType::money50k});
}

/// The workshop's rotator alone, with a banner of each kind, quick to take turns.
struct MiniPromos {
  explicit MiniPromos(bool withBanners = true) : game([=, this](Scene& scene) { Build(scene, withBanners); }) {}

  /// What was shown in each second, halfway through it.
  std::vector<std::set<MiniPromoType>> ShownEachSecond(int seconds) {
    // Each look falls half a second away from the moments when banners change, so a slightly early
    // or late frame cannot blur the result.
    std::vector<std::set<MiniPromoType>> shown;
    for (int second = 0; second < seconds; ++second) {
      game.Wait(0.5f);
      auto& now = shown.emplace_back();
      for (const auto& [type, banner] : promos->banners) {
        if (banner->activeSelf()) now.insert(type);
      }
      game.Wait(0.5f);
    }
    return shown;
  }
  static std::set<MiniPromoType> Offered(const std::vector<std::set<MiniPromoType>>& shown) {
    std::set<MiniPromoType> all;
    for (const auto& each : shown) all.insert(each.begin(), each.end());
    return all;
  }

  // Has to stay declared before the game: the game's constructor calls Build, which writes this
  // reference, and members are initialised in the order of their declaration.
  Ref<PromoMiniManager> promos;
  support::TestGame game;

 private:
  void Build(Scene& scene, bool withBanners) {
    promos = scene.Add("Promos").Add<PromoMiniManager>();
    promos->timeBetweenShows = 4;
    promos->promoDuration = 2;
    if (!withBanners) return;
    // The order matters to the tests: banners[0] is the pack and banners[1] is NoAds. Both start
    // hidden, so an active one was switched on by the rotator.
    for (const MiniPromoType type : {MiniPromoType::PilotPack, MiniPromoType::NoAds}) {
      Object& banner = scene.Add("Banner");
      banner.SetActive(false);
      promos->banners.push_back({type, banner});
    }
  }
};

TEST(MiniPromos, ShowOneOfferAtATimeAfterEachWait) {
  // Sixty seconds hold ten turns. Seconds 4 and 5 of each turn have a banner, so 4, 5, 10 and 11
  // are the first.
  MiniPromos mini;
  const auto shown = mini.ShownEachSecond(60);
  for (int second = 0; second < 60; ++second) {
    // Each turn is six seconds: four of waiting, then two on show.
    const bool onShow = second % 6 >= 4;
    EXPECT_EQ(shown[second].size(), onShow ? 1u : 0u) << second;
  }
  EXPECT_EQ(MiniPromos::Offered(shown), (std::set{MiniPromoType::NoAds, MiniPromoType::PilotPack}));
}

TEST(MiniPromos, ABoughtNoAdsIsStoredHiddenAndNoLongerOffered) {
  MiniPromos mini;
  // Buys while the banner is on show, otherwise the check that it gets hidden would prove nothing.
  mini.game.WaitUntil([&] { return mini.promos->banners[1].bannerObject->activeSelf(); }, 60);
  mini.promos->OnBuy(MiniPromoType::NoAds);
  EXPECT_FALSE(mini.promos->banners[1].bannerObject->activeSelf());
  EXPECT_EQ(Preferences::GetInt("noads"), 1);
  EXPECT_EQ(MiniPromos::Offered(mini.ShownEachSecond(60)), std::set{MiniPromoType::PilotPack});

  mini.game.WaitUntil([&] { return mini.promos->banners[0].bannerObject->activeSelf(); }, 10);
  mini.promos->OnBuy(MiniPromoType::PilotPack);
  EXPECT_FALSE(mini.promos->banners[0].bannerObject->activeSelf());
  // Twelve seconds cover two whole turns, enough for the pack to return after its purchase.
  EXPECT_EQ(MiniPromos::Offered(mini.ShownEachSecond(12)), std::set{MiniPromoType::PilotPack})
      << "the pack can be bought again";
}

TEST(MiniPromos, WithoutBannersItKeepsWaiting) {
  MiniPromos mini(false);
  // More than three turns pass with an empty list, which must neither stop the rotation nor break
  // it.
  mini.ShownEachSecond(20);
  mini.promos->banners.push_back({MiniPromoType::PilotPack, Scene::Active().Add("Late")});
  // Hidden first, or the new banner would count as offered without the rotator's doing.
  mini.promos->banners[0].bannerObject->SetActive(false);
  EXPECT_EQ(MiniPromos::Offered(mini.ShownEachSecond(12)), std::set{MiniPromoType::PilotPack});
}

}  // namespace
}  // namespace tumble::shell
