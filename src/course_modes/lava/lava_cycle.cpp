/*
 * Floods zones on a repeating clock. LavaManager::Timeline steps through the phases and records
 * the start time and length of each; from these an active LavaModule computes its surface
 * positions anew each frame. A module without a manager runs OwnCycle with tweens instead. In the
 * other direction, modules expose phase flags and seconds left, which the manager reads from the
 * zone it picked for the player to drive the countdown and banners. LavaZoneTrigger reports
 * entries and exits, whose count decides which music plays.
 */
#include "course_modes/lava/lava_cycle.h"

#include <limits>

#include "course/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "platform/ui/label.h"

namespace tumble::course_modes {

using Phase = LavaManager::LavaPhase;
using Difficulty = LavaManager::LavaDifficulty;

namespace {

constexpr float kOwnWaitSeconds = 12;
constexpr float kOwnLavaHoldSeconds = 12;

void Show(const Ref<Object>& target, bool shown) {
  if (target) target->SetActive(shown);
}

/// Offset along the surface's own up axis from where it started.
Vec3 Raised(const Object& surface, Vec3 start, float offset) {
  // Works in the parent's space: start is a local position and the rotation is local, so a tilted
  // surface rises along its tilt rather than straight up.
  return start + surface.transform().localRotation() * kUp * offset;
}

}  // namespace

void LavaManager::OnStart() {
  if (!player) {
    const auto tagged = Scene::Active().FindAllTagged(course::kPlayerTag);
    if (!tagged.empty()) player = tagged.front();
  }
  if (lavaZoneMusic) lavaZoneMusic->loops = true;
  for (const Ref<Object>& shown :
       {previewCountdownUI, lavaUI, lavaPhaseObjectEasy, lavaPhaseObjectMedium, lavaPhaseObjectHard}) {
    Show(shown, false);
  }
  StartRoutine(Timeline());
}

void LavaManager::RefreshModules() { lavaModules = Scene::Active().FindAll<LavaModule>(Search::IncludeInactive); }

float LavaManager::GetLavaHeightMultiplier() const {
  switch (currentDifficulty) {
    case LavaDifficulty::Easy: return lavaHeightPercentEasy;
    case LavaDifficulty::Medium: return lavaHeightPercentMedium;
    case LavaDifficulty::Hard: return lavaHeightPercentHard;
  }
  return 1;
}

// Publishes the phase before the wait begins, so modules measure their progress against the same
// start and length that the timeline waits for.
Wait LavaManager::Enter(LavaPhase phase, float duration) {
  phase_ = phase;
  phaseStart_ = Time::Now();
  phaseDuration_ = duration;
  return Seconds(duration);
}

Routine LavaManager::Timeline() {
  for (;; ++cycleIndex_) {
    // Drawn before the wait, while following surfaces rest at offset 0, so the new height factor
    // causes no visible jump.
    currentDifficulty = static_cast<LavaDifficulty>(Random::Int(0, 3));
    waitTime_ = Random::Range(waitTimeMin, waitTimeMax);
    co_await Enter(LavaPhase::Wait, waitTime_);
    co_await Enter(LavaPhase::PreviewRise, previewMoveTime);
    co_await Enter(LavaPhase::PreviewHold, previewHoldTime);
    co_await Enter(LavaPhase::LavaUpHold, lavaHoldTime);
    co_await Enter(LavaPhase::LavaDescent, lavaMoveTime);
  }
}

void LavaManager::OnFrame() {
  SwitchByDistance();
  ShowInterface();
}

void LavaManager::SwitchByDistance() {
  if (!player || lavaModules.empty()) return;
  const Vec3 here = player->transform().position();
  // Distances are compared squared, which spares a root per zone. With 30 and 35 the limits are
  // 900 and 1225; a zone 32 metres off gives 1024, falls between them and keeps its state, so
  // walking along the edge does not make it flicker.
  const float near = activationDistance * activationDistance;
  const float far = deactivationDistance * deactivationDistance;
  Ref<LavaModule> nearest;
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<LavaModule>& module : lavaModules) {
    if (!module) continue;
    const Vec3 offset = module->transform().position() - here;
    const float distance = offset.x * offset.x + offset.z * offset.z;
    if (!enableDistanceOptimization) module->SetActiveLogic(true);
    if (distance <= near) {
      module->SetActiveLogic(true);
      // A later zone wins a tie.
      if (distance <= best) best = distance, nearest = module;
    } else if (enableDistanceOptimization && distance >= far) {
      module->SetActiveLogic(false);
    }
  }
  // With no zone in range the first in the list stands in. That entry may be an empty reference,
  // which ShowInterface checks for.
  playerModule_ = nearest ? nearest : lavaModules.front();
}

