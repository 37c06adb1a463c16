#pragma once

#include "platform/scene/object.h"

namespace tumble::plane_flight {

/// Spins a propeller about one of its own axes while the plane flies. It starts switched off; the plane's mesh
/// batching leaves spinning objects out, so that they keep turning.
class RotateObject2 : public Component {
 public:
  float rotationSpeed = 100;  ///< Degrees a second.
  // The spin axis in the object's own terms; (0, 0, 0) spins about its forward axis.
  float X = 0;
  float Y = 0;
  float Z = 1;

  Vec3 axis{0, 0, 1};       ///< Unit length, from `X`, `Y` and `Z` at start.
  Vec3 worldAxis{0, 0, 1};  ///< Noted at start and at each switching on.

  void SetActiveDuringFlight(bool on);
  bool IsSpinning() const { return spinning_; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void NoteAxis();

  bool spinning_ = false;
};

}  // namespace tumble::plane_flight
