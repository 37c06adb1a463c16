// A rival's one build and one flight, and its successor.
#include "plane_flight/rivals/bot_block.h"

#include "plane_build/plane_mesh_combiner.h"
#include "plane_flight/flight_parts.h"
#include "plane_flight/rivals/airplane_assembler.h"
#include "plane_flight/rivals/bot_flight_driver.h"
#include "plane_flight/rivals/plane_variants.h"
#include "plane_flight/rivals/rival_walker.h"
#include "plane_flight/rivals/spawn_manager.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"

namespace tumble::plane_flight {

void BotBlock::ConfigureSpawnPoints(Ref<Object> planeSpawnPoint, Ref<FlightController> playerFlight) {
  // Needed before NextCycle: without a spawn point FreezePlaneAtSpawn does nothing and the plane
  // is not parked.
  _planeSpawnPoint = planeSpawnPoint;
  if (airplaneRoot && planeSpawnPoint) {
    airplaneRoot->transform().SetPose(planeSpawnPoint->transform().position(), planeSpawnPoint->transform().rotation());
  }
  if (flight) {
    flight->SetPlayerFlight(playerFlight);
    flight->startRef = planeSpawnPoint;
    flight->SetPlaneRoot(airplaneRoot);
  }
  FreezePlaneAtSpawn();
  if (!movementController) {
    movementController = object().GetBelow<BotConntrollerMovingToPointsBP>(Search::IncludeInactive);
    // In this mode OnBuildTrigger shows no parts.
    useAutoAssembly = true;
  }
}

void BotBlock::NextCycle() {
  if (!movementController) useAutoAssembly = true;
  if (flight) flight->StopFlight();
  FreezePlaneAtSpawn();

  _variantIndex = library ? library->NextIndex(_variantIndex) : -1;
  // The index is -1 without a library, and may point at an empty entry; the flight then keeps its
  // present setup.
  if (library && _variantIndex >= 0 && _variantIndex < std::ssize(library->variants)) {
    if (const auto& blueprint = library->variants[_variantIndex]; blueprint && flight) {
      flight->SetupFromBlueprint(*blueprint);
    }
  }
  // Applied after the blueprint, so a positive entry has the last word. With speeds of 0 and 40,
  // variant 1 flies at 40, while variant 0 and any variant beyond the list keep the speed they
  // have.
  if (flight && _variantIndex >= 0 && _variantIndex < std::ssize(variantForwardSpeeds) &&
      variantForwardSpeeds[_variantIndex] > 0) {
    flight->forwardSpeed = variantForwardSpeeds[_variantIndex];
  }

  _state = State::Assembling;
  if (movementController) {
    movementController->object().SetActive(true);
    movementController->SetEnabled(true);
  }
  if (botActorToToggle) botActorToToggle->SetActive(true);
  if (assembler) assembler->LoadNextVariant();
}

void BotBlock::FreezePlaneAtSpawn() {
  // The body is fetched on first use and kept, so the freeze works before any plane has been
  // loaded.
  if (!_planeRb && airplaneRoot) _planeRb = airplaneRoot->GetOrAdd<Body>();
  if (!_planeRb || !_planeSpawnPoint) return;
  ParkBody(*_planeRb, _planeSpawnPoint->transform().position(), _planeSpawnPoint->transform().rotation());
}

void BotBlock::UnfreezePlaneForFlight() {
  if (!_planeRb && airplaneRoot) _planeRb = airplaneRoot->GetOrAdd<Body>();
  if (!_planeRb) return;
  _planeRb->SetKinematic(false);
  // The body starts from rest; whatever sets it moving comes from the flight.
  _planeRb->velocity = _planeRb->angularVelocity = {};
}

void BotBlock::OnBuildTrigger() {
  if (_state != State::Assembling || useAutoAssembly || !assembler) return;
  // True only once the whole plane is shown, so earlier steps just add a part.
  if (assembler->AdvanceStep()) StartFlightFromBlock();
}

void BotBlock::ForceStartFlight() {
  if (_state == State::Assembling) StartFlightFromBlock();
}

void BotBlock::StartFlightFromBlock() {
  _state = State::Flight;
  if (movementController) {
    movementController->SetEnabled(false);
    movementController->object().SetActive(false);
  }
  UnfreezePlaneForFlight();
  if (botActorToToggle) botActorToToggle->SetActive(false);
  if (!flight) return;
  // The driver keeps the callback, so it holds a Ref that can be tested, in case this rival has
  // been destroyed by then.
  const Ref<BotBlock> self = *this;
  flight->BeginFlight([self] {
    if (self) self->OnCrash();
  });
}

void BotBlock::OnCrash() {
  // A second word of the same crash would ask for a second successor on this plot.
  if (_state == State::Crashed) return;
  _state = State::Crashed;
  if (flight) flight->StopFlight();
  // Parked back at its start while CrashThenReset waits.
  FreezePlaneAtSpawn();
  StartRoutine(CrashThenReset());
}

Routine BotBlock::CrashThenReset() {
  co_await Seconds(kResetAfter);
  if (const auto spawner = Scene::Active().Find<SpawnManager>()) {
    const auto& points = spawner->planeSpawnPoints;
    // The place in the spawner's list names the plot: the third point gives index 2. A point that
    // is not in the list gets no successor, but the clearing up below still runs.
    const auto found = std::ranges::find(points, _planeSpawnPoint);
    if (_planeSpawnPoint && found != points.end()) {
      spawner->Sppp(static_cast<int>(found - points.begin()), kRespawnAfter);
    }
  }
  // Comes before the parts are destroyed, while the renderers to be restored still exist.
  if (flight && flight->meshCombiner) flight->meshCombiner->RestoreAllOriginalRenderers();
  if (airplaneRoot) {
    // Only what hangs below the root goes here, not the root itself.
    for (const Ref<Object>& child : airplaneRoot->Children()) child->Destroy();
  }
  // Last, because the steps above still read this object's members.
  object().Destroy();
}

}  // namespace tumble::plane_flight
