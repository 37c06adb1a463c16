/*
 * Takes the plane through one flight: preparation, launch, full flight, crash and the return to
 * building. `StartFlight` prepares the plane and launches it, directly or by way of the slingshot;
 * `LaunchFlight` starts the clock, the course and the routine that soon hands the plane to its
 * mover and collision handlers. `Crash` ends the flight and scatters the parts over several
 * frames, and `ReturnToBuild` puts the root back on the spawn zone and reloads the plane there.
 * `phase_` ties these steps together and decides whether a crash still counts, while the waits
 * between them run as routines that may outlast the method that started them.
 */
#include "plane_flight/flight_controller.h"

#include "plane_build/build_manager.h"
#include "plane_build/economy/plane_wallet.h"
#include "plane_build/plane_mesh_combiner.h"
#include "plane_build/saving/save_manager.h"
#include "plane_build/saving/save_slots.h"
#include "plane_build/ui_manager.h"
#include "plane_flight/course/map_streamer.h"
#include "plane_flight/fall_guard.h"
#include "plane_flight/flight_parts.h"
#include "plane_flight/impacts.h"
#include "plane_flight/launch/slingshot.h"
#include "plane_flight/part_markers.h"
#include "plane_flight/plane/attitude.h"
#include "plane_flight/plane/flight_props.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/plane/plane_mover.h"
#include "plane_flight/plane/plane_stats.h"
#include "plane_flight/plane/propeller_spinner.h"
#include "plane_flight/plane/rocket.h"
#include "plane_flight/plane_camera.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/effects/particle_emitter.h"
#include "platform/game/application.h"
#include "platform/physics/body.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/step_smoothing.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "services/analytics.h"
#include "shell/sound.h"

