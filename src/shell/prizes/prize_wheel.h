#pragma once

#include <array>
#include <string>

#include "platform/scene/object.h"

namespace tumble {
class Button;
class Label;
class Rect;
}  // namespace tumble

namespace tumble::shell {

class MoneyManager;
class Wallet;

/// What the two prize wheels share: the spin, its weights, the paid and the earned spins, and the free spin's wait,
/// which both keep in one preference. The pointer is on top, and sector i is centred i x 45 degrees clockwise from
/// there. A spin that is cut short pays nothing, so keep a wheel on an object that stays active when its panel closes.
class PrizeWheel : public Component {
 public:
  static constexpr int kSectors = 8;
  static constexpr float kSectorAngle = 360.0f / kSectors;
  static constexpr int kSpinPrice = 350;

  float spinDuration = 5;  ///< Seconds.
  float spinSpeed = 1000;  ///< Degrees a second. Unless a spin makes whole turns of it, it ends with a jump.
  std::array<float, kSectors> sectorWeights{0.001f, 0.30f, 0.15f, 0.0005f, 0.10f, 0.001f, 0.23f, 0.2175f};

  Ref<Rect> rectTransform;              ///< The disc.
  Ref<Button> spinButton, spin1Button;  ///< Both give the free spin; the wheel wires them itself.
  Ref<Label> cooldownText;
  Ref<Object> tt;       ///< Shown during the wait.
  Ref<Object> spintxt;  ///< Shown when the free spin is ready.

  /// The free spin, once in four hours.
  void SpinRoulette();
  /// A spin for coins.
  void ForceSpinMON(const std::string& spinType);
  /// A spin without cost or wait. One with no type was earned by an ad, and is held until a running spin ends.
  void ForceSpin(const std::string& spinType = {});
  void ResetCooldown();

  bool isSpinning() const { return spin_.IsRunning(); }
  int GetWeightedRandomSector() const;
  /// The labels of the course wheel's prizes, which both wheels write into the log.
  static std::string GetPrizeName(int sector);
  static int64_t GetUnixTimestamp();

 protected:
  /// The wallet that pays for a spin and takes the coins that it wins.
  virtual Wallet& wallet() const = 0;
  /// False leaves the wheel inert: no button is wired and no countdown runs.
  virtual bool CheckSettings() = 0;
  virtual void DeterminePrize(int sector) = 0;
  virtual void Charge(int coins) = 0;
  void CheckAndUpdateCooldownUI();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  /// True, with a log line, while a spin runs.
  bool Refuses(const std::string& spinType) const;
  Routine SpinWithHeld(std::string spinType);
  Routine Spin(std::string spinType);
  void TurnTo(float angle);
  Routine TickCooldown();
  void StartCooldown();

  RoutineHandle spin_;
  RoutineHandle cooldown_;
  int heldSpins_ = 0;
  bool inert_ = true;  ///< Until a start has found the wheel whole.
};

/// The prize wheel of the courses, which pays coins or a booster for good.
class RouletteController : public PrizeWheel {
 public:
  Ref<MoneyManager> moneyManager;

  /// 0 for a sector that pays a booster.
  static int CoinsOf(int sector);

 private:
  Wallet& wallet() const override;
  /// Says what the scene left unset, but never leaves this wheel inert: what is missing faults where it is used.
  bool CheckSettings() override;
  void DeterminePrize(int sector) override;
  void Charge(int coins) override;
};

}  // namespace tumble::shell
