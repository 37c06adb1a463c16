#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Button;
class Canvas;
class Label;
}  // namespace tumble
namespace tumble::shell {
class MoneyManager;
}

namespace tumble::collect_steal {

class PlayerSpeedManager;

/// One card of the speed board: +N points for coins, or the same for nothing.
struct SpeedPurchaseCardUI {
  int speedAmount = 1;  ///< Set by the board.
  Ref<Label> currentPointsText, afterUpgradePointsText, priceText;
  Ref<Button> purchaseButton;
  Ref<Button> iapButton;  ///< Adds the points for nothing.
  Ref<Label> iapText;     ///< Not written.
  Ref<Object> Nomaoney;   ///< The card's not-enough-coins panel.
  std::function<void(int)> onPurchaseCallback, onIAPCallback;

  void Initialize(int amount, std::function<void(int)> onPurchase, std::function<void(int)> onIAP);
  /// A card that knows the price cannot be paid sends its button to `Nomaoney` instead.
  void UpdateUI(int currentPoints, int afterPoints, float price, bool canAfford);
  void shownomoney();
  /// Below 1,000 the whole coins, halves to even; above, one decimal and "K", "M" or "B". No currency sign.
  static std::string PriceText(float price);
};

/// The speed board in the world, with its cards for +1, +5 and +10 points.
class SpeedShopUI : public Component {
 public:
  Ref<PlayerSpeedManager> speedManager;
  Ref<shell::MoneyManager> moneyManager;
  SpeedPurchaseCardUI card1, card5, card10;
  Ref<Label> globalCurrentSpeedText, globalSpeedPointsText;  ///< Optional.
  Ref<Canvas> canvas;
  bool enableBillboard = true;  ///< The board faces the camera's way.
  Ref<AudioClip> purchaseSound, errorSound;
  Ref<AudioSource> audioSource;  ///< Made when unset.
  bool enableLogging = false;

  void Refresh();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Routine FirstRefresh();
  void Purchase(int amount);
  void Grant(int amount);
  void Play(const Ref<AudioClip>& clip);
};

}  // namespace tumble::collect_steal
