#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble {
class Body;
}

// What dresses a plane in flight. None of it changes the flight.
namespace tumble::plane_flight {

/// A balloon on a stick, tied to a compensator when the fuel runs out. It leans against the plane's motion, sways and
/// spins.
class BalloonController : public Component {
 public:
  Ref<Object> stickRoot;          ///< Leans with the motion.
  Ref<Object> ovalRoot;           ///< The balloon, which follows the stick and spins.
  float speedInfluence = 0.015f;  ///< Lean a metre a second of the plane's speed.
  float tiltSmoothing = 6;        ///< Per second: how fast the stick reaches its lean.
  float maxTiltDeg = 35;          ///< Degrees from upright.
  float ovalFollow = 8;           ///< Per second: how fast the balloon follows the stick.
  float spinSpeedDeg = 45;        ///< Degrees a second about its own up axis.
  float noiseAmplitude = 2.5f;    ///< Degrees of sway about the world's forward axis.
  float noiseFrequency = 0.7f;
  float attachRaiseLocal = 0.15f;  ///< Metres above the point that it is tied to.

  Ref<Object> plane, pivot;
  Vec3 prevPlanePos{0, 0, 0};
  Vec3 planeVel{0, 0, 0};

  /// Ties it to the compensator `pivot`, `localOffset` from its middle.
  void Bind(Ref<Object> planeRoot, Ref<Object> compensatorPivot, Vec3 localOffset);
  void SetAttachRaise(float value);
  /// Only hides it.
  void Shutdown() { object().SetActive(false); }

 private:
  void OnFrame() override;
};

/// A ball on a hinged rod, hung from an anchor by a spring, that swings on bodies of its own.
class FuelBalloon : public Component {
 public:
  Template rodPrefab, ballPrefab;  ///< Plain shapes when empty.
  float rodLength = 1.2f;          ///< Metres.
  float rodMass = 0.5f;            ///< Kilograms.
  float ballRadius = 0.35f;        ///< Metres.
  float ballMass = 0.6f;
  float spring = 150;  ///< Newtons a metre.
  float damper = 5;
  Ref<Object> anchor;
  Ref<Body> anchorRb;
  Ref<Object> rod, ball;

  void Spawn(Ref<Object> anchorObject);
  void Despawn();
  bool IsActive() const { return static_cast<bool>(ball); }
};

/// Switches one effect on and off: the flame of a turbo.
class EffectActivate : public Component {
 public:
  Ref<Object> effect;

  void SetActive(bool on);
  /// Shows it, and hides it `duration` seconds later on `runner`'s routines. Each pulse hides it at its own end.
  void Pulse(float duration, Component& runner);
  /// Ends every pulse still waiting to hide it.
  void StopPulses();
  /// Hides it a frame later.
  void Off();

 private:
  void OnCreate() override;
  static Routine HideAfter(Ref<EffectActivate> flame, float duration);
  Routine HideNextFrame();

  std::vector<RoutineHandle> pulses_;
};

/// Lets a piece of debris sink and sway for a while, then removes it.
class PartFaller : public Component {
 public:
  float fallSpeed = 5;       ///< Metres a second.
  Vec3 sideOffset{0, 0, 0};  ///< Metres a second of sway at its widest.
  float duration = 5;        ///< Seconds.
  float timer = 0;

  void Init(Vec3 offset, float speed, float life);

 private:
  void OnFrame() override;
};

}  // namespace tumble::plane_flight
