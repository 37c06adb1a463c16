/*
 * Passes each touch of a part to the flight controller found above it; with no controller there,
 * the touch does nothing.
 */
#include "plane_flight/part_markers.h"

#include "plane_flight/flight_controller.h"

namespace tumble::plane_flight {

void PartCollisionHandler::OnCreate() {
  if (!flightController) flightController = object().GetAbove<FlightController>();
}

void PartCollisionHandler::ProcessHit(Vec3 contactPoint, Vec3 collisionNormal) {
  if (flightController) flightController->HandleCollision(object(), contactPoint, collisionNormal);
}

}  // namespace tumble::plane_flight
