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
  /// For a scene that brings its own player or helicopter.
  void SetParametrs(Ref<Object> player);
  void HelicopterSpawned(Ref<Object> helicopter, Ref<Object> model);

 private:
  void OnStart() override;

  Routine Board();
  Routine Leave();
  /// Keeps the pilot standing for that long, with its walking switched off.
  Routine HoldStanding(float seconds);
  void ShowFlight(bool flying);
  void ShowControls(bool flying);
  /// The pilot climbs in and out standing, whatever its legs were doing.
  void StandStill();
  void OpenDoor() { BoxCollider->SetEnabled(true); }

  RoutineHandle boarding_, leaving_;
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

/// Reads the pilot's keys and buttons in each physics step, and tells the flight what is held.
class ControlPanel : public Component {
 public:
  Key SpeedUp = Key::Space, SpeedDown = Key::C;
  Key Forward = Key::W, Back = Key::S, Left = Key::A, Right = Key::D;
  Key TurnLeft = Key::Q, TurnRight = Key::E;
  Key GoOut = Key::Space;  ///< Space ends the ride in any case.
  /// Turns the music up to full. Held while it is, the step reads neither the way out nor the buttons.
  Key MusicOffOn = Key::M;
  Ref<AudioSource> MusicSound;  ///< Optional.
  Ref<course_modes::Helicoptermanager> Helicoptermanager;

  /// The buttons held on screen. Left and right turn.
  bool up = false, down = false, forward = false, back = false, left = false, right = false;
  /// Raised once with the keys, then again with each held button added.
  Event<const std::vector<FlightControl>&> KeyPressed;

  void ONUp() { up = true; }
  void ONDown() { down = true; }
  void ONForward() { forward = true; }
  void ONBack() { back = true; }
  void ONLeft() { left = true; }
  void ONRight() { right = true; }
  void offup() { up = false; }
  void offdown() { down = false; }
  void offforward() { forward = false; }
  void offback() { back = false; }
  void offleft() { left = false; }
  void offright() { right = false; }
  void OnGoOutfromHelicopter() { Helicoptermanager->DeactivateHelicopter(); }

 private:
  void OnPhysicsStep() override;
};

}  // namespace tumble::course_modes