void LavaManager::ShowInterface() {
  const LavaModule* module = playerModule_ ? &*playerModule_ : nullptr;
  if (module && module->IsPreviewPhase()) {
    ShowCountdown(*module);
  } else if (module && module->IsLavaPhase()) {
    // Redraws the banner when it is not up yet or the difficulty has changed, not on each frame of
    // the flood.
    if (!lavaShown_ || lastDifficulty_ != currentDifficulty) ShowLava();
  } else if (previewShown_ || lavaShown_) {
    HideAll();
  }
}

void LavaManager::ShowCountdown(const LavaModule& module) {
  if (!previewShown_) {
    // Clears a lava banner left from the zone shown before and resets lastCountdown_ to -1, a
    // value no countdown takes, so the first number is always written.
    HideAll();
    Show(previewCountdownUI, true);
    previewShown_ = true;
  }
  // Rounds up, so 4.2 seconds left shows 5, and 0 appears when the time has run out. The text is
  // touched only when the whole number changes.
  const int seconds = std::max(0, CeilToInt(module.PreviewCountdownSeconds()));
  if (seconds == lastCountdown_) return;
  lastCountdown_ = seconds;
  if (previewCountdownText) previewCountdownText->SetText(std::to_string(seconds));
}

void LavaManager::ShowLava() {
  Show(previewCountdownUI, false);
  previewShown_ = false;
  lastCountdown_ = -1;
  Show(lavaUI, true);
  for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
    Show(Banner(difficulty), difficulty == currentDifficulty);
  }
  lavaShown_ = true;
  lastDifficulty_ = currentDifficulty;
}

void LavaManager::HideAll() {
  for (const Ref<Object>& shown :
       {previewCountdownUI, lavaUI, lavaPhaseObjectEasy, lavaPhaseObjectMedium, lavaPhaseObjectHard}) {
    Show(shown, false);
  }
  previewShown_ = lavaShown_ = false;
  lastCountdown_ = -1;
  lastDifficulty_.reset();
}

Ref<Object> LavaManager::Banner(LavaDifficulty difficulty) const {
  switch (difficulty) {
    case LavaDifficulty::Easy: return lavaPhaseObjectEasy;
    case LavaDifficulty::Medium: return lavaPhaseObjectMedium;
    case LavaDifficulty::Hard: return lavaPhaseObjectHard;
  }
  return nullptr;
}

void LavaManager::PlayerEnteredLavaZone() {
  // Counts entries because zones may overlap: the music changes on the first one entered, and
  // moving into a second while still in the first does not restart it.
  if (++zonesEntered_ != 1) return;
  if (defaultBackgroundMusic) defaultBackgroundMusic->Stop();
  if (lavaZoneMusic) lavaZoneMusic->Play();
}

void LavaManager::PlayerExitedLavaZone() {
  // An exit without a matching entry is ignored. A negative count would keep the next entry from
  // reaching 1 and starting the lava music.
  if (zonesEntered_ == 0) return;
  if (--zonesEntered_ != 0) return;
  if (lavaZoneMusic) lavaZoneMusic->Stop();
  if (defaultBackgroundMusic) defaultBackgroundMusic->Play();
}

// Remembers the resting positions before anything moves the surfaces. All later offsets are
// measured from them, so taking them again in the middle of a flood would shift the zone for good.
void LavaModule::OnCreate() {
  if (preview) {
    previewStart_ = preview->transform().localPosition();
    previewRenderer_ = preview->GetBelow<MeshRenderer>(Search::IncludeInactive);
  }
  if (lava) lavaStart_ = lava->transform().localPosition();
}

void LavaModule::OnEnable() {
  // The scene is searched once at most, even if nothing is found; enabling the module again relies
  // on the first result.
  if (!lavaManager && !lookedForManager_) {
    lookedForManager_ = true;
    lavaManager = Scene::Active().Find<LavaManager>(Search::IncludeInactive);
  }
  if (lavaManager) return;
  // Enabling again must not leave two cycles running, as both would move the same surfaces.
  StopRoutines();
  StartRoutine(OwnCycle());
}

