// What the flight decides in each physics step: speed, fuel, climb or fall, distance and coins, and the gauges; and
// the turbo, the rockets and the balloons that come out when the fuel runs dry.
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_build/ui_manager.h"
#include "plane_flight/flight_controller.h"
#include "plane_flight/flight_parts.h"
#include "plane_flight/part_markers.h"
#include "plane_flight/plane/flight_props.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/plane/plane_stats.h"
#include "plane_flight/plane/rocket.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "shell/sound.h"

namespace tumble::plane_flight {
namespace {

constexpr float kGaugeInterval = 0.1f;  ///< Unscaled seconds between two refreshes of the gauges.
constexpr float kPropeller1Thirst = 0.8f;
constexpr float kPropeller2Thirst = 1.3f;
constexpr float kEarlyClimbWindow = 3;    ///< Seconds from the launch in which a sinking plane climbs instead,
constexpr float kEarlyClimbFactor = -5;   ///< this many times as fast.
constexpr float kAcceleratedSink = 0.5f;  ///< Of the sink, while speeding up.
constexpr int kMostPropellersForFullTurbo = 10;
constexpr float kFullTurbo = 2;
constexpr float kWeakTurbo = 1.1f;
constexpr float kFallWithoutStats = 5;        ///< Metres a second.
constexpr float kResistanceWithoutStats = 2;  ///< Metres a second lost at an impact.
constexpr float kLeastImpactFactor = 0.1f;
constexpr Color kRecordDistance{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

// Keys win over the stick, and A wins over D when both are held. Stick values under 0.1 count as
// 0, so a resting thumb does not steer.
float FlightController::GetHorizontalInput() const {
  if (!isFlying) return 0;
  if (Input::Held(Key::A)) return -1;
  if (Input::Held(Key::D)) return 1;
  const float axis = OnScreenInput::Axis("Horizontal");
  return std::abs(axis) >= 0.1f ? axis : 0;
}

// Runs one step of flight in a fixed order: input, speed, fuel, climb or fall, distance, gauges.
// Later stages use the values that earlier ones have just set.
void FlightController::OnPhysicsStep() {
  if (!isFlying) return;
  const float dt = Time::Delta();
  const float now = Time::Now();

  const float v = OnScreenInput::Axis("Vertical");
  const float h = OnScreenInput::Axis("Horizontal");
  // The stick must be both near its rim and pointing forward: 0.8 across with 0.6 forward has
  // length 1 and counts, but 1 across with 0.05 forward does not.
  isAccelerating = Input::Held(Key::W) || (std::sqrt(v * v + h * h) >= accelEdgeRadius && v > accelForwardThreshold);

  const float goal = isAccelerating ? speedBoostMultiplier : 1;
  const float rampTime = isAccelerating ? accelRiseTime : accelFallTime;
  // The step is scaled by the whole range, so at the defaults going from 1 to 1.2 takes 3.8 s
  // whatever the step length. The small floor avoids a division by zero.
  accelMul = MoveTowards(accelMul, goal, dt * (speedBoostMultiplier - 1) / std::max(rampTime, 0.0001f));

  const bool hasFuel = planeManager && planeManager->currentFuel > 0;
  // This comes after the ramp, so accelMul still follows the input on an empty tank, while the
  // halved sink below and outside readers see no acceleration.
  if (!hasFuel) isAccelerating = false;

  if (speedReductionTimer > 0) {
    speedReductionTimer -= dt;
    if (speedReductionTimer <= 0) speedReduction = 0;
  }

  const float forward = planeManager ? planeManager->forwardSpeed : 0;
  const float boost = currentBoostMultiplier;
  // The share of full acceleration, from 0 to 1. A multiplier of exactly 1 leaves no range to
  // divide by and counts as 0.
  const float ramp = speedBoostMultiplier == 1 ? 0 : Clamp01((accelMul - 1) / (speedBoostMultiplier - 1));
  const float cap = std::max(boost, 1.0f) * forward * (1 + (maxSpeedCapMultiplier - 1) * ramp);
  // For example, a forward speed of 20 without turbo, 2 taken off by an impact and accelMul at 1.2
  // give 21.6, under a cap of 40. The limit of 0 keeps a large reduction from driving the plane
  // backwards.
  const float speed = Clamp((forward * boost - speedReduction) * accelMul, 0, cap);
  const float shownSpeed = moveController ? std::max(speed, moveController->GetCurrentXZSpeed()) : speed;

  if (hasFuel) {
    const bool slung = moveController && moveController->IsSlingshotBoostActive();
    // The slingshot's push burns no fuel.
    if (!slung) {
      // Each propeller adds to the base of 1: two of the first kind and one of the second burn 1 +
      // 1.6 + 1.3 = 3.9 times the plain rate.
      const float thirst = 1 + kPropeller1Thirst * static_cast<float>(CountPropeller1) +
                           kPropeller2Thirst * static_cast<float>(CountPropeller2);
      const float rate = planeManager->statsConfig ? planeManager->statsConfig->fuelConsumptionRate : 1;
      planeManager->ConsumeFuel(dt * rate * thirst);
    }
  } else {
    if (!balloonSpawned_ && !compensators_.empty()) SpawnBalloonsForAll();
    if (soundManager) soundManager->StopLoopingSound();
  }

  if (moveController) moveController->Move(speed);

  // Only the size of the fall speed is used; the branches below choose its direction.
  const float sink =
      planeManager ? std::abs(planeManager->GetFallSpeed(hasFuel && !forceNoFuelFall_)) : kFallWithoutStats;
  const float height = Root().transform().position().y;
  float vertical;
  // No fuel, no propeller or no wing overrides the altitude rule, and the climb is cancelled so
  // that it cannot resume by itself within the band.
  if (forceNoFuelFall_ || !hasFuel) {
    climbMode_ = false;
    vertical = -sink;
  } else if (climbMode_) {
    if (height > maxAltitude) climbMode_ = false;
    vertical = climbMode_ ? sink : -sink;
  } else {
    // The two limits keep the plane from flickering between modes: at 89 m it starts to climb,
    // goes on through 100 m, and sinks again only once above 110 m.
    if (height < minAltitude) climbMode_ = true;
    vertical = climbMode_ ? sink : -sink;
  }
  if (isAccelerating && vertical < 0) vertical *= kAcceleratedSink;

  // At the default rate a turn from sinking at 5 to climbing at 5 takes half a second, so a mode
  // change does not jerk the plane.
  fallSmooth_ = MoveTowards(fallSmooth_, vertical, fallChangeRate * dt);
  float fall = fallSmooth_;
  if (std::abs(fall) < fallDeadband) fall = 0;
  // Just after the launch a sink of 2 becomes a climb of 10. Neither the smoothed value nor the
  // gauges take part in this; they keep the sink.
  const float applied = fall < 0 && now - flightStartTime_ < kEarlyClimbWindow ? fall * kEarlyClimbFactor : fall;
  // While the fall controller is suspended the mover's vertical speed is left as it is.
  if (moveController && !(fallController && fallController->suspended)) moveController->extraYSpeed = applied;

  const Vec3 position = Root().transform().position();
  const float gained = position.z - lastPosition.z;
  // A step backwards adds nothing and takes nothing away. The money manager is given the flight's
  // total so far, not this step's gain.
  if (gained > 0) {
    distanceFlown += gained;
    if (moneyManager) moneyManager->Add_MoneyFly(distanceFlown);
  }
  lastPosition = position;
  maxSpeed = std::max(maxSpeed, shownSpeed);

  // Once beaten, the record grows with each further gain, but the flag lets the colour and the
  // sound come only once.
  if (distanceFlown > recordDistance) {
    recordDistance = distanceFlown;
    if (!isNewRecord) {
      isNewRecord = true;
      if (uiManager && uiManager->distanceText) uiManager->distanceText->SetColor(kRecordDistance);
      if (soundManager) soundManager->PlaySound(recordSound);
    }
  }

  // Unscaled time keeps the refresh rate the same when the game's time is slowed.
  if (Time::Unscaled() >= uiNextAt_) {
    ShowFlightFigures(shownSpeed, fall);
    uiNextAt_ = Time::Unscaled() + kGaugeInterval;
  }
}

void FlightController::ShowFlightFigures(float shownSpeed, float fall) {
  if (!uiManager) return;
  const float fuel = planeManager ? planeManager->currentFuel : 0;
  const float most = planeManager ? planeManager->maxFuel : 0;
  // A plane with no tank shows an empty gauge instead of dividing by zero.
  uiManager->UpdateFlightUI(most > 0 ? Clamp01(fuel / most) : 0, shownSpeed, fall, std::trunc(distanceFlown), fuel,
                            most);
}

void FlightController::RegisterImpactSlowdown(float factor) {
  const bool tuned = planeManager && planeManager->statsConfig;
  const float resistance = tuned ? planeManager->statsConfig->collisionResistanceForce : kResistanceWithoutStats;
  // A new impact replaces the running penalty and restarts its time; penalties do not add up.
  // Without stats a factor of 0.05 is raised to 0.1 and costs 0.2 m/s.
  speedReduction = std::max(factor, kLeastImpactFactor) * resistance;
  speedReductionTimer = speedReductionDuration;
}

// This form slows the mover directly and leaves speedReduction alone.
void FlightController::RegisterImpactSlowdown() {
  if (moveController) moveController->ApplyImpactSlowdown(Clamp01(impactSlowMul), std::max(impactSlowTime, 0.0f));
}

// Counts from scratch by the start of each part's type, inactive parts included, so it can be
// called after any change without drifting.
void FlightController::RecountCriticalParts() {
  propellerCount_ = wingCount_ = 0;
  ForEachPlaneObject(Root(), Search::IncludeInactive, [this](Object& each) {
    const std::string type = ItemTypeOf(each);
    if (type.starts_with("Propeller")) ++propellerCount_;
    if (type.starts_with("Krilo")) ++wingCount_;
  });
  forceNoFuelFall_ = propellerCount_ == 0 || wingCount_ == 0;
}

// The turbo.

void FlightController::ActivateBoost() {
  if (boostsAvailable > 0) {
    boostsAvailable = 0;
    const int propellers = CountPropeller1 + CountPropeller2;
    currentBoostMultiplier = boostMultiplier * (propellers <= kMostPropellersForFullTurbo ? kFullTurbo : kWeakTurbo);
    const float seconds = boostDuration * static_cast<float>(turboCount);
    LightFlames(seconds);
    if (turboAudioSource) turboAudioSource->Play();
    // The handle is kept so that StopTurbo can end the wait early.
    turbo_ = StartRoutine(Boost(seconds));
  }
  if (uiManager) uiManager->UpdateBoostButton();
}

// The rockets.

void FlightController::ActivateRocket() {
  if (!isFlying) return;
  InitializeMeshCombiner();
  // Rockets that no longer exist are dropped first, because the loop and the check after it use
  // each entry without testing it.
  std::erase_if(rockets_, [](const Ref<RocketController>& rocket) { return !rocket; });
  for (auto it = rockets_.begin(); it != rockets_.end(); ++it) {
    RocketController& rocket = **it;
    if (rocket.IsLaunched()) continue;
    // A merged rocket is taken out of the combined mesh before it is asked to launch.
    if (meshCombiner && meshCombiner->isCombined && meshCombiner->IsPartCombined(rocket.object())) {
      meshCombiner->HandlePartDetach(rocket.object());
    }
    // One that refuses stays listed, and the next is tried.
    if (rocket.TryLaunch(*this)) {
      // Erasing invalidates the iterator, so the loop must end right here.
      rockets_.erase(it);
      break;
    }
  }
  const bool anyLeft = std::ranges::any_of(rockets_, [](const auto& rocket) { return !rocket->IsLaunched(); });
  if (uiManager && uiManager->rocketBtn) uiManager->SetRocketButtonVisible(anyLeft);
}

Routine FlightController::Boost(float seconds) {
  co_await Seconds(seconds);
  if (turboAudioSource) turboAudioSource->Stop();
  currentBoostMultiplier = 1;
  FlamesOff();
}

void FlightController::LightFlames(float seconds) {
  if (turboFx_.empty()) return;
  if (onlyOneTurboFxPerBoost) {
    // The index only grows and wraps by the remainder: with three flames the fourth boost lights
    // the first one again.
    const Ref<EffectActivate>& flame = turboFx_[static_cast<size_t>(nextTurboFxIndex_) % turboFx_.size()];
    ++nextTurboFxIndex_;
    if (flame) flame->Pulse(seconds, *this);
    return;
  }
  for (const Ref<EffectActivate>& flame : turboFx_) {
    if (flame) flame->Pulse(seconds, *this);
  }
}

void FlightController::FlamesOff() {
  for (const Ref<EffectActivate>& flame : turboFx_) {
    if (flame) flame->SetActive(false);
  }
}

void FlightController::StopTurbo() {
  // A turbo that outlived its flight would cut the next flight's turbo short when it ran out.
  turbo_.Stop();
  turbo_ = {};
  // The pulses are stopped before the flames are put out, so that none is left running into the
  // next flight.
  for (const Ref<EffectActivate>& flame : turboFx_) {
    if (flame) flame->StopPulses();
  }
  FlamesOff();
  if (turboAudioSource) turboAudioSource->Stop();
  currentBoostMultiplier = 1;
}

// Balloons.

void FlightController::SpawnBalloonsForAll() {
  if (!balloonPrefab || balloonSpawned_) return;
  // Compensators lost in flight are removed first, since the loop below uses each pivot without a
  // test.
  std::erase_if(compensators_, [](const Ref<CompensatorPivot>& pivot) { return !pivot; });
  if (compensators_.empty()) return;
  activeBalloons_.clear();
  Object& root = Root();
  for (const Ref<CompensatorPivot>& pivot : compensators_) {
    Object& spawned = Spawn(balloonPrefab, {.parent = root});
    const Ref<BalloonController> balloon = spawned.Get<BalloonController>();
    if (!balloon) {
      spawned.Destroy();
      continue;
    }
    // A failed tie costs only this balloon; the other compensators still get theirs.
    try {
      balloon->Bind(root, pivot->object(), pivot->balloonLocalOffset);
    } catch (const std::exception& error) {
      Log::Warning("A balloon could not be tied to {}: {}", pivot->object().Path(), error.what());
      spawned.Destroy();
      continue;
    }
    activeBalloons_.push_back(balloon);
  }
  // Stays false when no balloon came out, so the next step without fuel tries again.
  balloonSpawned_ = !activeBalloons_.empty();
}

}  // namespace tumble::plane_flight
