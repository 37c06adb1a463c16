/*
 * Rotates promotional banners: a shared routine waits, asks the concrete manager for a banner,
 * shows it and hides it again. One manager reads ownership from the progress store, the other from
 * preferences. Each choice is made afresh, so a purchase counts from the next round on.
 */
#include "shell/wallet/promo_banners.h"

#include "platform/core/random.h"
#include "platform/storage/preferences.h"

namespace tumble::shell {
namespace {

// A random draw below this favours the no-ads offer.
constexpr int kNoAdsPercent = 70;
/// The progress store's key, which the plane workshop reads and writes without the store.
constexpr std::string_view kNoAdsKey = "noads";

}  // namespace

void PromoBannerManager::OnStart() {
  if (Require(savesData, "savesData")) StartRoutine(Rotate());
}

int* PromoBannerManager::FlagOf(PromoType type) const {
  switch (type) {
    case PromoType::NoAds: return &savesData->noads;
    case PromoType::jump: return &savesData->j;
    case PromoType::speed: return &savesData->s;
    case PromoType::slaphand: return &savesData->r;
    case PromoType::magiccarpet: return &savesData->k;
    case PromoType::money50k: break;
  }
  // Coins have no flag, so IsPurchased stays false for them and their banner remains in the
  // rotation.
  return nullptr;
}

bool PromoBannerManager::IsPurchased(PromoType type) const {
  const int* flag = FlagOf(type);
  return flag && *flag == 1;
}

void PromoBannerManager::OnBuy(PromoType type) {
  if (int* flag = FlagOf(type)) {
    *flag = 1;
    savesData->SaveProgress();
  }
  const auto banner = std::ranges::find(banners, type, &PromoBanner::type);
  if (banner != banners.end()) banner->bannerObject->SetActive(false);
}

Routine PromoRotator::Rotate() {
  while (true) {
    co_await Seconds(timeBetweenShows);
    // A null choice costs a full wait before the next attempt. With the default times, banners
    // start 130 seconds apart: 10 shown and 120 hidden.
    if (const Ref<Object> banner = Choose()) {
      banner->SetActive(true);
      co_await Seconds(promoDuration);
      banner->SetActive(false);
    }
  }
}

Ref<Object> PromoBannerManager::Choose() const {
  const bool prefersNoAds = Random::Int(0, 100) < kNoAdsPercent;
  std::vector<Ref<Object>> others;
  for (const auto& [type, banner] : banners) {
    if (IsPurchased(type)) continue;
    if (type != PromoType::NoAds) {
      // Collected in case no-ads is owned, absent or not favoured by the draw; one of these is
      // then picked at random.
      others.push_back(banner);
    } else if (prefersNoAds) {
      return banner;
    }
  }
  // Also null when only no-ads is left but the draw went against it.
  return others.empty() ? nullptr : Random::Pick(others);
}

void PromoMiniManager::OnBuy(MiniPromoType type) {
  if (type == MiniPromoType::NoAds) {
    Preferences::SetInt(kNoAdsKey, 1);
    Preferences::Flush();
  }
  if (const Ref<Object> banner = First(type)) banner->SetActive(false);
}

Ref<Object> PromoMiniManager::Choose() const {
  const bool prefersNoAds = Random::Int(0, 100) < kNoAdsPercent;
  if (prefersNoAds && Preferences::GetInt(kNoAdsKey) == 0) {
    if (const Ref<Object> banner = First(MiniPromoType::NoAds)) return banner;
  }
  // The fallback for an unfavourable draw, owned no-ads or a missing no-ads banner. The pack has
  // no owned state to check.
  return First(MiniPromoType::PilotPack);
}

Ref<Object> PromoMiniManager::First(MiniPromoType type) const {
  const auto banner = std::ranges::find(banners, type, &MiniPromoBanner::type);
  return banner == banners.end() ? nullptr : banner->bannerObject;
}

}  // namespace tumble::shell