void LavaModule::SetActiveLogic(bool active) {
  if (active == active_) return;
  active_ = active;
  Show(preview, active);
  Show(lava, active);
  if (active) return;
  // The interface follows the nearest zone even when it is off; a stale phase would freeze the countdown there.
  debugIsPreviewPhase = debugIsLavaPhase = false;
  previewSecondsLeft_ = 0;
}

bool LavaModule::IsBonusCycle() {
  const int index = CycleIndex();
  // The decision is kept with its cycle number, so changing everyXCycles during a cycle does not
  // alter heights until the index changes.
  if (!bonus_ || bonus_->first != index) bonus_ = {index, everyXCycles > 0 && everyXCycles == index + 1};
  return bonus_->second;
}

float LavaModule::CurrentPreviewHeight() {
  const float height = previewHeight + (IsBonusCycle() ? bonusHeightK : 0);
  // The bonus is added before the difficulty scales the height: a height of 1 with a bonus of 0.5
  // at 0.7 gives 1.05.
  return lavaManager ? height * lavaManager->GetLavaHeightMultiplier() : height;
}

float LavaModule::CurrentLavaHeight() {
  const float height = lavaHeight + (IsBonusCycle() ? bonusHeightK : 0);
  return lavaManager ? height * lavaManager->GetLavaHeightMultiplier() : height;
}

int LavaModule::CycleIndex() const { return lavaManager ? lavaManager->GetCycleIndex() : ownCycleIndex_; }

void LavaModule::OnFrame() {
  if (lavaManager) {
    if (active_) FollowManager();
  } else if (debugIsPreviewPhase) {
    previewSecondsLeft_ = std::max(0.f, ownPreviewTotal_ - (Time::Now() - ownPreviewStart_));
  }
}

void LavaModule::FollowManager() {
  const LavaManager& manager = *lavaManager;
  const Phase phase = manager.GetCurrentPhase();
  const float elapsed = Time::Now() - manager.GetPhaseStartTime();
  const float duration = manager.GetPhaseDuration();
  // A phase of no length counts as finished, which avoids dividing by zero. The clamp holds the
  // surface at its end position if a frame comes late.
  const float t = duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
  if (phase != syncedPhase_) {
    syncedPhase_ = phase;
    // Tweens still running on the surfaces would fight the positions set below, so they are
    // stopped when the phase changes.
    if (preview) Tween::StopAll(*preview);
    if (lava) Tween::StopAll(*lava);
  }
  const float previewRise = CurrentPreviewHeight();
  const float lavaRise = CurrentLavaHeight();
  float previewOffset = 0;
  float lavaOffset = 0;
  switch (phase) {
    case Phase::Wait: break;
    case Phase::PreviewRise: previewOffset = previewRise * t; break;
    case Phase::PreviewHold: previewOffset = previewRise; break;
    // The lava stands at full height from the first frame of this phase; it does not climb there.
    case Phase::LavaUpHold: previewOffset = previewRise, lavaOffset = lavaRise; break;
    // Both surfaces sink together in a straight line: a lava rise of 2 draining over 5 seconds is
    // at 1.2 after 2 seconds, where t is 0.4.
    case Phase::LavaDescent: previewOffset = previewRise * (1 - t), lavaOffset = lavaRise * (1 - t); break;
  }
  // Relies on the order of the enum: the phases before LavaUpHold are the ones that show the
  // warning.
  ShowPreview(phase < Phase::LavaUpHold);
  Place(preview, previewStart_, previewOffset);
  Place(lava, lavaStart_, lavaOffset);

  debugIsPreviewPhase = phase == Phase::PreviewRise || phase == Phase::PreviewHold;
  debugIsLavaPhase = phase == Phase::LavaUpHold || phase == Phase::LavaDescent;
  const float left = duration - elapsed;
  // The countdown runs through both warning phases. With 5 seconds each, 1.5 seconds into the rise
  // leaves 3.5 + 5 = 8.5.
  previewSecondsLeft_ = phase == Phase::PreviewRise   ? left + manager.GetPreviewHoldTime()
                        : phase == Phase::PreviewHold ? left
                                                      : 0;
  previewSecondsLeft_ = std::max(0.f, previewSecondsLeft_);
}

