/*
 * Runs the glass bridge from touch to return. A touch marks the tile's row as remembered; then a
 * fake tile shatters, while a real one pulses and, for a player, is stored as `PlatGM` in that
 * player's state. `BridgeRows` reads this record later to choose where a fallen player is put back
 * and which fake tiles to break ahead. Tiles find their row through their direct parent, so the
 * hierarchy matters. Rows must be collected before any are broken by number, since collecting
 * fills both the list and each row's index.
 */
#include "course/glass_bridge.h"

#include "course/bots/bot_controller.h"
#include "course/player/player_check.h"
#include "course/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/navigation/nav_markers.h"
#include "platform/physics/character_motor.h"

namespace tumble::course {
namespace {

Ref<Plat> RowOf(const Object& tile) {
  const Ref<Object> parent = tile.parent();
  return parent ? parent->Get<Plat>() : nullptr;
}

/// A returned player must not bring the speed of the fall along onto thin glass.
void PutDown(CharacterMotor& motor, Vec3 feet) {
  motor.baseVelocity = {};
  motor.SetPosition(feet);
}

}  // namespace

std::vector<Ref<Plat>> Plat::Collect(const Object& parent) {
  std::vector<Ref<Plat>> rows = parent.GetAllBelow<Plat>();
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->Index_In_Mas = static_cast<int>(i);
  return rows;
}

Ref<Platform> Plat::FakeTile() const {
  const Ref<Object>& tile = plits[FakeSlot()];
  return tile ? tile->Get<Platform>() : nullptr;
}

void Plat::OnStart() {
  const Ref<Platform> first = plits[0] ? plits[0]->Get<Platform>() : nullptr;
  // Slot 1 is taken as the real one whenever slot 0 is empty or fake; slot 1 itself is not looked
  // at.
  index_right = first && first->real ? 0 : 1;
}

void Plat::MemoryPlitka() {
  // A second touch within the 10 seconds does not extend them.
  if (IsMemory) return;
  IsMemory = true;
  CallAfter(kMemorySeconds, &Plat::Forget);
}

void Plat::RememberForGood() { forGood_ = IsMemory = true; }

// A timer started before `RememberForGood` may still fire; copying `forGood_` keeps the row
// remembered then.
void Plat::Forget() { IsMemory = forGood_; }

// The solid collider's enabled state is the record of breakage, so whatever switches it also
// changes this answer.
bool Platform::IsBroken() const { return !BoxCollider->enabled(); }

void Platform::OnStart() {
  if (!Require(BoxCollider && BoxColliderRealCheck && Renderer, "BoxCollider, BoxColliderRealCheck or Renderer")) {
    return;
  }
  plat_ = RowOf(object());
  glass_ = object().Get<AudioSource>();
  // A real tile stays solid and senses touches with the extra trigger. A fake one turns its own
  // collider into the trigger and leaves the extra one off.
  BoxColliderRealCheck->SetEnabled(real);
  BoxCollider->SetTrigger(!real);
  if (objectToScale) objectToScale->SetActive(false);
  if (!useNavMeshObstacleOnBreak) return;
  if (!navObstacle) navObstacle = object().Get<NavHole>();
  if (navObstacle) navObstacle->SetEnabled(false);
}

void Platform::OnFrame() {
  if (!isScaling || !objectToScale) return;
  Transform& pulse = objectToScale->transform();
  const Vec3 scale = pulse.localScale();
  // Each axis stops at its maximum, and the next frame hides the pulse. From 0.5 to 1.1 at speed 1
  // takes about 0.6 s.
  if (scale.x < maxSize.x || scale.z < maxSize.z) {
    const float growth = scaleSpeed * Time::Delta();
    pulse.SetLocalScale({std::min(scale.x + growth, maxSize.x), scale.y, std::min(scale.z + growth, maxSize.z)});
  } else {
    ResetRealPlatformAnimation();
  }
}

void Platform::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) OnPlayerTouch(other.object());
  if (IsBot(other)) OnBotTouch(other.object());
}

void Platform::OnPlayerTouch(Object& player) {
  if (plat_) plat_->StartMemory();
  // `DestroyPlitka` marks the row again, which does nothing because the row is already remembered.
  if (!real) return DestroyPlitka();

  if (objectToScale) objectToScale->SetActive(true);
  isScaling = true;
  if (realsound) realsound->Play();
  const auto state = player.GetAbove<PlayerCheck>();
  // The course player's state takes the tile only in its bridge game; otherwise the bare bridge
  // player's state gets it, if there is one.
  if (state && state->CalmarGame) {
    state->PlatGM = object();
  } else if (const auto walker = player.GetAbove<CheckInUpdate>()) {
    walker->PlatGM = object();
  }
}

