/*
 * Adds up a plane's flight figures from the bare plane's tuning and the catalogue entries of the
 * parts under it. `CalculateStats` rebuilds the sums from nothing, while `OnPartDetached` takes
 * one part's share off the current figures; both finish in `ApplyLimits`. Fuel is cut to the
 * capacity in both, and only the refill raises it.
 */
#include "plane_flight/plane/plane_stats.h"

#include "plane_flight/flight_parts.h"

namespace tumble::plane_flight {
namespace {

constexpr float kFastestFall = -5;          ///< Metres a second, whatever the parts.
constexpr float kEmptyFall = 8;             ///< Times the fall without fuel,
constexpr float kCompensatedEmptyFall = 3;  ///< or with a compensator on board.

/// The lower bound wins when the two cross.
float Held(float value, float lowest, float highest) {
  if (value < lowest) return lowest;
  if (value > highest) return highest;
  return value;
}

}  // namespace

void PlaneManager::OnStart() {
  if (!Require(statsConfig, "statsConfig") || itemConfigs.empty()) return;
  CalculateStats();
  // `CalculateStats` leaves the fuel where it was or lower, so without this the plane would start
  // with an empty tank.
  RefillFuelToMax();
}

void PlaneManager::CalculateStats() {
  if (!statsConfig) return;
  const PlaneStatsConfig& config = *statsConfig;
  hasFuelCompensator = false;
  forwardSpeed = config.baseForwardSpeed;
  fallSpeed = config.baseFallSpeed;
  yawSpeed = config.baseYawSpeed;
  yawSmoothness = config.baseYawSmoothness;
  rollSpeed = config.baseRollSpeed;
  rollSmoothness = config.baseRollSmoothness;
  float fuel = 0;
  for (const Object* child : object().children()) {
    if (child->tag == plane_build::tags::kFlightCamera || !child->Get<plane_build::PlacedPart>()) continue;
    const std::string itemType = ItemTypeOf(*child);
    // Checked before the catalogue lookup, so a compensator counts even without an entry.
    if (itemType == plane_build::parts::kKompensator) hasFuelCompensator = true;
    const Ref<plane_build::ItemConfig> entry = plane_build::FindConfig(itemConfigs, itemType);
    if (!entry) continue;
    forwardSpeed += entry->speedBoost;
    // Wings' entries hold negative values, so that taking them away slows the fall.
    fallSpeed -= entry->fallReduction;
    yawSpeed += entry->yawSpeedBoost;
    yawSmoothness += entry->yawSmoothnessDelta;
    rollSpeed += entry->rollSpeedBoost;
    rollSmoothness += entry->rollSmoothnessDelta;
    fuel += entry->fuelAmount;
  }
  ApplyLimits();
  currentFuel = std::min(currentFuel, maxFuel);
  if (!maxFuelFrozen_) maxFuel = fuel;
  currentFuel = std::min(currentFuel, maxFuel);
}

// The multiplier comes after the limits, so an empty plane can pass the fastest fall: -5 becomes
// -40, or -15 with a compensator.
float PlaneManager::GetFallSpeed(bool hasFuel) const {
  if (hasFuel) return fallSpeed;
  return fallSpeed * (hasFuelCompensator ? kCompensatedEmptyFall : kEmptyFall);
}

// Works from the limited figures, so the result can differ from a fresh `CalculateStats`. With a
// base of 50 and a cap of 80, two fins of 20 give 80, and losing one gives 60 where a fresh sum
// gives 70. The capacity and the compensator flag stay as they are.
void PlaneManager::OnPartDetached(std::string_view itemType) {
  const Ref<plane_build::ItemConfig> entry = plane_build::FindConfig(itemConfigs, itemType);
  if (!entry || !statsConfig) return;
  forwardSpeed -= entry->speedBoost;
  fallSpeed += entry->fallReduction;
  if (maxFuelFrozen_ && entry->fuelAmount > 0) ConsumeFuel(entry->fuelAmount);
  yawSpeed -= entry->yawSpeedBoost;
  yawSmoothness -= entry->yawSmoothnessDelta;
  rollSpeed -= entry->rollSpeedBoost;
  rollSmoothness -= entry->rollSmoothnessDelta;
  ApplyLimits();
  currentFuel = std::min(currentFuel, maxFuel);
}

// Needs a tuning, which both callers check first. Falls are negative, so the lowest value is the
// fastest: a base of -1 with wings of -2 comes to 1 and is held at -0.1. Forward speed has no
// limit.
void PlaneManager::ApplyLimits() {
  const PlaneStatsConfig& config = *statsConfig;
  fallSpeed = Held(fallSpeed, kFastestFall, config.minFallSpeed);
  yawSpeed = Held(yawSpeed, config.baseYawSpeed, config.maxYawSpeed);
  yawSmoothness = Held(yawSmoothness, config.minYawSmoothness, config.baseYawSmoothness);
  rollSpeed = Held(rollSpeed, config.baseRollSpeed, config.maxRollSpeed);
  rollSmoothness = Held(rollSmoothness, config.minRollSmoothness, config.baseRollSmoothness);
}

}  // namespace tumble::plane_flight
