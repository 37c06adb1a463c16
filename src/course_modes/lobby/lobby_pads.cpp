/*
 * Changes how fast the lobby player runs and jumps, and picks the animator for the worn skin.
 * Stepping on a pad stores the walker and at once applies the pad's reward, which notes the old
 * value before overwriting it; the restoring call writes that value back and does nothing until a
 * player has stepped on the pad. A trail sets its speeds once at start and notes nothing, so
 * undoing it falls back on fixed usual speeds.
 */
#include "course_modes/lobby/lobby_pads.h"

#include "course/player/lobby/lobby_controller.h"
#include "course/tags.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"

namespace tumble::course_modes {
namespace {

constexpr float kUsualSpeed = 7;
constexpr float kUsualTopSpeed = 10;
/// How much faster than its trail's speed the player may run.
constexpr float kTrailHeadroom = 3;

/// Drops the fraction, as the remembered values always have.
int Whole(float value) { return static_cast<int>(value); }

}  // namespace

void RewardPad::OnTriggerEnter(Collider& other) {
  if (!course::IsPlayer(other)) return;
  const auto walker = other.object().GetAbove<course::ExampleCharacterController>();
  if (!walker) return;
  ExampleCharacterController = walker;
  AddValueAfterReward();
}

void JumpReward::AddValueAfterReward() {
  if (!ExampleCharacterController) return;
  // Read before the overwrite below, and cut to a whole number: a jump of 12.7 is restored as 12.
  old_jump = Whole(ExampleCharacterController->JumpUpSpeed);
  ExampleCharacterController->JumpUpSpeed = static_cast<float>(new_jump_after_reward);
}

void JumpReward::MakeSpeedBeforeReward() {
  if (ExampleCharacterController) ExampleCharacterController->JumpUpSpeed = static_cast<float>(old_jump);
}

void SpeedReward::AddValueAfterReward() {
  if (!ExampleCharacterController) return;
  course::ExampleCharacterController& walker = *ExampleCharacterController;
  old_speed = Whole(walker.StandartSpeed);
  walker.StableMoveSpeed = walker.StandartSpeed = walker.MaxStableMoveSpeed =
      static_cast<float>(new_speed_after_reward);
}

void SpeedReward::MakeSpeedBeforeReward() {
  if (!ExampleCharacterController) return;
  course::ExampleCharacterController& walker = *ExampleCharacterController;
  walker.StableMoveSpeed = walker.StandartSpeed = walker.MaxStableMoveSpeed = static_cast<float>(old_speed);
}

// With the default 12 a bot's agent gets 12, while the player gets 12 as both running speeds and
// 15 as the ceiling.
void EnableTrail::OnStart() {
  const auto speed = static_cast<float>(Speed);
  if (IsABot) {
    if (Require(agent, "agent")) agent->speed = speed;
  } else if (Require(controller, "controller")) {
    controller->StableMoveSpeed = controller->StandartSpeed = speed;
    controller->MaxStableMoveSpeed = speed + kTrailHeadroom;
  }
}

void EnableTrail::UpdateSpeedForPlayer() {
  if (!object().IsActive() || !controller) return;
  controller->StandartSpeed = controller->StableMoveSpeed = kUsualSpeed;
  controller->MaxStableMoveSpeed = kUsualTopSpeed;
}

void AnimationMan::SetAnimation() {
  if (!Require(controller, "controller")) return;
  // No early exit, so a later active skin wins. With none active, index keeps its earlier value,
  // and the bounds check below covers an empty list.
  for (int each = 0; each < std::ssize(skins); ++each) {
    if (skins[each] && skins[each]->activeSelf()) index = each;
  }
  if (index < std::ssize(skins) && skins[index]) controller->_animator = skins[index]->GetBelow<Animator>();
}

}  // namespace tumble::course_modes
