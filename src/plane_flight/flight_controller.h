#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
class Body;
class Button;
class Collider;
class Label;
}  // namespace tumble
namespace tumble::shell {
class SoundManager;
}
namespace tumble::plane_build {
class Build_Manager;
class MoneyManagerBP;
class PlaneMeshCombiner;
class SaveManager;
class UIManager;
}  // namespace tumble::plane_build

namespace tumble::plane_flight {

class BalloonController;
class CameraController;
class CompensatorPivot;
class EffectActivate;
class FallController;
class FuelBalloon;
class MapStreamer;
class MoveController;
class PlaneManager;
class PlayerCheckBP;
class PlayerMeshController;
class RocketController;
class SlingshotController;
class XPlaneRotate;
class YPlaneRotate;
class ZPlaneRotate;

/// The player's flight, on the plane's root: it checks the plane and puts it on the takeoff point, flies it by the
/// rules of each physics step, breaks off the parts that touch the course, ends in a crash that scatters the parts
/// and shows the result, and on the player's word puts the plane back on the platform and reloads it whole from its
/// record. The builder, the record and the panels read whether it flies.
class FlightController : public Component {
 public:
  // The scene's others; each is skipped when missing.
  Ref<PlaneManager> planeManager;
  Ref<MoveController> moveController;
  Ref<FallController> fallController;
  Ref<YPlaneRotate> yPlaneRotate;
  Ref<ZPlaneRotate> zPlaneRotate;
  Ref<XPlaneRotate> xPlaneRotate;
  Ref<CameraController> cameraController;
  Ref<plane_build::MoneyManagerBP> moneyManager;
  Ref<Object> playerCharacter;  ///< The walker, hidden in flight.
  Ref<plane_build::UIManager> uiManager;
  Ref<plane_build::SaveManager> saveManager;
  Ref<Object> takeoffPoint;                      ///< The pose that the plane flies from.
  Ref<Object> planeParent;                       ///< The plane's root: this object.
  Ref<SlingshotController> slingshotController;  ///< Optional; without it the plane takes off at once.
  Ref<shell::SoundManager> soundManager;
  Ref<plane_build::Build_Manager> buildManager;  ///< Found in the scene when empty.
  Ref<MapStreamer> mapStreamer;                  ///< Lays the course ahead of the plane.
  Ref<AudioSource> turboAudioSource;
  Ref<AudioClip> recordSound;
  Ref<Button> Startbtn;
  Ref<Collider> takeoffPlatformCollider;             ///< The build platform's; the "SpawnZone" object's when empty.
  Ref<plane_build::PlaneMeshCombiner> meshCombiner;  ///< The player's plane's; the builder's when empty.
  Ref<Object> CrushUi;                               ///< The crash's result panel.
  Ref<Label> crashRecordText, crashDistanceText, crashEarnedText;
  Ref<PlayerCheckBP> playerCheck;  ///< The walker's, whose start it is put back on.
  Template balloonPrefab;          ///< Shown on each compensator when the fuel runs out.
  Ref<FuelBalloon> fuelBalloon;

  // The flight.
  float boostMultiplier = 3;  ///< Turbo's speed factor, before the propellers' rule.
  float boostDuration = 4;    ///< Seconds of turbo for each turbo part.
  bool usePhysicsInFlight = true;
  float planeMass = 50;  ///< Kilograms.
  float planeDrag = 0;
  float planeAngularDrag = 0.05f;
  bool onlyOneTurboFxPerBoost = false;  ///< A boost lights one flame in turn rather than all.
  float crashRestoreRatio = 0.5f;       ///< Share of merged parts that the crash shows on their own.
  int crashBatchSize = 2;               ///< Of those, a frame.
  float minPartSize = 0.1f;             ///< Metres; smaller scattered parts stay unseen.

  // Each physics step.
  float speedBoostMultiplier = 1.2f;    ///< Speed factor at full acceleration,
  float accelRiseTime = 3.8f;           ///< reached in these seconds,
  float accelFallTime = 3.8f;           ///< and lost in these.
  float accelForwardThreshold = 0.1f;   ///< The stick's forward share that asks for acceleration,
  float accelEdgeRadius = 0.95f;        ///< with the stick pushed this far.
  float maxSpeedCapMultiplier = 2;      ///< The speed cap's extra factor at full acceleration.
  float minAltitude = 90;               ///< Metres: below it the plane climbs,
  float maxAltitude = 110;              ///< until it is above this.
  float fallChangeRate = 20;            ///< Metres a second, each second: how fast the climb or fall changes.
  float fallDeadband = 0.01f;           ///< Smaller climbs and falls count as none.
  float speedReductionDuration = 0.5f;  ///< Seconds that an impact's speed penalty lasts.

  // Impacts.
  float impactSlowMul = 0.25f;     ///< The mover's speed factor after a lost part,
  float impactSlowTime = 0.25f;    ///< over these seconds.
  float impactBackKick = 15;       ///< Metres along the touch's normal.
  float impactSideKick = 1;        ///< Metres sideways.
  float impactSeparate = 1;        ///< Metres back along the normal, when a part is lost.
  float impactSeparation = 0.12f;  ///< Metres further along the normal, when a sweep meets the course.
  float shakeAmplitude = 1;
  float shakeDuration = 0.2f;  ///< Seconds.
  float preImpactSlowdownFactor = 1;
  float planePushbackClamp = 0.5f;                ///< Metres, the longest soft push.
  static constexpr float IMPACT_COOLDOWN = 0.1f;  ///< Seconds between two shoves of a lost part.

