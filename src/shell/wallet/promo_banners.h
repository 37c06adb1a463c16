#pragma once

#include <vector>

#include "shell/wallet/saves.h"

namespace tumble::shell {

enum class PromoType { NoAds, jump, speed, slaphand, magiccarpet, money50k };

struct PromoBanner {
  PromoType type;
  Ref<Object> bannerObject;  ///< Authored hidden.
};

/// Now and then shows one offer of something that the player does not own.
class PromoBannerManager : public Component {
 public:
  float timeBetweenShows = 120;  ///< Seconds.
  float promoDuration = 10;
  std::vector<PromoBanner> banners;
  Ref<Saves> savesData;

  bool IsPurchased(PromoType type) const;
  /// Stores the flag and hides the banner. It pays no coins and stops no ads: those are the wallet's to grant.
  void OnBuy(PromoType type);

 private:
  void OnStart() override;

  Routine Rotate();
  /// Null when there is nothing to offer this time.
  Ref<Object> Choose() const;
  /// Null for what can be bought again and again.
  int* FlagOf(PromoType type) const;
};

}  // namespace tumble::shell