namespace tumble::plane_flight {
namespace {

constexpr std::string_view kRecordKey = "Record";
constexpr std::string_view kFlightCounterKey = "flightcounter";
constexpr std::string_view kPlaneRecordKey = "SaveData";
constexpr Color kPlainDistance{1, 1, 1, 1};
constexpr int kFramesASecond = 90;           ///< At most, from the scene's start on.
constexpr float kFullFlightAfter = 0.5f;     ///< Seconds from the launch: the plane hangs still until then.
constexpr float kPlatformLetGoAfter = 1.5f;  ///< Seconds from the launch.
constexpr float kResultPanelAfter = 2;       ///< Seconds after the last scattered part.
constexpr float kLiftAtFullFlight = 0.05f;   ///< Metres, so that the plane leaves the takeoff point's floor.

using plane_build::tags::kFlightCamera;

/// The best distance as stored, in metres: 0 for one that is negative or not a number, and never past what any fuel
/// could fly, so that a damaged record can still be beaten.
float StoredRecord() {
  constexpr float kLongest = 1e6f;
  const float stored = Preferences::GetFloat(kRecordKey, 0);
  // An infinite value also counts as 0, while a finite 2,000,000 comes back as 1,000,000.
  return std::isfinite(stored) ? Clamp(stored, 0, kLongest) : 0;
}

void PaintDistance(const Ref<plane_build::UIManager>& hud, Color color) {
  if (hud && hud->distanceText) hud->distanceText->SetColor(color);
}

void SetAttitude(const FlightController& flight, bool on) {
  if (flight.yPlaneRotate) flight.yPlaneRotate->SetEnabled(on);
  if (flight.zPlaneRotate) flight.zPlaneRotate->SetEnabled(on);
  if (flight.xPlaneRotate) flight.xPlaneRotate->SetEnabled(on);
}

/// Parked there, then let go at rest.
void PlaceBody(Body& body, Vec3 position, Quat rotation) {
  ParkBody(body, position, rotation);
  body.velocity = body.angularVelocity = {};
  body.Sleep();
  body.SetKinematic(false);
}

}  // namespace

// Start-up.

void FlightController::OnCreate() { InitializeCache(); }

void FlightController::OnStart() {
  // Flights want a quick frame where the device allows one. The window's vertical sync and the solver's iterations
  // and depenetration speed are the engine's to choose; its physics step is 0.02 s already.
  Application::SetFrameCap(kFramesASecond);
  recordDistance = StoredRecord();
  isNewRecord = false;
  PaintDistance(uiManager, kPlainDistance);
  // Does nothing if `OnCreate` has already done the search.
  InitializeCache();
}

void FlightController::InitializeCache() {
  // Marks the search as done before it begins, so it runs once in the component's life. References
  // that are already set are kept; only empty ones are looked up.
  if (std::exchange(cacheInitialized_, true)) return;
  Scene& scene = Scene::Active();
  if (!planeParent) planeParent = object();
  if (!buildManager) buildManager = scene.Find<plane_build::Build_Manager>(Search::IncludeInactive);
  if (!takeoffPlatformCollider) {
    cachedSpawnZone_ = scene.FindTagged(plane_build::tags::kSpawnZone);
    if (cachedSpawnZone_) takeoffPlatformCollider = cachedSpawnZone_->Get<Collider>();
  } else {
    cachedSpawnZone_ = takeoffPlatformCollider->object();
  }
  cachedBalloonControllers_ = scene.FindAll<BalloonController>(Search::IncludeInactive);
}

// Keeps a combiner that is already set, then prefers the build manager's, and adds one to this
// object only as a last resort. The combiner that merges the plane must also be the one that later
// restores it, so the choice is not made again.
void FlightController::InitializeMeshCombiner() {
  if (meshCombiner) return;
  if (buildManager && buildManager->meshCombiner) {
    meshCombiner = buildManager->meshCombiner;
  } else {
    meshCombiner = object().GetOrAdd<plane_build::PlaneMeshCombiner>();
  }
}

Ref<Body> FlightController::RootBody() const { return Root().Get<Body>(); }

Ref<Object> FlightController::FirstActiveTagged(std::string_view tag) const {
  Ref<Object> found;
  object().Visit(Search::ActiveOnly, [&](Object& each) {
    if (each.tag == tag) found = each;
    return !found;
  });
  return found;
}

// Starting.

void FlightController::StartFlight() {
  if (!PrepareFlight()) return;
  // The slingshot launches the flight when the player lets go of it.
  if (slingshotController) {
    slingshotController->StartSlingshotStage();
  } else {
    LaunchFlight();
  }
}

void FlightController::ReenableStart(float realSeconds) {
  if (Startbtn) StartRoutine(EnableStartAfter(realSeconds));
}

Routine FlightController::EnableStartAfter(float realSeconds) {
  co_await RealSeconds(realSeconds);
  // Checked again because the button may have gone during the wait.
  if (Startbtn) Startbtn->SetInteractable(true);
}

// Resets the last flight's figures, cleans up and inspects the plane, and returns whether it can
// fly. It refuses a plane without placed parts, without a seat or without a propeller, and each
// refusal shows a warning and gives the start button back. The figures stay reset after a late
// refusal.
bool FlightController::PrepareFlight() {
  // A stored count below zero starts again from 0.
  flightcounter = std::max(Preferences::GetInt(kFlightCounterKey, 0), 0);
  Object& root = Root();
  if (!planeParent || !root.GetBelow<plane_build::PlacedPart>(Search::IncludeInactive)) {
    if (Startbtn) Startbtn->SetInteractable(true);
    ReenableStart(0.25f);
    if (uiManager) uiManager->ShowWarning("NotLoadedYet");
    return false;
  }
  // Saved before the clean-up further down destroys children of the plane.
  if (saveManager) saveManager->Save();

  SetAttitude(*this, false);
  accelMul = 1;
  ReenableStart(1);

  turboCount = 0;
  CountPropeller1 = CountPropeller2 = 0;
  turboFx_.clear();
  if (moveController) moveController->SetEnabled(false);
  distanceFlown = 0;
  lastPosition = root.transform().position();
  climbMode_ = false;
  fallSmooth_ = 0;
  maxSpeed = 0;
  speedReduction = speedReductionTimer = 0;
  currentBoostMultiplier = 1;
  isNewRecord = false;
  PaintDistance(uiManager, kPlainDistance);
  boostsAvailable = 0;
  if (fallController) fallController->SetSuspended(false);

  if (buildManager) {
    buildManager->SetDeleteMode(false);
    buildManager->DisableAllItemVisuals();
  }
  // Walks its own copy of the child list, from the last to the first, so destroying a child cannot
  // upset the loop. What remains is the placed parts, the flight camera and the combined meshes.
  const std::vector<Ref<Object>> children = root.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->tag == kFlightCamera || (*child)->name.starts_with("CombinedMesh_")) continue;
    if (!(*child)->Get<plane_build::PlacedPart>()) (*child)->Destroy();
  }
  if (planeManager) planeManager->CalculateStats();

  bool hasSeat = false;
  bool hasPropeller = false;
  // Cleared first, so that a plane without a seat does not keep the figure of an earlier one.
  meshController_ = nullptr;
  // One walk gathers all that the launch needs to know: seat, propellers of both kinds, and turbos
  // with their flames. If there are several seats, the last one visited sets `meshController_`.
  ForEachPlaneObject(root, Search::ActiveOnly, [&](Object& each) {
    if (each.tag == plane_build::tags::kSeat) {
      meshController_ = each.Get<PlayerMeshController>();
      hasSeat = true;
    }
    if (each.tag == plane_build::tags::kPropeller) hasPropeller = true;
    const std::string type = ItemTypeOf(each);
    if (type == plane_build::parts::kPropeller1) ++CountPropeller1;
    if (type == plane_build::parts::kPropeller2) ++CountPropeller2;
    if (type == plane_build::parts::kTurbo) {
      // Counts even without a flame effect; only the visible flame depends on one.
      ++turboCount;
      if (const auto flame = each.GetBelow<EffectActivate>(Search::IncludeInactive)) {
        turboFx_.push_back(flame);
        flame->SetActive(false);
      }
    }
  });

  compensators_ = root.GetAllBelow<CompensatorPivot>(Search::IncludeInactive);
  balloonSpawned_ = false;
  ForceOffAllBalloonsInChildren();

  // If both are missing, the warning names the seat. The test comes before the player is hidden
  // and earning starts, so a refused flight leaves both as they were.
  if (!hasSeat || !hasPropeller) {
    if (uiManager) uiManager->ShowWarning(hasSeat ? "NoPropeller" : "NoSeat");
    ReenableStart(1.5f);
    return false;
  }

  RecountCriticalParts();
  if (planeManager) {
    // The order matters: the maximum is worked out from the parts, then frozen, and only then is
    // the tank filled to it.
    planeManager->CalculateStats();
    planeManager->FreezeMaxFuelForFlight();
    planeManager->RefillFuelToMax();
  }
  // One boost for each turbo: three turbos give three.
  boostsAvailable = turboCount;

  if (takeoffPoint) {
    PlaceOn(takeoffPoint->transform().position(), takeoffPoint->transform().rotation());
  } else {
    // Without a takeoff point the plane starts where it stands, only turned upright to the default
    // rotation.
    root.transform().SetRotation({});
  }

  if (playerCharacter) playerCharacter->SetActive(false);
  if (meshController_) meshController_->EnablePlayerMesh();
  if (moneyManager) moneyManager->StartEarning();
  for (const Ref<RotateObject2>& spinner : root.GetAllBelow<RotateObject2>(Search::IncludeInactive))
    spinner->SetActiveDuringFlight(true);
  if (cameraController) {
    cameraController->RebuildLocalBoundsAndDistance();
    cameraController->UpdateCenterOffset();
  }
  return true;
}

