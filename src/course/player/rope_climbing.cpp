/*
 * Moves the player between walking and rope climbing by switching components on and off. `Catch`
 * turns off the motor and the walking controller, makes the player a child of the rope and turns
 * on the climber, which then moves the marker each frame and sets the motor's position to it.
 * Leaving the trigger, pressing jump, being moved more than a metre from the marker and switching
 * the rope on again all lead to `ExitPlayer`, which undoes this and leaves the hop to a routine.
 * `climber_` is set only between the two.
 */
#include "course/player/rope_climbing.h"

#include "course/player/carpet.h"
#include "course/tags.h"
#include "platform/input/input.h"

namespace tumble::course {

void SmoothResetRotation::OnEnable() {
  // Being switched off ends the pause after a climb before it can do this.
  CanTrigger = true;
  if (climber_) ExitPlayer(climber_->object());
  // Comes after the release, which puts the marker back; read earlier, a climbed height would
  // become the rest position.
  if (point) markerRest_ = point->transform().localPosition();
}

void SmoothResetRotation::OnStart() { Require(topPoint && point && pointDown, "topPoint, point or pointDown"); }

void SmoothResetRotation::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Catch(other.object());
}

void SmoothResetRotation::OnTriggerStay(Collider& other) {
  // Whoever has dropped to the foot is still inside, and should not have to walk away to try again.
  if (!CanTrigger || !IsPlayer(other) || OnScreenInput::Axis("Vertical") <= 0) return;
  const auto motor = other.object().Get<CharacterMotor>();
  // Above 0.5 the player faces within 60 degrees of the rope's forward direction.
  if (motor && motor->enabled() && motor->ground().stable && Dot(motor->forward(), transform().forward()) > 0.5f) {
    Catch(other.object());
  }
}

void SmoothResetRotation::OnTriggerExit(Collider& other) {
  // `Climb` sets no upper limit, so this also ends a climb past the top.
  if (IsPlayer(other)) ExitPlayer(other.object());
}

void SmoothResetRotation::Catch(Object& player) {
  if (!CanTrigger || player.transform().position().y > topPoint->transform().position().y) return;
  const auto climber = player.Get<PlayerCubeController>();
  const auto walker = player.Get<MyCharacterController>();
  if (!climber || !walker || climber->WithPlayer || walker->CurrentCharacterState() != CharacterState::Default) return;

  if (const auto carpet = player.Get<KoverController>()) carpet->EnablePlayerController();
  CanTrigger = false;
  climber_ = climber;
  climber->motor->baseVelocity = {};
  climber->motor->SetEnabled(false);
  walker->SetEnabled(false);
  player.SetParent(object());
  // Both are now children of the rope, so the marker starts at the player's place and the first
  // pin does not move them.
  point->transform().SetLocalPosition(player.transform().localPosition());

  climber->SmoothResetRotation = *this;
  climber->point = point;
  climber->pointDown = pointDown;
  climber->WithPlayer = true;
  climber->SetEnabled(true);
  Log::Info("Player entered ladder");
}

void SmoothResetRotation::ExitPlayer(Object& player) {
  // Emptied first, so a trigger exit that follows a jump press finds no climber and does nothing.
  const Ref<PlayerCubeController> climber = std::exchange(climber_, nullptr);
  if (!climber) return;
  CanTrigger = false;
  climber->SetEnabled(false);
  climber->WithPlayer = false;
  climber->SmoothResetRotation = nullptr;
  climber->EnableUI();
  EndClimbing(climber->_animator);

  player.Get<MyCharacterController>()->SetEnabled(true);
  player.SetParent(nullptr);
  player.transform().SetLocalScale(Vec3(1));
  point->transform().SetLocalPosition(markerRest_);
  StartRoutine(HopOff(climber));
}

Routine SmoothResetRotation::HopOff(Ref<PlayerCubeController> climber) {
  co_await Seconds(0.01f);
  // Another rope may have caught the player during the wait, and then the motor must stay off.
  if (climber && !climber->WithPlayer) {
    climber->motor->SetEnabled(true);
    climber->motor->ForceUnground();
    // An `upwardForce` of 5 gives 6.25 metres a second.
    climber->motor->baseVelocity = kUp * (1.25f * upwardForce);
    if (climber->_animator) climber->_animator->SetBool("isJump", true);
  }
  co_await Seconds(1);
  CanTrigger = true;
}

void RopeClimber::MoveMarker(float direction) {
  Transform& marker = point->transform();
  marker.SetLocalPosition(marker.localPosition() + kUp * (direction * climbSpeed * Time::Delta()));
}

void PlayerCubeController::playmetal() {
  if (metal) metal->Play();
}

void PlayerCubeController::playkanat() {
  if (kanat) kanat->Play();
}

void PlayerCubeController::OnFrame() {
  ShowCheckpoints(!WithPlayer);
  const float axis = OnScreenInput::Axis("Vertical");
  CubeUp = axis > 0 || Input::Held(Key::W);
  CubeDown = axis < 0 || Input::Held(Key::S);
  if (!WithPlayer) return EndClimbing(_animator);

  // A respawn that has put the player elsewhere must not be undone by the pin.
  const bool takenAway = Distance(motor->position(), point->transform().position()) > 1;
  if (!takenAway) Climb();
  if (SmoothResetRotation && (takenAway || OnScreenInput::Pressed("Jump"))) SmoothResetRotation->ExitPlayer(object());
}

void PlayerCubeController::Climb() {
  // With the foot at -5 and the marker at -4.99, a step of 0.04 down gives -5.03, which is clamped
  // to -5; the next frame counts as at the foot and shows the idle pose.
  const bool atFoot = point->transform().localPosition().y <= pointDown->transform().localPosition().y;
  const float direction = CubeDown ? (atFoot ? 0.0f : -1.0f) : CubeUp ? 1.0f : 0.0f;
  MoveMarker(direction);
  if (direction < 0) {
    Vec3 marker = point->transform().localPosition();
    marker.y = std::max(marker.y, pointDown->transform().localPosition().y);
    point->transform().SetLocalPosition(marker);
  }
  motor->SetPosition(point->transform().position());
  ShowClimbing(_animator, direction);
}

void PlayerCubeController::ShowCheckpoints(bool shown) {
  if (UICheckPoints) UICheckPoints->SetActive(shown);
}

void PlayerControl::OnStart() {
  if (const auto other = object().Get<PlayerCubeController>()) other->SetActFalse();
}

void PlayerControl::OnFrame() {
  constexpr float kHighest = -4;  // The marker's local height.
  constexpr float kLowest = -12;
  if (!WithPlayer || !point) return;
  transform().SetPosition(Lerp(transform().position(), point->transform().position(), 0.1f * Time::Delta()));

  const float height = point->transform().localPosition().y;
  if (CubeUp || Input::Held(Key::E)) {
    // At or past a limit the marker is turned back one step, so it hovers there while the key is
    // held.
    MoveMarker(height < kHighest ? 1 : -1);
  } else if (CubeDown || Input::Held(Key::Q)) {
    MoveMarker(height > kLowest ? -1 : 1);
  } else {
    Log::Info("Idle");
  }
  if (std::exchange(CubeSpace, false) || Input::Pressed(Key::Space)) WithPlayer = false;
}

}  // namespace tumble::course
