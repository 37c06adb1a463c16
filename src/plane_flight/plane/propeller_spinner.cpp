/*
 * Turns an object a little each frame about an axis of its own while switched on; the turn is
 * multiplied in on the right, which keeps it local.
 */
#include "plane_flight/plane/propeller_spinner.h"

namespace tumble::plane_flight {

void RotateObject2::SetActiveDuringFlight(bool on) {
  spinning_ = on;
  if (on) NoteAxis();
}

void RotateObject2::OnStart() { NoteAxis(); }

void RotateObject2::OnFrame() {
  if (spinning_)
    transform().SetLocalRotation(transform().localRotation() * AngleAxis(rotationSpeed * Time::Delta(), axis));
}

// Also run at each switching on, which is when changed `X`, `Y` and `Z` take effect.
void RotateObject2::NoteAxis() {
  const Vec3 authored(X, Y, Z);
  axis = NormalizedOr(authored, kForward);
  worldAxis = Normalized(transform().rotation() * axis);
}

}  // namespace tumble::plane_flight