// Goes through the body if the root has one, which also clears its speed and spin; otherwise it
// just sets the transform.
void FlightController::PlaceOn(Vec3 position, Quat rotation) {
  if (const Ref<Body> body = RootBody()) {
    PlaceBody(*body, position, rotation);
  } else {
    Root().transform().SetPose(position, rotation);
  }
}

void FlightController::ForceOffAllBalloonsInChildren() {
  if (fuelBalloon) fuelBalloon->Despawn();
  Object& root = Root();
  for (const Ref<BalloonController>& balloon : root.GetAllBelow<BalloonController>(Search::IncludeInactive))
    balloon->Shutdown();
  // Searched afresh, because balloons may have been made since the cache was filled at start-up.
  cachedBalloonControllers_ = Scene::Active().FindAll<BalloonController>(Search::IncludeInactive);
  for (const Ref<BalloonController>& balloon : cachedBalloonControllers_) {
    // Climbs to the topmost ancestor, so this sweep reaches a balloon only if the plane's root is
    // itself the top of its tree. Those below the root were already shut down by the loop above.
    const Object* top = &balloon->object();
    while (top->parent()) top = top->parent().Get();
    if (top == &root) balloon->Shutdown();
  }
  activeBalloons_.clear();
  balloonSpawned_ = false;
}

