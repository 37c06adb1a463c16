#pragma once

#include "platform/scene/object.h"

namespace tumble::plane_build {
class PlaneMeshCombiner;
}

namespace tumble::plane_flight {

/// The player's flight: from the launch to the crash or the return to building. The builder, the record and the
/// panels read it.
class FlightController : public Component {
 public:
  bool isFlying = false;                             ///< From the launch until the crash or the return.
  Ref<Object> CrushUi;                               ///< The crash's result panel.
  Ref<plane_build::PlaneMeshCombiner> meshCombiner;  ///< The player's plane's.
  int boostsAvailable = 0;                           ///< Turbos that may still fire in this flight.
  float maxSpeed = 0;                                ///< The plane's top speed now.
};

}  // namespace tumble::plane_flight
