#pragma once

#include <vector>

#include "platform/physics/body.h"

namespace tumble {

/// `GoOut` is not flown: it is reported with the rest for whoever ends the flight.
enum class FlightControl { SpeedUp, SpeedDown, Forward, Back, Left, Right, TurnLeft, TurnRight, GoOut };

/// A forgiving helicopter on its object's `Body`: it stays upright, and hovers when nothing is held.
class HelicopterFlight : public Component {
 public:
  float climbSpeed = 6;    ///< Metres a second.
  float cruiseSpeed = 15;  ///< Likewise.
  float turnSpeed = 90;    ///< Degrees a second.
  float sharpness = 3;     ///< How quickly it reaches those.
  float lowest = 0;        ///< The world height below which it does not sink.
  Ref<Object> hull;        ///< Optional. It leans into the motion.

  /// They hold until the next call.
  void SetControls(const std::vector<FlightControl>& held) { held_ = held; }
  /// At rest, with nothing held.
  void ResetTo(const Transform& pose);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  float Axis(FlightControl more, FlightControl less) const;

  Ref<Body> body_;
  std::vector<FlightControl> held_;
};

}  // namespace tumble