// Shuts only the balloons listed as active, without searching the scene as
// `ForceOffAllBalloonsInChildren` does. Entries may have been destroyed in the meantime, hence the
// check.
void FlightController::ShutActiveBalloons() {
  for (const Ref<BalloonController>& balloon : activeBalloons_) {
    if (balloon) balloon->Shutdown();
  }
  activeBalloons_.clear();
  balloonSpawned_ = false;
}

// Keeps `isFlying` in step with the phase. The map streamer reads only the flag, so setting
// `phase_` by itself would let the course stream on after a crash.
void FlightController::Enter(Phase phase) {
  phase_ = phase;
  isFlying = phase == Phase::Flying;
}

void FlightController::LaunchFlight() {
  Object& root = Root();
  // Stays set until `StartFullFlight` clears it one second after its own start, 1.5 s from here.
  // If that routine is stopped early, `ReturnToBuild` clears it.
  detachBlocked_ = true;
  lastPosition = root.transform().position();
  if (yPlaneRotate) yPlaneRotate->TakeHeading();

  if (cameraController) {
    cameraController->RebuildLocalBoundsAndDistance();
    cameraController->EnableCamera();
  }
  if (uiManager) {
    uiManager->ShowFlightUI();
    const float fuel = planeManager ? planeManager->currentFuel : 0;
    const float most = planeManager ? planeManager->maxFuel : 0;
    // A tank with no capacity shows as empty instead of dividing by zero; 30 of 40 shows as 0.75.
    uiManager->UpdateFlightUI(most > 0 ? Clamp01(fuel / most) : 0, 0,
                              planeManager ? planeManager->GetFallSpeed(true) : 0, 0, fuel, most);
  }
  Enter(Phase::Flying);
  flightStartTime_ = Time::Now();
  if (mapStreamer) mapStreamer->Begin(root);

  planeRb_ = object().Get<Body>();
  if (planeRb_) {
    planeRb_->frozenRotation = glm::bvec3(true);
    planeRb_->angularVelocity = {};
  }
  if (const Ref<Body> body = RootBody()) {
    body->continuous = true;
    root.GetOrAdd<StepSmoothing>();
  }
  rockets_ = root.GetAllBelow<RocketController>(Search::IncludeInactive);
  if (uiManager && uiManager->rocketBtn) uiManager->SetRocketButtonVisible(!rockets_.empty());

  StartRoutine(TakeoffPlatformRestore());
  // A routine left from an earlier launch must not run beside the new one.
  fullFlight_.Stop();
  fullFlight_ = StartRoutine(StartFullFlight());

  // The saturating sum stops at the largest value. An overflow to a negative number would be read
  // back as 0 by `PrepareFlight`.
  flightcounter = SaturatedSum(flightcounter, 1);
  services::analytics::PlaneLaunched(flightcounter);
  Preferences::SetInt(kFlightCounterKey, flightcounter);
}

