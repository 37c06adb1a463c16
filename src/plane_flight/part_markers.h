#pragma once

#include "platform/scene/object.h"

// Marks on the parts of a plane that the flight looks for.
namespace tumble::plane_flight {

class FlightController;

/// On the root of every part of the player's plane: where a touch of the course is passed on to the flight.
class PartCollisionHandler : public Component {
 public:
  Ref<FlightController> flightController;  ///< Found above it when empty.
  // Not read: every touch counts at once.
  int hitsToDetach = 1;
  float minHitInterval = 0;

  /// A touch of the course at `contactPoint`; the normal points out of the course.
  void ProcessHit(Vec3 contactPoint, Vec3 collisionNormal);
  void NotifyExternalCollision(Vec3 contactPoint, Vec3 collisionNormal) { ProcessHit(contactPoint, collisionNormal); }

 private:
  void OnCreate() override;
};

/// On a compensator part: where its balloon is tied.
class CompensatorPivot : public Component {
 public:
  Vec3 balloonLocalOffset{0, 0, 0};  ///< From the pivot; zero is its centre.
};

/// Nothing refers to it.
class CollisionProbe : public Component {};

/// What the course's coins look for on what touches them.
class PlayerPart : public Component {};

}  // namespace tumble::plane_flight
