/*
 * Shows one pilot figure at a time and breaks it up at a crash. Showing and hiding both go through
 * `ShowOnly`. `DetachAndExplode` frees the object from its parent, starts the scattering routine
 * and sets a timed removal, at which `OnDestroy` clears the pieces listed in `detachedObjects`.
 */
#include "plane_flight/plane/pilot_figure.h"

#include "platform/physics/body.h"
#include "platform/storage/preferences.h"
#include "shell/skins/map_skins.h"

namespace tumble::plane_flight {
namespace {

constexpr float kPieceMass = 0.2f;     ///< Kilograms.
constexpr float kBlastStrength = 300;  ///< Newtons at the centre, fading to nothing at the radius.
constexpr float kBlastRadius = 2;      ///< Metres.
constexpr float kFigureLifetime = 5;   ///< Seconds after the scatter.

// An index that matches no figure, such as -1, hides them all. Empty entries are skipped but keep
// their number.
void ShowOnly(const std::vector<Ref<Object>>& figures, int shown) {
  for (int i = 0; i < std::ssize(figures); ++i) {
    if (figures[i]) figures[i]->SetActive(i == shown);
  }
}

/// A push away from `centre` that weakens with distance, given over one physics step.
void Blast(Body& body, Vec3 centre) {
  const Vec3 away = body.transform().position() - centre;
  const float distance = glm::length(away);
  if (distance >= kBlastRadius) return;
  // At the very centre there is no direction to take from the distance, so the piece goes straight
  // up.
  const Vec3 direction = distance < 0.00001f ? kUp : away / distance;
  // At 1 m the push is 300 * (1 - 1 / 2) = 150 N.
  body.AddForce(direction * kBlastStrength * (1 - distance / kBlastRadius));
}

}  // namespace

void PlayerMeshController::OnCreate() { ShowOnly(playerMeshes, -1); }

void PlayerMeshController::EnablePlayerMesh() {
  if (playerMeshes.empty()) return;
  const int chosen = isBot ? 0 : Preferences::GetInt(shell::kLastSkinKey, 0);
  // A stored number past the end shows the last figure: 7 with five figures gives 4.
  ShowOnly(playerMeshes, std::clamp(chosen, 0, static_cast<int>(playerMeshes.size()) - 1));
}

void PlayerMeshController::DisablePlayerMesh() { ShowOnly(playerMeshes, -1); }

void PlayerMeshController::Explode(Ref<CameraController> /*cam*/, Vec3 /*crashNormal*/) { DisablePlayerMesh(); }

void PlayerMeshController::DetachAndExplode() {
  object().SetParent(nullptr, Keep::WorldPose);
  object().GetOrAdd<Body>().mass = 1;
  StartRoutine(ScatterPieces());
  object().Destroy(kFigureLifetime);
}

Routine PlayerMeshController::ScatterPieces() {
  co_await EndOfFrame();
  const Vec3 centre = transform().position();
  for (const Ref<Object>& piece : object().Children()) {
    piece->SetParent(nullptr, Keep::WorldPose);
    Body& body = piece->GetOrAdd<Body>();
    body.mass = kPieceMass;
    Blast(body, centre);
    // Once unparented, the piece no longer goes with the figure's object, so this list is what
    // lets `OnDestroy` find it.
    detachedObjects.push_back(piece);
  }
}

void PlayerMeshController::OnDestroy() {
  for (const Ref<Object>& piece : std::exchange(detachedObjects, {})) {
    if (piece) piece->Destroy();
  }
}

}  // namespace tumble::plane_flight