Routine FlightController::TakeoffPlatformRestore() {
  co_await Seconds(kPlatformLetGoAfter);
  if (takeoffPlatformCollider) takeoffPlatformCollider->SetTrigger(true);
  // Ends the pause in the attitude controls that `PrepareFlight` began, one second after full
  // flight starts.
  SetAttitude(*this, true);
}

// Hands the plane over to its mover, physics and collision handlers after the short hang. The
// handle is kept in `fullFlight_` because this routine enters `Flying` itself: left running after
// a crash or a return, it would put the controller back in flight.
Routine FlightController::StartFullFlight() {
  co_await Seconds(kFullFlightAfter);
  Object& root = Root();
  detachBlocked_ = true;
  Enter(Phase::Flying);
  if (moveController) moveController->SetEnabled(true);
  root.GetOrAdd<PlaneCollisionRouter>();
  if (const Ref<Body> body = RootBody()) {
    body->continuous = true;
    body->Wake();
  }
  ReenableStart(1.5f);
  if (usePhysicsInFlight) SetupPhysicsForFlight();
  if (moveController) moveController->ApplySeparation({0, kLiftAtFullFlight, 0});
  if (!takeoffPlatformCollider && cachedSpawnZone_) takeoffPlatformCollider = cachedSpawnZone_->Get<Collider>();
  // As a trigger the platform no longer blocks the plane, whose own colliders turn solid just
  // below.
  if (takeoffPlatformCollider) takeoffPlatformCollider->SetTrigger(true);
  for (const Ref<Object>& child : root.Children()) {
    if (child->tag == kFlightCamera) continue;
    if (const auto collider = child->Get<Collider>()) {
      collider->SetEnabled(true);
      collider->SetTrigger(false);
    }
    // Only direct children of the root get a handler. `GetOrAdd` keeps a part from carrying two,
    // and the reference ties the handler to this flight.
    child->GetOrAdd<PartCollisionHandler>().flightController = *this;
  }
  if (soundManager && planeManager && planeManager->statsConfig)
    soundManager->PlayLoopingSound(planeManager->statsConfig->propellerSound);
  InitializeMeshCombiner();
  // Merged only if that has not been done yet.
  if (meshCombiner && !meshCombiner->isCombined) meshCombiner->CombinePlaneParts(root);
  if (moveController && planeManager) moveController->Move(planeManager->forwardSpeed);
  co_await Seconds(1);
  detachBlocked_ = false;
}

// Sets the root's body up so that the solver neither turns the plane nor pulls it down: rotation
// is frozen and gravity is off. Every collider below the root becomes solid, inactive ones
// included, except those on the flight camera.
void FlightController::SetupPhysicsForFlight() {
  Object& root = Root();
  Body& body = root.GetOrAdd<Body>();
  body.mass = planeMass;
  body.drag = planeDrag;
  body.frozenRotation = glm::bvec3(true);
  body.angularDrag = planeAngularDrag;
  body.usesGravity = false;
  body.SetKinematic(false);
  body.continuous = true;
  root.GetOrAdd<StepSmoothing>();
  for (const Ref<Collider>& collider : root.GetAllBelow<Collider>(Search::IncludeInactive)) {
    if (collider->object().tag != kFlightCamera) collider->SetTrigger(false);
  }
}

// The crash.

