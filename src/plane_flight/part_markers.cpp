#include "plane_flight/part_markers.h"

#include "plane_flight/flight_controller.h"

namespace tumble::plane_flight {

void PartCollisionHandler::OnCreate() {
  if (!flightController) flightController = object().GetAbove<FlightController>();
}

}  // namespace tumble::plane_flight