void Platform::OnBotTouch(Object& bot) {
  if (plat_) plat_->StartMemory();
  if (real) return;
  const auto controller = bot.GetAbove<BotConntrollerMovingToPoints>();
  // Such a bot is told of the hit, and the broken tile is carved out of the mesh.
  if (controller && controller->isCalmarGame && !controller->useCheckpoints) {
    controller->OnFakePlatformHit();
    Shatter();
    return Carve(true);
  }

  // A bot that does not know the bridge stops dead on it, and the hole stays open to the mesh.
  if (controller && controller->agent) controller->agent->SetEnabled(false);
  if (IsBroken()) return;
  Shatter();
  if (!plat_ || plat_->Index_In_Mas > Plat::kLastForgettingRow) return;
  const Ref<Platform> first = plat_->plits[0] ? plat_->plits[0]->Get<Platform>() : nullptr;
  // Empties the fake tile's slot: 1 when slot 0 holds the real tile, else 0. From then on
  // `FakeTile` finds nothing, and breaking ahead passes this row by.
  if (first) plat_->plits[first->real ? 1 : 0] = nullptr;
}

void Platform::DestroyPlitka() {
  if (plat_) plat_->StartMemory();
  Shatter();
  Carve(true);
}

void Platform::DestroyPlitka2() {
  if (plat_) plat_->RememberForGood();
  Shatter();
  Carve(true);
}

void Platform::OnPlatformAfterDelay() {
  BoxCollider->SetEnabled(true);
  BoxColliderRealCheck->SetEnabled(true);
  Renderer->SetEnabled(true);
  Carve(false);
}

void Platform::ResetRealPlatformAnimation() {
  isScaling = false;
  if (!objectToScale) return;
  objectToScale->SetActive(false);
  // Back to the small size, so that the next touch plays the whole pulse.
  objectToScale->transform().SetLocalScale(minsize);
}

void Platform::Shatter() {
  if (glass_) glass_->Play();
  if (ParticleSystem) ParticleSystem->Play();
  BoxCollider->SetEnabled(false);
  Renderer->SetEnabled(false);
}

void Platform::Carve(bool carved) {
  if (useNavMeshObstacleOnBreak && navObstacle) navObstacle->SetEnabled(carved);
}

void BridgeRows::Collect(Ref<Object> parent) {
  if (parent) rows_ = Plat::Collect(*parent);
}

Vec3 BridgeRows::ReturnSpot(Ref<Object> lastTile, const Object& startpoint) const {
  const Ref<Plat> row = lastTile ? RowOf(*lastTile) : nullptr;
  // The spot comes from the row's real slot, not from `lastTile` itself. A missing tile, row or
  // slot falls back to the start point.
  const Ref<Object> real = row ? row->plits[row->index_right] : nullptr;
  return (real ? *real : startpoint).transform().position();
}

void BridgeRows::BreakAhead(Ref<Object> lastTile, Ref<Object> start) const {
  int last = 2;
  if (lastTile && lastTile != start) {
    const Ref<Plat> row = RowOf(*lastTile);
    if (!row) return;
    // From row 4 `last` becomes 7, so rows 5, 6 and 7 lose their fake tiles. Without a last tile
    // they are rows 0, 1 and 2.
    last = row->Index_In_Mas + 3;
  }
  for (int index = last - 2; index <= last; ++index) BreakFake(index);
}

void BridgeRows::BreakFake(int index) const {
  // Near the end of the bridge the numbers run past the last row; those are skipped.
  if (index < 0 || index >= std::ssize(rows_)) return;
  if (const Ref<Platform> fake = rows_[index]->FakeTile()) fake->DestroyPlitka2();
}

void CheckInUpdate::OnStart() {
  Require(Startpoint && kcm && ui && PlitkiParentGM, "Startpoint, kcm, ui or PlitkiParentGM");
  rows_.Collect(PlitkiParentGM);
}

void CheckInUpdate::OnPhysicsStep() {
  // The running check blocks another, so each physics step below the limit does not start its own.
  if (transform().position().y < kLowestHeight && !check_.IsRunning()) check_ = StartRoutine(Check());
}

Routine CheckInUpdate::Check() {
  co_await Seconds(1);
  // Height is tested again after the second, so a player who is back up by then sees no panel.
  // `once` then keeps it from reopening until a return sets it again.
  if (transform().position().y < kLowestHeight && once) {
    ui->SetActive(true);
    once = false;
  }
}

void CheckInUpdate::Reset() {
  ui->SetActive(false);
  PutDown(*kcm, Startpoint->transform().position());
  // Forgets the last tile, so a later return leads to the start point and breaking ahead begins
  // with the first rows. `MoveToActualPlitka` keeps it.
  PlatGM = nullptr;
  once = true;
  check_.Stop();
}

void CheckInUpdate::MoveToActualPlitka() {
  ui->SetActive(false);
  once = true;
  PutDown(*kcm, rows_.ReturnSpot(PlatGM, *Startpoint));
}

}  // namespace tumble::course
