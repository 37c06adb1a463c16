#pragma once

#include <vector>

#include "plane_build/parts.h"
#include "platform/core/assets.h"
#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
}

namespace tumble::plane_flight {

/// The designers' tuning of every plane's flight: the figures of a bare plane and the limits that parts cannot pass.
/// Settings without a reader are kept for the designers' convenience.
class PlaneStatsConfig : public Asset {
 public:
  // A bare plane.
  float baseForwardSpeed = 10;    ///< Metres a second.
  float fuelConsumptionRate = 1;  ///< Fuel a second, before the propellers' weights.
  float baseFallSpeed = -1;       ///< Metres a second; negative is down.
  float minFallSpeed = -0.1f;     ///< The slowest fall that wings can bring it to.

  // Steering of a bare plane: also the least speed and the most smoothness that tail fins leave.
  float baseYawSpeed = 50;  ///< Degrees a second.
  float baseYawSmoothness = 0.801f;
  float baseRollSpeed = 20;  ///< Degrees a second.
  float baseRollSmoothness = 0.96f;

  // What tail fins can reach.
  float maxYawSpeed = 80;
  float minYawSmoothness = 0.6f;
  float maxRollSpeed = 40;
  float minRollSmoothness = 0.8f;
  float maxRollAngle = 65;  ///< Not read.

  // Not read: the parts' own entries give these.
  float propellerSpeedBoost = 10;
  float improvedPropellerSpeedBoost = 15;
  float turbineSpeedBoost = 15;
  float rocketSpeedBoost = 20;
  float wingsFallReduction = 2;
  float improvedWingsFallReduction = 4;
  float fuelAmount = 100;
  float improvedFuelAmount = 200;
  float noFuelFallMultiplier = 2;   ///< Not read.
  float cameraDistance = 10;        ///< Not read.
  float cameraRotationSpeed = 100;  ///< Not read.

  // Knocks and crashes.
  float collisionImpulseForce = 5;      ///< Of a part knocked off.
  float collisionAngularVelocity = 50;  ///< Its spin.
  float crashImpulseMultiplier = 5;     ///< Of the parts scattered by a crash.
  float collisionResistanceForce = 2;   ///< Speed lost at each impact.

  Template crashEffect;       ///< At each scattered part.
  Ref<AudioClip> crashSound;  ///< A part knocked off in flight.
  Template seatExplosionEffect;
  Ref<AudioClip> seatExplosionSound;
  Ref<AudioClip> propellerSound;  ///< Looped in flight.

  float noPropellersFallMultiplier = 1.35f;  ///< Not read.
  float noWingsFallMultiplier = 1.75f;       ///< Not read.

  float GetMinFallSpeed() const { return minFallSpeed; }
};

/// The player's plane's flight figures: the tuning's bare plane plus what each part on it adds. On the plane's root,
/// whose direct children are the parts. In flight the tank's capacity is frozen, so that losing a tank costs fuel
/// but never capacity.
class PlaneManager : public Component {
 public:
  Ref<PlaneStatsConfig> statsConfig;
  std::vector<Ref<plane_build::ItemConfig>> itemConfigs;  ///< The catalogue.

  float forwardSpeed = 0;  ///< Metres a second.
  float fallSpeed = 0;     ///< Metres a second; negative.
  float maxFuel = 0;
  float currentFuel = 0;
  bool hasFuelCompensator = false;  ///< A compensator is on the plane: the fall without fuel is gentler.
  float yawSpeed = 0;               ///< Degrees a second.
  float yawSmoothness = 0;
  float rollSpeed = 0;  ///< Degrees a second.
  float rollSmoothness = 0;
  float MaxYawSpeed = 0;  ///< A scene value, only handed on.

  /// From the parts now on the plane; nothing without a tuning. The fuel left never grows here; the capacity does
  /// unless frozen.
  void CalculateStats();
  void FreezeMaxFuelForFlight() { maxFuelFrozen_ = true; }
  void UnfreezeMaxFuel() { maxFuelFrozen_ = false; }
  bool IsMaxFuelFrozen() const { return maxFuelFrozen_; }
  void RefillFuelToMax() { currentFuel = maxFuel; }
  void ConsumeFuel(float amount) { currentFuel = std::max(currentFuel - amount, 0.0f); }
  /// Negative. Without fuel a plane drops eight times as fast, or three times with a compensator.
  float GetFallSpeed(bool hasFuel) const;
  /// One part has left in flight: its modifiers come off, and a tank takes its fuel with it while frozen.
  void OnPartDetached(std::string_view itemType);

  float GetForwardSpeed() const { return forwardSpeed; }
  float GetCurrentFuel() const { return currentFuel; }
  float GetMaxFuel() const { return maxFuel; }
  float GetYawSpeed() const { return yawSpeed; }
  float GetYawSmoothness() const { return yawSmoothness; }
  float GetRollSpeed() const { return rollSpeed; }
  float GetRollSmoothness() const { return rollSmoothness; }
  float GetMaxYawSpeed() const { return MaxYawSpeed; }

 private:
  void OnStart() override;
  void ApplyLimits();

  bool maxFuelFrozen_ = false;
};

}  // namespace tumble::plane_flight
