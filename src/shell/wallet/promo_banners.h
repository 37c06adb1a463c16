#pragma once

#include <vector>

#include "shell/wallet/saves.h"

namespace tumble::shell {

enum class PromoType { NoAds, jump, speed, slaphand, magiccarpet, money50k };

struct PromoBanner {
  PromoType type;
  Ref<Object> bannerObject;  ///< Authored hidden.
};

/// What both rotators share: now and then one banner is shown for a while.
class PromoRotator : public Component {
 public:
  float timeBetweenShows = 120;  ///< Seconds of game time, also before the first.
  float promoDuration = 10;      ///< Seconds.

 protected:
  Routine Rotate();

 private:
  /// Null when there is nothing to offer this time.
  virtual Ref<Object> Choose() const = 0;
};

/// Now and then shows one offer of something that the player does not own.
class PromoBannerManager : public PromoRotator {
 public:
  std::vector<PromoBanner> banners;
  Ref<Saves> savesData;

  bool IsPurchased(PromoType type) const;
  /// Stores the flag and hides the banner. It pays no coins and stops no ads: those are the wallet's to grant.
  void OnBuy(PromoType type);

 private:
  void OnStart() override;

  Ref<Object> Choose() const override;
  /// Null for what can be bought again and again.
  int* FlagOf(PromoType type) const;
};

enum class MiniPromoType { NoAds, PilotPack };

struct MiniPromoBanner {
  MiniPromoType type;
  Ref<Object> bannerObject;  ///< Authored hidden.
};

/// The rotator of the plane workshop, which has no progress store: no ad breaks, or the pilot pack, which can be
/// bought again and again.
class PromoMiniManager : public PromoRotator {
 public:
  std::vector<MiniPromoBanner> banners;

  /// Stores no-ads, or nothing for the pack, and hides the banner. The scene's wallet grants the rest, and its own
  /// no-ads copy stays as it was until the next scene.
  void OnBuy(MiniPromoType type);

 private:
  void OnStart() override { StartRoutine(Rotate()); }

  Ref<Object> Choose() const override;
  Ref<Object> First(MiniPromoType type) const;
};

}  // namespace tumble::shell
