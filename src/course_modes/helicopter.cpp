/*
 * Moves the player into the helicopter and out again, and feeds held controls to the flight.
 * Boarding and leaving are routines around one swap, ShowFlight, which turns the player and the
 * parked helicopter off while the flying one is on, or the reverse. Whether the player is flying
 * is read from the player's own active switch, so no second flag can disagree with it. The control
 * panel runs in each physics step and ends the ride through the same manager.
 */
#include "course_modes/helicopter.h"

#include "course/player/carpet.h"
#include "course/player/player_check.h"
#include "course/player/walking_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace tumble::course_modes {
namespace {

constexpr float kBoardingSeconds = 1;
/// Long enough for a running pose to settle into standing before the pilot is hidden or shown.
constexpr float kStandingSeconds = 0.12f;
// Counted from the end of Leave. The boarding volume, switched off in Board, stays off for the
// whole flight and this long after it.
constexpr float kDoorShutSeconds = 3;

}  // namespace

void Helicoptermanager::OnStart() {
  Require(_player && heicon && _helicopterModel && _viewHelicopter && BoxCollider, "the player or the helicopters");
  Require(StartPointHelicopter && StartPointPlayer && Palka, "StartPointHelicopter, StartPointPlayer or Palka");
  Require(helicoptermobilecontroller && mobileUiToHide, "helicoptermobilecontroller or mobileUiToHide");
  if (_player && !_player->controller) Log::Info("Controller Is NULL");
}

bool Helicoptermanager::IsFlying() const { return !_player->object().activeSelf(); }

void Helicoptermanager::ActivateHelicopter() {
  // The player stays active through the boarding wait, so IsFlying alone would let a second
  // boarding start; the handle closes that gap.
  if (!IsFlying() && !boarding_.IsRunning()) boarding_ = StartRoutine(Board());
}

Routine Helicoptermanager::Board() {
  mobileUiToHide->SetActive(false);
  co_await Seconds(kBoardingSeconds);
  co_await HoldStanding(kStandingSeconds);
  // Whoever ran on into the lava meanwhile needs the way back that the walking controls offer.
  if (_player->isDead()) co_return mobileUiToHide->SetActive(true);
  if (_player->KoverController) _player->KoverController->EnablePlayerController();
  BoxCollider->SetEnabled(false);
  PLayerToStart();
  ShowFlight(true);
  ShowControls(true);
  StandStill();
}

void Helicoptermanager::DeactivateHelicopter() {
  // The way out is read in every physics step while its key is held. After the first call the
  // player is active again, so the repeats stop here.
  if (!IsFlying() || leaving_.IsRunning()) return;
  ShowFlight(false);
  _player->kcm->SetPosition(Palka->transform().position());
  // Clears any speed left from before, so the player does not slide off the landing point.
  _player->kcm->baseVelocity = {};
  leaving_ = StartRoutine(Leave());
}

Routine Helicoptermanager::Leave() {
  co_await HoldStanding(kStandingSeconds);
  StandStill();
  Log::Info("DiactivateFinished");
  ShowControls(false);
  CallAfter(kDoorShutSeconds, &Helicoptermanager::OpenDoor);
}

Routine Helicoptermanager::HoldStanding(float seconds) {
  const Ref<course::MyCharacterController> legs = _player->controller;
  if (!legs || !legs->_animator) co_return;
  // Kept so that walking which was already off stays off afterwards. Without a controller or an
  // animator the routine ends at once, with no wait.
  const bool walking = legs->enabled();
  legs->SetEnabled(false);
  // Real time, so that it also passes while the game is paused.
  for (const float until = Time::Unscaled() + seconds; Time::Unscaled() < until;) {
    StandStill();
    // The tiny step makes the animator apply the standing pose in this frame, even while game time
    // stands still.
    legs->_animator->Advance(0.001f);
    co_await NextFrame();
  }
  legs->SetEnabled(walking);
}

void Helicoptermanager::ShowFlight(bool flying) {
  for (Object* shown : {&heicon->object(), &*_helicopterModel}) shown->SetActive(flying);
  for (Object* hidden : {&_player->object(), &*_viewHelicopter}) hidden->SetActive(!flying);
  // Runs in both directions, so the flying helicopter is back at its start point before the next
  // ride as well as at the start of this one.
  heicon->ResetTo(StartPointHelicopter->transform());
}

// Kept apart from ShowFlight because Leave brings the walking controls back only after the pilot
// has settled.
void Helicoptermanager::ShowControls(bool flying) {
  helicoptermobilecontroller->SetActive(flying);
  mobileUiToHide->SetActive(!flying);
}

void Helicoptermanager::StandStill() {
  const Ref<Animator> animator = _player->controller ? _player->controller->_animator : nullptr;
  if (!animator) return;
  animator->Rebind();
  animator->SetFloat("forward", 0);
}

void Helicoptermanager::DisableCollider() {
  canvas3d->SetActive(false);
  ColliderBlock->SetActive(false);
}

void Helicoptermanager::PLayerToStart() { _player->kcm->SetPosition(StartPointPlayer->transform().position()); }

void Helicoptermanager::SetParametrs(Ref<Object> player) { _player = player->Get<course::PlayerCheck>(); }

void Helicoptermanager::HelicopterSpawned(Ref<Object> helicopter, Ref<Object> model) {
  heicon = helicopter->Get<HelicopterFlight>();
  _helicopterModel = model;
}

void HelActivation::OnStart() {
  model->SetActive(false);
  object().SetActive(false);
}

void ControlPanel::OnPhysicsStep() {
  using Control = FlightControl;
  const std::pair<Key, Control> keys[] = {
      {SpeedUp, Control::SpeedUp},   {SpeedDown, Control::SpeedDown}, {Forward, Control::Forward},
      {Back, Control::Back},         {Left, Control::Left},           {Right, Control::Right},
      {TurnLeft, Control::TurnLeft}, {TurnRight, Control::TurnRight}, {GoOut, Control::GoOut}};
  std::vector<Control> held;
  for (const auto& [key, control] : keys) {
    if (Input::Held(key)) held.push_back(control);
  }
  // Raised even when nothing is held, so listeners also learn that the keys were released.
  KeyPressed.Raise(held);

  if (MusicSound && Input::Held(MusicOffOn)) {
    // With the volume at 0.4, the first step sets it to 1, plays and carries on; the next step
    // with the key still held finds 1 and returns here.
    if (std::exchange(MusicSound->volume, 1) == 1) return;
    MusicSound->Play();
  }
  if (Input::Held(GoOut) || Input::Held(Key::Space)) OnGoOutfromHelicopter();

  // The buttons on screen have no sideways slide: theirs turn.
  const std::pair<bool, Control> buttons[] = {{up, Control::SpeedUp},      {down, Control::SpeedDown},
                                              {forward, Control::Forward}, {back, Control::Back},
                                              {left, Control::TurnLeft},   {right, Control::TurnRight}};
  for (const auto& [isHeld, control] : buttons) {
    if (!isHeld) continue;
    held.push_back(control);
    // The list grows between raises. With W, up and left held, listeners get Forward, then Forward
    // and SpeedUp, then Forward, SpeedUp and TurnLeft, so Forward reaches them three times in one
    // step.
    KeyPressed.Raise(held);
  }
}

}  // namespace tumble::course_modes