Routine LavaModule::OwnCycle() {
  for (;;) {
    if (!active_) {
      debugIsPreviewPhase = debugIsLavaPhase = false;
      // A module switched off has to yield here, or this loop would spin without ever giving the
      // frame back.
      co_await NextFrame();
      continue;
    }
    // Looked up afresh in each pass, but used just for the wait and hold times; the module goes on
    // running its own cycle.
    const Ref<LavaManager> manager = Scene::Active().Find<LavaManager>(Search::IncludeInactive);
    const float wait = manager ? manager->GetWaitTime() : kOwnWaitSeconds;
    if (wait > 0) co_await Seconds(wait);

    // active_ is tested again because the zone may have been switched off during the wait.
    if (active_ && preview) {
      // The multiplier shortens the move: 5 seconds at 2 take 2.5. The floor of 0.01 keeps a zero
      // or negative multiplier from breaking the division.
      const float rise = previewMoveTime / std::max(previewSpeedMultiplier, 0.01f);
      debugIsPreviewPhase = true;
      ownPreviewTotal_ = rise + previewHoldTime;
      ownPreviewStart_ = Time::Now();
      previewSecondsLeft_ = ownPreviewTotal_;
      ShowPreview(true);
      Place(preview, previewStart_, 0);
      co_await Tween::MoveLocalTo(preview->transform(), Raised(*preview, previewStart_, CurrentPreviewHeight()), rise)
          .With(Ease::InOutSine);
      if (previewHoldTime > 0) co_await Seconds(previewHoldTime);
      debugIsPreviewPhase = false;
      previewSecondsLeft_ = 0;
    }

    if (active_ && lava) {
      debugIsLavaPhase = true;
      ShowPreview(false);
      Place(lava, lavaStart_, CurrentLavaHeight());
      const float hold = manager ? manager->GetLavaHoldTime() : kOwnLavaHoldSeconds;
      if (hold > 0) co_await Seconds(hold);
      const Tween drain =
          Tween::MoveLocalTo(lava->transform(), lavaStart_, lavaMoveTime / std::max(lavaSpeedMultiplier, 0.01f))
              .With(Ease::InOutSine);
      if (preview) {
        const Tween back = Tween::MoveLocalTo(preview->transform(), previewStart_,
                                              previewMoveTime / std::max(previewSpeedMultiplier, 0.01f))
                               .With(Ease::InOutSine);
        co_await back;
      }
      // The drain began before the warning surface's return, so the two overlap. Waiting for
      // whichever is left ends the phase with the longer one: a return of 2 seconds and a drain of
      // 5 take 5.
      if (drain.IsRunning()) co_await drain;
      debugIsLavaPhase = false;
    }
    // Wraps at the period: with 3 the index runs 0, 1, 2, 0, and 2 is the bonus cycle. With 0 or
    // less it simply counts on.
    ownCycleIndex_ = everyXCycles > 0 ? (ownCycleIndex_ + 1) % everyXCycles : ownCycleIndex_ + 1;
  }
}

void LavaModule::ShowPreview(bool shown) {
  // Switches the renderer alone, so the preview object stays active and can still be moved while
  // unseen.
  if (previewRenderer_) previewRenderer_->SetEnabled(shown);
}

void LavaModule::Place(const Ref<Object>& surface, Vec3 start, float offset) {
  if (surface) surface->transform().SetLocalPosition(Raised(*surface, start, offset));
}

void LavaZoneTrigger::OnStart() {
  if (!lavaManager) lavaManager = Scene::Active().Find<LavaManager>(Search::IncludeInactive);
  // The zone is reported through trigger callbacks, so a solid volume is turned into a trigger.
  if (const auto volume = object().Get<Collider>(); volume && !volume->isTrigger()) volume->SetTrigger(true);
}

void LavaZoneTrigger::OnTriggerEnter(Collider& other) {
  if (lavaManager && other.object().tag == playerTag) lavaManager->PlayerEnteredLavaZone();
}

void LavaZoneTrigger::OnTriggerExit(Collider& other) {
  if (lavaManager && other.object().tag == playerTag) lavaManager->PlayerExitedLavaZone();
}

}  // namespace tumble::course_modes
