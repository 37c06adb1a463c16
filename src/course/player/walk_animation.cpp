/*
 * Translates a walker's state into animator flags, playback speed and sounds, and sets the climb
 * flags for ropes and ladders. `jumping_` lasts from `TakeOff` to `Land`, so one flight is shown
 * once. `holding_` marks that `HoldJump` has stopped the animator, which has to be set going again
 * by the landing or a hand-over. A missing animator is allowed throughout.
 */
#include "course/player/walk_animation.h"

#include "course/player/walking_controller.h"

namespace tumble::course {

void ShowClimbing(Ref<Animator> animator, float direction) {
  if (!animator) return;
  animator->SetFloat("forward", 0);
  animator->SetBool("isJump", false);
  animator->SetBool("Climb_Idle", true);
  animator->SetBool("Climb_Up", direction > 0);
  animator->SetBool("Climb_Down", direction < 0);
}

void EndClimbing(Ref<Animator> animator) {
  if (!animator) return;
  for (const char* flag : {"Climb_Idle", "Climb_Up", "Climb_Down"}) animator->SetBool(flag, false);
}

void WalkAnimation::ShowRun(float forwardSpeed, float input) {
  if (!walker_._animator) return;
  walker_._animator->SetFloat("forward", forwardSpeed);
  KeepPace(input);
  walker_._animator->SetBool("isJump", false);
}

void WalkAnimation::KeepPace(float input) {
  const Ref<Animator> animator = walker_._animator;
  if (!animator || animator->GetBool("isJump")) return;
  // With no input the speed eases back to 1, closing a fifth of the gap in a 0.02 second step.
  animator->speed =
      input > 0.01f ? walker_.CalculateAnimationSpeed(input) : Lerp(animator->speed, 1, Time::Delta() * 10);
}

void WalkAnimation::SoundSteps(bool standing) {
  const Ref<AudioSource> steps = walker_.audioSteps;
  if (!steps) return;
  const Ref<Animator> animator = walker_._animator;
  // Sounds ignore the time scale, and would march on behind a pause.
  const bool runs =
      standing && Time::Scale() > 0 && animator && animator->IsLive() && std::abs(animator->GetFloat("forward")) > 0.1f;
  // Acts only on a change, so the loop is not restarted every frame.
  if (runs == steps->IsPlaying()) return;
  if (runs) {
    steps->Play();
  } else {
    steps->Stop();
  }
}

bool WalkAnimation::TakeOff() {
  // A double or wall jump before the landing ends here, so it adds no second sound.
  if (walker_.JumpSpeed <= 0 || jumping_) return false;
  jumping_ = true;
  holding_ = false;
  if (walker_.audioJump) walker_.audioJump->Play();
  const Ref<Animator> animator = walker_._animator;
  if (!animator) return true;
  animator->SetBool("isJump", true);
  // The run's pace may have left another speed.
  animator->speed = 1;
  // A landing and the next take-off can fall within one frame, unseen by the animator.
  if (animator->graph && animator->StateName() == walker_.jumpStateName)
    animator->Play(walker_.jumpStateName, 0, 0.05f);
  return true;
}

void WalkAnimation::Land() {
  if (!std::exchange(jumping_, false)) return;
  holding_ = false;
  if (!walker_._animator) return;
  walker_._animator->speed = 1;
  walker_._animator->SetBool("isJump", false);
}

void WalkAnimation::HoldJump(bool standing) {
  const Ref<Animator> animator = walker_._animator;
  if (!walker_.enableJumpFreezeMidAir || !animator || !animator->IsLive() || !animator->graph) return;
  if (standing) {
    // Only a speed that was stopped here is restored, or the run's pace would be overwritten.
    if (std::exchange(holding_, false)) animator->speed = 1;
  } else if (!holding_ && animator->GetBool("isJump") && animator->StateName() == walker_.jumpStateName &&
             animator->NormalizedTime() >= walker_.jumpFreezeNormalizedTime) {
    holding_ = true;
    animator->speed = 0;
  }
}

void WalkAnimation::HandOver() {
  holding_ = false;
  if (walker_._animator) walker_._animator->speed = 1;
  if (walker_.audioSteps) walker_.audioSteps->Stop();
}

}  // namespace tumble::course