void FlightController::Crash() {
  // Every part that reaches the course in one step calls this; only a flight's first call may scatter the plane.
  if (phase_ != Phase::Flying) return;
  fullFlight_.Stop();
  StopTurbo();
  if (cameraController) cameraController->SuspendForFrames(3);
  // Cleared ahead of `SaveRecordIfBeaten` below, which sets it again if this flight beat the
  // record.
  isNewRecord = false;
  PaintDistance(uiManager, kPlainDistance);

  // From here on further calls stop at the guard at the top, so the parts are scattered and the
  // explosion played once.
  Enter(Phase::Crashed);
  if (moveController) moveController->Stop();
  if (yPlaneRotate) yPlaneRotate->Stop();
  if (zPlaneRotate) zPlaneRotate->Stop();
  if (xPlaneRotate) xPlaneRotate->Stop();
  if (cameraController) cameraController->SuspendForFrames(3);

  // Looked up while the seat is still on the plane; both the pilot and the explosion need it, and
  // the parts come off later.
  const Ref<Object> seat = FirstActiveTagged(plane_build::tags::kSeat);
  ShutActiveBalloons();
  if (seat && cameraController) {
    if (const auto pilot = seat->Get<PlayerMeshController>()) pilot->Explode(cameraController, -transform().forward());
  }
  if (moneyManager) moneyManager->StopAdd();
  if (soundManager) soundManager->StopLoopingSound();
  SaveRecordIfBeaten();
  if (uiManager) uiManager->HideAllUIForCrashAutoRespawn();
  if (cameraController) cameraController->SuspendForFrames(3);

  const Ref<PlaneStatsConfig> stats = planeManager ? planeManager->statsConfig : nullptr;
  if (seat && stats) {
    if (stats->seatExplosionEffect) {
      Object& blast = Spawn(stats->seatExplosionEffect, {.position = seat->transform().position(), .rotation = Quat()});
      // The effect lives as long as its slowest emitter: 2 s of emission with particles of 1.5 s
      // makes 3.5 s. Looping is turned off, since a looping emitter would never finish by itself.
      float lasts = 0;
      for (const Ref<ParticleEmitter>& emitter : blast.GetAllBelow<ParticleEmitter>()) {
        emitter->loops = false;
        lasts = std::max(lasts, emitter->duration + emitter->lifetime);
      }
      blast.Destroy(lasts);
    }
    if (soundManager) soundManager->PlayExplosionSound(stats->seatExplosionSound);
  }

  if (!rootRb_) rootRb_ = RootBody();
  // Holds the root still, and with the colliders off no more contacts arise while the parts come
  // away one by one.
  if (rootRb_) rootRb_->SetKinematic(true);
  for (const Ref<Collider>& collider : Root().GetAllBelow<Collider>(Search::IncludeInactive)) {
    if (collider->object().tag != kFlightCamera) collider->SetEnabled(false);
  }
  if (cameraController) cameraController->SuspendForFrames(3);
  StartRoutine(ProcessCrashParts());
}

