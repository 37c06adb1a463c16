/*
 * Moves the player along the course and records how far they got. A touched checkpoint reports its
 * index to the manager, which may save and pay for it, makes it current and switches the sections
 * around it on. Buttons, rewards and mode changes run the other way: they set `level` first and
 * then place the player there. `level` is the current place and may differ from the saved best,
 * which `Saved` reads. Start must run before the touches count, because it numbers the
 * checkpoints.
 */
#include "course/checkpoints.h"

#include "course/tags.h"
#include "platform/effects/particle_emitter.h"
#include "platform/physics/character_motor.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "shell/sound.h"
#include "shell/wallet/money_manager.h"

namespace tumble::course {
namespace {

constexpr int kCoinsPerCheckpoint = 50;
constexpr int kFirstWithBots = 2;

}  // namespace

void CheckPoint::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  if (sound) sound->Play();
  checkPoints_Manager->Check(level);
}

void CheckPoints_Manager::OnStart() {
  if (!Require(kcm && saves && moneyManager, "kcm, saves or moneyManager")) return;
  // `MaxLevelIndex` bounds the saved level, which then indexes `CheckPoints` directly, so it must
  // be strictly less than the count.
  if (!Require(MaxLevelIndex < std::ssize(CheckPoints), "CheckPoints")) return;
  // The flags add up as 0 or 1 each: none set gives 0, `half` with `all` gives 2, and both fall
  // back to `all`.
  if (oneCheckpoint + half + all != 1) {
    oneCheckpoint = half = false;
    all = true;
  }
  for (int index = 0; const auto& checkpoint : CheckPoints) checkpoint->level = index++;
  // Without `GetFin`, `Resume` runs now and again in half a second, which picks up a saved level
  // that changed in between and places the player once more.
  if (!saves->GetFin) CallAfter(0.5f, &CheckPoints_Manager::Resume);
  Resume();
}

void CheckPoints_Manager::Resume() {
  level = Saved();
  if (progressSlider) progressSlider->SetRange(0, static_cast<float>(CheckPoints.size()));
  ShowProgress(level);
  MoveToCurPoint();
}

int CheckPoints_Manager::NearestTo(Vec3 point, Vec3 axes) const {
  const auto nearest = std::ranges::min_element(CheckPoints, {}, [&](const auto& checkpoint) {
    // An axis of 0 drops out of the distance: (0, 1, 0) compares heights alone. An empty list
    // yields index 0.
    return LengthSquared((checkpoint->transform().position() - point) * axes);
  });
  return static_cast<int>(nearest - CheckPoints.begin());
}

void CheckPoints_Manager::Check(int level1) {
  if (SoundManager) SoundManager->PlaySound(CheckPointSound);
  if (oneCheckpoint) return StreamAround(level1);

  if (Counts(level1)) {
    // Only a new best pays. With 4 saved, touching 6 pays once, and touching 5 afterwards pays
    // nothing but still becomes current.
    if (Saved() < level1) {
      // Otherwise the earlier run, still waiting, would hide the confetti in the middle of the new
      // one.
      celebration_.Stop();
      celebration_ = StartRoutine(Celebrate(CheckPoints[level1]->transform().position()));
      // The wallet saves both at once.
      saves->level = level1;
      moneyManager->AddCurrency(kCoinsPerCheckpoint);
      saves->SaveProgress();
      ShowProgress(level1);
    }
    level = level1;
  }
  ShowNumber(level);
  // With `MaxLevelIndex` 10 the bots show from level 2 to level 8.
  if (BotsOnAMap) BotsOnAMap->SetActive(level >= kFirstWithBots && level < MaxLevelIndex - 1);
  StreamAround(level);
}

void CheckPoints_Manager::CheckLevels(int level1, bool iskover) {
  if (oneCheckpoint) return;
  const bool fallsFast = kcm->baseVelocity.y < kFastFall;
  // This comes before `level` changes, so it shows the sections around the checkpoint that was
  // current until now.
  if (fallsFast || iskover) StreamAround(level);
  if (fallsFast && PanelMenu) PanelMenu->SetActive(true);
  ShowProgress(level1);
  if (Counts(level1)) level = level1;
  ShowNumber(level);
}

void CheckPoints_Manager::MoveToCurPoint() { StopOn(Usable(level)); }

// Half mode returns to the current checkpoint, rounded down to an even one; the other modes start
// from the saved one.
void CheckPoints_Manager::MoveToCurPointFall() { StopOn(Usable(half ? level : Saved())); }

