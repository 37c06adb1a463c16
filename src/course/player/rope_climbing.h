#pragma once

#include "course/player/walking_controller.h"

namespace tumble::course {

class PlayerCubeController;

/// A rope's trigger. It takes the player out of walking, and gives them back with a hop. The player is its child
/// meanwhile: keep it unscaled, upright and never streamed out.
class SmoothResetRotation : public Component {
 public:
  bool CanTrigger = true;
  float upwardForce = 5;  ///< The hop starts at 1.25 times this, in metres a second.
  // Direct children.
  Ref<Object> topPoint;   ///< Above it the rope is not caught.
  Ref<Object> point;      ///< The marker that the climber is pinned to.
  Ref<Object> pointDown;  ///< The lowest that the marker goes.

  bool IsPlayerOnLadder() const { return static_cast<bool>(climber_); }
  void ExitPlayer(Object& player);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Catch(Object& player);
  Routine HopOff(Ref<PlayerCubeController> climber);

  Ref<PlayerCubeController> climber_;
  Vec3 markerRest_;
};

/// What a rope's climber is asked to do, and the marker that it follows.
class RopeClimber : public Component {
 public:
  float climbSpeed = 2;  ///< Metres a second.
  bool CubeUp = false;
  bool CubeDown = false;
  bool CubeSpace = false;
  bool WithPlayer = false;  ///< On a rope.
  Ref<Object> point;

  void SetCubeUp(bool held) { CubeUp = held; }
  void SetCubeDown(bool held) { CubeDown = held; }
  void SetCubeSpace(bool held) {
    if (WithPlayer) CubeSpace = held;
  }

 protected:
  /// Moves the marker by one frame's climb: 1 is up, -1 down.
  void MoveMarker(float direction);
};

/// Climbs a rope. It sits on the player's root, and is enabled only while on one.
/// It reads the keys and the stick afresh every frame, over `SetCubeUp` and `SetCubeDown`.
class PlayerCubeController : public RopeClimber {
 public:
  Ref<CharacterMotor> motor;
  Ref<Animator> _animator;    ///< The worn skin's; there may be none.
  Ref<Object> UICheckPoints;  ///< Optional. Hidden while climbing.
  Ref<AudioSource> metal;     ///< Optional, like `kanat`: the sounds of the two hands.
  Ref<AudioSource> kanat;
  // Given by the rope.
  Ref<Object> pointDown;
  Ref<course::SmoothResetRotation> SmoothResetRotation;

  void playmetal();
  void playkanat();
  void EnableUI() { ShowCheckpoints(true); }
  void SetActFalse() { SetEnabled(false); }

 private:
  void OnStart() override { Require(motor, "motor"); }
  void OnFrame() override;

  void Climb();
  void ShowCheckpoints(bool shown);
};

/// A simpler climber that drifts after its marker: E climbs, Q descends, Space lets go. It switches off a
/// `PlayerCubeController` beside it, so it does not belong on the course player.
class PlayerControl : public RopeClimber {
 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace tumble::course