// Takes the plane apart at one part a frame, which spreads the cost: 30 parts take 30 frames. The
// result panel follows after the pause, if there is one.
Routine FlightController::ProcessCrashParts() {
  std::vector<Ref<Object>> parts;
  // The list is drawn up first, because detaching parts changes the children it is read from.
  for (const Ref<Object>& child : object().Children()) {
    if (child->tag != kFlightCamera) parts.push_back(child);
  }
  if (meshCombiner && !parts.empty()) {
    meshCombiner->HandleMultiplePartsDetach(parts, false, crashRestoreRatio, crashBatchSize, minPartSize);
    if (cameraController) cameraController->SuspendForFrames(3);
  }
  const Ref<PlaneStatsConfig> stats = planeManager ? planeManager->statsConfig : nullptr;
  for (const Ref<Object>& part : parts) {
    // Checked anew on each turn, since frames pass between parts and one may have been destroyed
    // by then.
    if (!part || part->tag == kFlightCamera) continue;
    const std::string type = ItemTypeOf(*part);
    if (type == plane_build::parts::kPropeller1) --CountPropeller1;
    if (type == plane_build::parts::kPropeller2) --CountPropeller2;
    const Vec3 at = part->transform().position();
    DetachPart(part, at, Random::Stream().OnUnitSphere(), true);
    if (stats && stats->crashEffect) Spawn(stats->crashEffect, {.position = at, .rotation = Quat()});
    co_await NextFrame();
  }
  co_await Seconds(kResultPanelAfter);
  if (!CrushUi) co_return;
  const int distance = RoundToInt(distanceFlown);
  // `Crash` has already stored a beaten record, so the panel shows the new one. Without a stored
  // value the figure in memory is used.
  const int record = RoundToInt(Preferences::Has(kRecordKey) ? StoredRecord() : recordDistance);
  const int earned = moneyManager ? moneyManager->GetPendingTotal() : 0;
  if (crashDistanceText) crashDistanceText->SetText(fmt::format("{} m", distance));
  if (crashRecordText) crashRecordText->SetText(fmt::format("{} m", record));
  if (crashEarnedText) crashEarnedText->SetText(fmt::format("{}", earned));
  CrushUi->SetActive(true);
}

void FlightController::AddMoneylazy() { StartRoutine(BankLater()); }

Routine FlightController::BankLater() {
  co_await Seconds(1);
  if (moneyManager) moneyManager->AddMoney();
}

void FlightController::SaveRecordIfBeaten() {
  // A tie is not a new record, and the negated test also turns away a distance that is not a
  // number. Repeated calls do no harm: with 300 stored and 350 flown the first call saves 350, and
  // the next finds nothing to beat.
  if (!(distanceFlown > StoredRecord())) return;
  Preferences::SetFloat(kRecordKey, distanceFlown);
  Preferences::Flush();
  isNewRecord = true;
  recordDistance = distanceFlown;
}

void FlightController::OnPause(bool paused) {
  // A mobile system may end a paused app without a proper quit, so the record is not left to
  // `OnQuit` alone.
  if (paused) SaveRecordIfBeaten();
}

void FlightController::OnQuit() { SaveRecordIfBeaten(); }

// The return.

void FlightController::ReturnToBuild() {
  // The return can come without a crash, even before full flight has begun, so the pending routine
  // is stopped here too.
  fullFlight_.Stop();
  if (meshCombiner) meshCombiner->RestoreAllOriginalRenderers();
  if (moneyManager) {
    moneyManager->StopAdd();
    moneyManager->StopEarning();
  }
  if (CrushUi) CrushUi->SetActive(false);
  if (crashEarnedText && moneyManager) crashEarnedText->SetText(fmt::format("{}", moneyManager->last_cash));

  StopTurbo();
  if (cameraController) cameraController->SuspendForFrames(3);
  CountPropeller1 = CountPropeller2 = 0;
  if (planeManager) planeManager->UnfreezeMaxFuel();
  Enter(Phase::Returning);
  if (mapStreamer) mapStreamer->ResetToStart();
  if (soundManager) soundManager->StopLoopingSound();
  if (moveController) moveController->Stop();
  if (fuelBalloon) fuelBalloon->Despawn();
  ForceOffAllBalloonsInChildren();
  detachBlocked_ = false;
  rockets_.clear();
  if (uiManager && uiManager->rocketBtn) uiManager->SetRocketButtonVisible(false);

  Object& root = Root();
  const Ref<Object> spawnZone = buildManager ? buildManager->spawnZone : nullptr;
  // Without a spawn zone the plane stays where it is and only loses its rotation.
  const Vec3 position = spawnZone ? spawnZone->transform().position() : root.transform().position();
  const Quat rotation = spawnZone ? spawnZone->transform().rotation() : Quat();

  // Covers a flight that ends without a crash; after one, the record is already stored and this
  // changes nothing.
  SaveRecordIfBeaten();
  if (const Ref<Body> body = RootBody()) {
    if (!body->isKinematic()) body->Sleep();
    PlaceBody(*body, position, rotation);
  } else {
    root.transform().SetPose(position, rotation);
  }
  speedReduction = speedReductionTimer = 0;
  currentBoostMultiplier = 1;
  // Makes the platform solid again, undoing the change made during the launch.
  if (takeoffPlatformCollider) takeoffPlatformCollider->SetTrigger(false);

  for (const Ref<Object>& figure : Scene::Active().FindAllTagged(plane_build::tags::kPlayerMesh)) figure->Destroy();
  StartRoutine(LoadAfterClear());
}

