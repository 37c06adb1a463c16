#pragma once

#include "course/trigger_props.h"
#include "platform/core/event.h"
#include "platform/input/input.h"
#include "platform/physics/helicopter_flight.h"

namespace tumble {
class AudioSource;
}
namespace tumble::course {
class PlayerCheck;
}

namespace tumble::course_modes {

/// Swaps the player for the helicopter, and back. It sits on neither of them, since each is switched off in turn.
class Helicoptermanager : public Component {
 public:
  Ref<course::PlayerCheck> _player;
  Ref<HelicopterFlight> heicon;  ///< On the helicopter that flies.
  Ref<Object> _helicopterModel;  ///< Its model.
  Ref<Object> _viewHelicopter;   ///< The parked one.
  Ref<Collider> BoxCollider;     ///< The boarding volume.

  Ref<Object> StartPointHelicopter;
  Ref<Object> StartPointPlayer;  ///< Where the player waits, unseen.
  Ref<Object> Palka;             ///< Where the player is set down.

  Ref<Object> helicoptermobilecontroller;  ///< The flight controls on screen.
  Ref<Object> mobileUiToHide;              ///< The walking controls.
  Ref<Object> ColliderBlock, canvas3d;     ///< The fence and the price sign.

  bool IsFlying() const;
  void ActivateHelicopter();
  void DeactivateHelicopter();
  /// Takes the fence away, for an owner.
  void DisableCollider();
  void PLayerToStart();

 private:
  void OnStart() override;

  Routine Board();
  void ShowFlight(bool flying);
  void OpenDoor() { BoxCollider->SetEnabled(true); }

  RoutineHandle boarding_;
};

class HelicopterTrig : public course::PlayerTrigger {
 public:
  Ref<course_modes::Helicoptermanager> Helicoptermanager;

 private:
  void OnPlayerEnter() override { Helicoptermanager->ActivateHelicopter(); }
};

/// Hides the helicopter that flies until it is boarded.
class HelActivation : public Component {
 public:
  Ref<Object> model;

 private:
  void OnStart() override;
};

/// Reads the pilot's keys and buttons in each physics step.
class ControlPanel : public Component {
 public:
  Key SpeedUp = Key::Space, SpeedDown = Key::C;
  Key Forward = Key::W, Back = Key::S, Left = Key::A, Right = Key::D;
  Key TurnLeft = Key::Q, TurnRight = Key::E;
  Key GoOut = Key::Space;  ///< Space ends the ride in any case.
  Key MusicOffOn = Key::M;
  Ref<AudioSource> MusicSound;  ///< Optional.
  Ref<course_modes::Helicoptermanager> Helicoptermanager;

  /// The buttons held on screen. Left and right turn.
  bool up = false, down = false, forward = false, back = false, left = false, right = false;
  Event<const std::vector<FlightControl>&> KeyPressed;

  void OnGoOutfromHelicopter() { Helicoptermanager->DeactivateHelicopter(); }

 private:
  void OnPhysicsStep() override;
};

}  // namespace tumble::course_modes
