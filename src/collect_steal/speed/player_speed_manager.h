#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace tumble {
class Animator;
}
namespace tumble::course {
class MyCharacterController;
}
namespace tumble::shell {
class MoneyManager;
}

namespace tumble::collect_steal {

class SaveManagerEscape;

/// The player's bought speed: each point adds `speedPerPoint` to `baseSpeed`. Points are bought for coins, each
/// purchase raising later prices by `priceMultiplier` until a rebirth, or granted for nothing. The run animation keeps
/// pace with the speed.
class PlayerSpeedManager : public Component {
 public:
  static inline Ref<PlayerSpeedManager> Instance;

  Ref<course::MyCharacterController> characterController;
  Ref<shell::MoneyManager> moneyManager;
  Ref<SaveManagerEscape> saveManager;    ///< Unset means the scene's store.
  std::vector<Ref<Animator>> animators;  ///< Every skin's.
  float baseSpeed = 10;                  ///< Metres a second at no points.
  float speedPerPoint = 0.1f;
  std::string runAnimationSpeedParam = "runSpeedMult";
  float animationSpeedMultiplier = 1;  ///< Weight of the speed ratio on the run animation.
  float minAnimationSpeed = 0.1f;
  float maxAnimationSpeed = 3;
  float defaultRunAnimationSpeed = 1.15f;  ///< Written back when the scene ends.
  bool enableAnimationSpeedDebug = false;
  float basePricePerPoint = 100;  ///< Coins before any purchase.
  float priceMultiplier = 1.15f;  ///< Per coin purchase, whatever its size.
  bool enableLogging = true;

  int currentSpeedPoints = 0;
  int totalPurchases = 0;  ///< Coin purchases since the last rebirth.
  bool isInitialized = false;
  float currentAnimationSpeed = 1;

  Event<int> OnSpeedPointsChanged;  ///< Raised before `OnSpeedChanged`.
  Event<float> OnSpeedChanged;
  /// The purchase counter changed without a change of points, so prices did.
  Event<> OnPricesChanged;

  int SpeedPoints() const { return currentSpeedPoints; }
  int TotalPurchases() const { return totalPurchases; }
  float BaseSpeed() const { return baseSpeed; }
  float SpeedPerPoint() const { return speedPerPoint; }
  float CurrentAnimationSpeed() const { return currentAnimationSpeed; }
  float CurrentSpeed() const { return baseSpeed + speedPerPoint * static_cast<float>(currentSpeedPoints); }

  /// 0 for no points.
  float GetPriceForPoints(int points) const;
  float GetSpeedAfterPurchase(int points) const;
  /// The points that `points` more would make, up to the most that the store keeps.
  int PointsAfter(int points) const;
  bool TryPurchaseSpeed(int points);
  /// Adds points for nothing; prices stay.
  bool PurchaseSpeedIAP(int points);
  void AddSpeedPoints(int points);
  bool SpendSpeedPoints(int points);
  void ResetForRebirth(bool keepPoints);
  void ResetPurchaseCounter();
  void SetCharacterController(Ref<course::MyCharacterController> controller);
  void SyncAnimationSpeed() { SyncAnimationSpeed(CurrentSpeed()); }
  void SyncAnimationSpeed(float actualSpeed);
  std::string GetAnimationSpeedInfo() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  Routine StartUp();
  Ref<SaveManagerEscape> Store() const;
  void LoadState();
  void SaveState();
  void ApplySpeed();
  void RaiseChanges();
  void ResetAnimators();
  int SyncedAnimators() const;
};

}  // namespace tumble::collect_steal
