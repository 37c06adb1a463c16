#pragma once

#include <utility>

#include "platform/core/event.h"
#include "platform/scene/object.h"

// Small things along a course that answer the player, and nobody else.
namespace tumble {
class AudioClip;
}
namespace tumble::shell {
class SoundManager;
}

namespace tumble::course {

class CheckPoints_Manager;

/// The base of a trigger that only the player sets off.
class PlayerTrigger : public Component {
 private:
  virtual void OnPlayerEnter() = 0;
  virtual void OnPlayerExit() {}

  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;
};

/// A portal to the next checkpoint.
class TransportTo : public PlayerTrigger {
 public:
  Ref<CheckPoints_Manager> checkPoints_Manager;

 private:
  void OnPlayerEnter() override;
};

/// A portal to the start, which also forgets the saved checkpoint.
class Restart : public PlayerTrigger {
 public:
  Ref<CheckPoints_Manager> manager;

 private:
  void OnPlayerEnter() override;
};

class OnOffUIPanel : public PlayerTrigger {
 public:
  Ref<Object> uipanel;
  bool Autoclose = false;  ///< Leaving hides it again.

 private:
  void OnPlayerEnter() override { uipanel->SetActive(true); }
  void OnPlayerExit() override;
};

/// Raises `entered` whenever the player comes in, for a scene to bind operations to.
class PlayerEntry : public PlayerTrigger {
 public:
  Event<> entered;

 private:
  void OnPlayerEnter() override { entered.Raise(); }
};

/// Raises `entered` when the player first comes in after each time that it is shown: a prize paid once a visit.
class PlayerEntryOnce : public PlayerTrigger {
 public:
  Event<> entered;

 private:
  void OnEnable() override { open_ = true; }
  void OnPlayerEnter() override {
    if (std::exchange(open_, false)) entered.Raise();
  }

  bool open_ = true;
};

/// A plate that sinks under the player. It is feedback only, and makes its own collider a trigger.
class CapsuleButton3D : public PlayerTrigger {
 public:
  float targetY = 0.44f;  ///< The world height when pressed. It rests where it was authored.
  float pressSpeed = 2;   ///< Metres a second.
  Ref<AudioClip> buttonSound;
  Ref<shell::SoundManager> soundManager;  ///< Optional.

  void ResetButtonImmediate();
  void SetParameters(float newInitialY, float newTargetY, float newPressSpeed);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnPlayerEnter() override;
  void OnPlayerExit() override;

  Routine MoveTo(float y);
  Routine Release(float afterSeconds);
  void SetHeight(float y);

  float initialY_ = 0;
  bool isPressed_ = false;
};

/// Carries its object, and whoever stands on it, back and forth between two points.
class PlatformMover : public Component {
 public:
  Ref<Object> pointA;
  Ref<Object> pointB;
  float moveDuration = 2;       ///< Seconds one way.
  float waitDuration = 0.5f;    ///< Seconds at each end.
  bool waitsForPlayer = false;  ///< It stands at `pointA` until the player first touches it.

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  float elapsed_ = 0;  ///< Into the round trip.
};

/// While it is enabled, the checkpoint nearest to a ride along one axis is the current one.
class HelicopterCheck : public Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  Ref<CheckPoints_Manager> checkPointsManager;
  Axis searchAxis = Axis::Y;

 private:
  void OnEnable() override { StartRoutine(Track()); }
  void OnDisable() override { StopRoutines(); }
  Routine Track();
};

/// Markers without behaviour.
class CoolDown : public Component {};
class JumpSpringFind : public Component {};
class SpeedSpringFind : public Component {};

}  // namespace tumble::course
