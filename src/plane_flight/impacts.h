#pragma once

#include "platform/scene/layer.h"
#include "platform/scene/object.h"

namespace tumble {
class Body;
}

// How the course's touches reach the flight.
namespace tumble::plane_flight {

class FlightController;

/// The plane's part in a touch with the course ("Map"), or null when the touch is with anything else or is the flight
/// camera's own probe. Both the player's plane and the rivals' route their touches by it.
Object* PartTouchingTheCourse(const Collision& collision, Layer mapLayer);

/// On the plane's root, from full flight on: passes each touch of a part with the course to that part's handler.
class PlaneCollisionRouter : public Component {
 public:
  Ref<FlightController> flightController;  ///< Found above it when empty.
  Layer mapLayer;                          ///< "Map".

 private:
  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override { Route(collision); }
  void OnCollisionStay(const Collision& collision) override { Route(collision); }
  void Route(const Collision& collision) const;
};

/// Sweeps the plane along its velocity before physics moves it, so that a fast plane meets the course rather than
/// passing through it.
class AntiTunnelSweep : public Component {
 public:
  Ref<Body> rb;                  ///< Its own object's when empty.
  Ref<FlightController> flight;  ///< Found above it when empty.
  LayerMask partMask;            ///< "Part" when empty.
  Layer mapLayer;                ///< "Map".
  float maxStep = 0.25f;         ///< Metres.
  float skin = 0.02f;            ///< Metres kept in front of the course.

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
};

/// On the course's walls and floors: whatever plane enters or touches it crashes.
class CrashTriggerPlayer : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  static void CrashWhatever(Object& touched);
};

}  // namespace tumble::plane_flight