// Finishes the return over several frames: it puts the root on the spawn zone again, has the plane
// rebuilt, restores the colliders and then hands over to the camera and the walker.
// `ReturnToBuild` starts it last, after the phase and the streamer have been reset.
Routine FlightController::LoadAfterClear() {
  if (cameraController) cameraController->SuspendForFrames(3);
  co_await Seconds(0);
  co_await NextFrame();
  co_await NextFrame();
  Object& root = Root();
  const Ref<Object> spawnZone = buildManager ? buildManager->spawnZone : nullptr;
  if (spawnZone) PlaceOn(spawnZone->transform().position(), spawnZone->transform().rotation());
  co_await NextFrame();

  // The reload begins: from here on the plane on the platform is the one that the record should keep.
  Enter(Phase::OnPlatform);
  if (saveManager && buildManager) {
    buildManager->LLL();
    buildManager->MakePlaneCollidersSolid();
  }
  co_await NextFrame();

  if (planeManager) planeManager->CalculateStats();
  for (const Ref<Collider>& collider : root.GetAllBelow<Collider>()) {
    if (collider->object().tag == kFlightCamera) continue;
    // Undoes `Crash`, which switched the colliders off. Those of the flight camera are left as
    // they are.
    collider->SetEnabled(true);
    collider->SetTrigger(false);
  }
  if (cameraController) cameraController->SuspendForFrames(3);
  co_await Seconds(0.5f);

  // Empty means that nothing but the flight camera hangs below the root. The plane record is then
  // tried first, and slot 0 only if there is no such record or no save manager.
  const bool empty =
      std::ranges::none_of(root.children(), [](const Object* child) { return child->tag != kFlightCamera; });
  if (empty) {
    if (Preferences::Has(kPlaneRecordKey) && saveManager) {
      saveManager->Load();
      co_await Seconds(0.5f);
    } else if (Preferences::Has("SaveSlot_0")) {
      if (const auto slots = Scene::Active().Find<plane_build::SaveSlotManager>(Search::IncludeInactive))
        slots->LoadFromSlot(0);
      co_await Seconds(0.5f);
    }
  }
  co_await ResetCameraAndPlayer();
}

Routine FlightController::ResetCameraAndPlayer() {
  co_await Seconds(0);
  if (playerCharacter) playerCharacter->SetActive(true);
  if (cameraController) cameraController->DisableCamera();
  co_await NextFrame();
  // Puts the walker on the same start point that the fall guard uses, with the same choice between
  // motor and transform.
  if (playerCheck && playerCheck->startPoint) {
    const Transform& start = playerCheck->startPoint->transform();
    if (playerCheck->kcm) {
      playerCheck->kcm->SetPose(start.position(), start.rotation());
    } else {
      playerCheck->transform().SetPose(start.position(), start.rotation());
    }
  }
  // Not awaited: the camera is reset right away below, and the build interface appears half a
  // second later.
  StartRoutine(ActivateUI());
  if (cameraController) {
    cameraController->RestoreOriginalTarget();
    cameraController->ResetCamera();
  }
}

Routine FlightController::ActivateUI() {
  co_await Seconds(0.5f);
  if (uiManager) uiManager->ShowBuildUI();
}

}  // namespace tumble::plane_flight