void CheckPoints_Manager::MoveToStartPoint() {
  level = 0;
  PlaceOn(0);
}

void CheckPoints_Manager::ClickButtonPlus() {
  // A step that would pass the saved checkpoint is dropped, not shortened: in half mode, level 4
  // with 5 saved stays at 4.
  if (level + Stride() <= Saved()) level += Stride();
  if (oneCheckpoint) level = 0;
  MoveToCurPoint();
}

void CheckPoints_Manager::ClickButtonMinus() {
  if (level >= Stride()) level -= Stride();
  if (oneCheckpoint) level = 0;
  MoveToCurPoint();
}

void CheckPoints_Manager::ClickButtonPlusReward() {
  level = Saved();
  if (level + Stride() <= MaxLevelIndex) level += Stride();
  if (oneCheckpoint) level = 0;
  MoveToCurPoint();
}

void CheckPoints_Manager::ClickButtonPlusRewardCheck() {
  if (level < Saved()) {
    ClickButtonPlus();
  } else {
    ClickButtonPlusReward();
  }
}

void CheckPoints_Manager::Rewarded(int id) {
  if (id == shell::reward::kSkipLevel) ClickButtonPlusReward();
}

void CheckPoints_Manager::tp(int level52) {
  // For a `level52` of 10, a player with 9 or more saved is left where they are.
  if (Saved() < level52 - 1) MoveToCurPoint();
}

void CheckPoints_Manager::SwitchCheckpointMode(CheckpointMode mode) {
  oneCheckpoint = mode == CheckpointMode::OneCheckpoint;
  half = mode == CheckpointMode::Half;
  all = mode == CheckpointMode::All;
  // `Usable` reads the flags, so they must be set first. Switching to half mode at level 5 lands
  // on 4.
  level = Usable(level);
  MoveToCurPoint();
}

void CheckPoints_Manager::SetZero() {
  // Resets the store alone: `level` and the player stay where they are.
  saves->level = 0;
  saves->SaveProgress();
}

void CheckPoints_Manager::Resetsaves_CheckPOints() {
  SetZero();
  MoveToStartPoint();
}

void CheckPoints_Manager::Sbros() {
  saves->ResetSaveProgress();
  saves->SaveProgress();
}

int CheckPoints_Manager::Saved() const { return Clamp(saves->level, 0, MaxLevelIndex); }

int CheckPoints_Manager::Usable(int index) const {
  if (oneCheckpoint) return 0;
  return half ? std::min(index, MaxLevelIndex) / 2 * 2 : index;
}

void CheckPoints_Manager::StopOn(int index) {
  // Past the finish the player is not moved; only the sections switch.
  if (index > MaxLevelIndex) return StreamAround(index);
  PlaceOn(index);
  kcm->baseVelocity = {};
}

void CheckPoints_Manager::PlaceOn(int index) {
  StreamAround(index);
  // The origin is on the floor, so the lift starts the player above it.
  kcm->SetPose(CheckPoints[index]->transform().position() + kUp * 0.5f, Euler(0, 90, 0));
  ShowNumber(index);
}

void CheckPoints_Manager::StreamAround(int index) {
  // With `min` 2 and `max` 3, index 5 keeps sections 3 to 8 active and switches the others off.
  for (int i = 0; i < std::ssize(Level_Platforms); ++i)
    Level_Platforms[i]->SetActive(index - min <= i && i <= index + max);
}

void CheckPoints_Manager::ShowNumber(int index) {
  if (checkpointsUI) checkpointsUI->SetActive(!oneCheckpoint);
  if (text_Checkpoints) text_Checkpoints->SetText(std::to_string(index + 1));
}

void CheckPoints_Manager::ShowProgress(int index) {
  if (progressSlider) progressSlider->SetValue(static_cast<float>(index + 1));
}

Routine CheckPoints_Manager::Celebrate(Vec3 position) {
  if (!confettiObject || confettiEffects.size() != 2 || !confettiEffects[0] || !confettiEffects[1]) co_return;
  confettiObject->transform().SetPosition(position + kUp * 3.0f);
  confettiObject->SetActive(true);
  float seconds = 0;
  for (const auto& effect : confettiEffects) {
    // Waits for the longer effect, counting the life of particles born at its very end.
    seconds = std::max(seconds, effect->duration + effect->lifetime);
    effect->Play();
  }
  co_await Seconds(seconds);
  for (const auto& effect : confettiEffects) {
    effect->Stop();
    effect->Clear();
  }
  co_await Seconds(delayBetweenPlays);
  confettiObject->SetActive(false);
}

}  // namespace tumble::course