  /// The plane's round: each stage begins where the one before it ends.
  enum class Phase {
    OnPlatform,  ///< Whole on the build platform: the builder and the record may touch it.
    Flying,      ///< From the launch until the crash.
    Crashed,     ///< The parts scatter and the result shows.
    Returning,   ///< Back on the platform, until the reload from the record begins.
  };

  // What others read.
  bool isFlying = false;        ///< The phase is `Flying`. A test may set it alone to stand for a flight.
  bool isAccelerating = false;  ///< The player asks for more speed in this step.
  float distanceFlown = 0;      ///< Metres gained along +z in this flight.
  float maxSpeed = 0;           ///< The highest speed of this flight.
  float recordDistance = 0;     ///< Metres, the best flight.
  bool isNewRecord = false;
  int turboCount = 0;
  int boostsAvailable = 0;  ///< Turbos that may still fire in this flight.
  float currentBoostMultiplier = 1;
  int CountPropeller1 = 0, CountPropeller2 = 0;
  int flightcounter = 0;  ///< Launches so far.
  float accelMul = 1;
  float speedReduction = 0;       ///< Metres a second taken off by the last impact,
  float speedReductionTimer = 0;  ///< for these seconds more.
  Vec3 lastPosition{0, 0, 0};
  float lastImpactTime = -999;

  // The cycle.
  void StartFlight();
  bool PrepareFlight();
  void LaunchFlight();
  void ActivateBoost();
  /// Fires the next rocket that has not flown; the rocket button's action.
  void ActivateRocket();
  void Crash();
  void AddMoneylazy();
  void ReturnToBuild();
  void SaveRecordIfBeaten();
  Phase phase() const { return phase_; }
  /// The plane is not whole, or not on the platform: the autosave waits.
  bool PlaneAway() const { return phase_ != Phase::OnPlatform; }
  bool HasCrashed() const { return phase_ == Phase::Crashed; }

  // Each step.
  /// -1 to 1, to the right positive; 0 out of flight.
  float GetHorizontalInput() const;
  void RegisterImpactSlowdown(float factor);
  void RegisterImpactSlowdown();
  void RecountCriticalParts();
  int propellerCount() const { return propellerCount_; }
  int wingCount() const { return wingCount_; }
  bool forceNoFuelFall() const { return forceNoFuelFall_; }
  const std::vector<Ref<BalloonController>>& activeBalloons() const { return activeBalloons_; }

  // Impacts.
  void HandleCollision(Ref<Object> hitPart, Vec3 contactPoint, Vec3 collisionNormal);
  void DetachPart(Ref<Object> part, Vec3 contactPoint, Vec3 collisionNormal, bool isFullCrash);
  /// The shove of a lost part.
  void PreImpactKick(Vec3 hitNormal);
  /// The shove of a sweep that met the course with no part behind the touch.
  void PreImpactKick(Vec3 contactPoint, Vec3 collisionNormal);
  void ApplyBounce(Vec3 collisionNormal);
  void SoftPushback(Vec3 worldDelta);
  bool AnyPropellersLeft() const;
  bool IsDetachBlocked() const { return detachBlocked_; }
  void AllowDetach() { detachBlocked_ = false; }

  int GetBoostsAvailable() const { return boostsAvailable; }
  Ref<plane_build::PlaneMeshCombiner> MeshCombiner() const { return meshCombiner; }
  const std::vector<Ref<RocketController>>& rockets() const { return rockets_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void Enter(Phase phase);
  void InitializeCache();
  void InitializeMeshCombiner();
  Object& Root() const { return planeParent ? *planeParent : object(); }
  Ref<Body> RootBody() const;
  void ReenableStart(float realSeconds);
  void PlaceOn(Vec3 position, Quat rotation);
  void ForceOffAllBalloonsInChildren();
  void ShutActiveBalloons();
  void SetupPhysicsForFlight();
  void FlamesOff();
  void StopTurbo();
  void LightFlames(float seconds);
  void SpawnBalloonsForAll();
  void ShowFlightFigures(float shownSpeed, float fall);
  /// It or the first of its active descendants with that tag.
  Ref<Object> FirstActiveTagged(std::string_view tag) const;

  Routine TakeoffPlatformRestore();
  Routine StartFullFlight();
  Routine Boost(float seconds);
  Routine ProcessCrashParts();
  Routine BankLater();
  Routine LoadAfterClear();
  Routine ResetCameraAndPlayer();
  Routine ActivateUI();
  Routine EnableStartAfter(float realSeconds);

  float flightStartTime_ = 0;
  bool climbMode_ = false;
  float fallSmooth_ = 0;
  float uiNextAt_ = 0;
  bool detachBlocked_ = false;
  Phase phase_ = Phase::OnPlatform;
  Ref<Body> planeRb_;
  Ref<Body> rootRb_;
  Ref<PlayerMeshController> meshController_;
  std::vector<Ref<EffectActivate>> turboFx_;
  std::vector<Ref<CompensatorPivot>> compensators_;
  std::vector<Ref<BalloonController>> activeBalloons_;
  std::vector<Ref<RocketController>> rockets_;  ///< This flight's, not yet fired.
  bool balloonSpawned_ = false;
  int nextTurboFxIndex_ = 0;
  int propellerCount_ = 0;
  int wingCount_ = 0;
  bool forceNoFuelFall_ = false;
  Ref<Object> cachedSpawnZone_;
  std::vector<Ref<BalloonController>> cachedBalloonControllers_;
  bool cacheInitialized_ = false;
  RoutineHandle turbo_;
  RoutineHandle fullFlight_;
};

}  // namespace tumble::plane_flight
