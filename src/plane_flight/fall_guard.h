#pragma once

#include "platform/scene/object.h"

namespace tumble {
class CharacterMotor;
}

namespace tumble::plane_flight {

/// On the workshop's walker: puts it back on its start point whenever it falls below a height, off the edge of the
/// cliff for instance. No damage, no panel: only the return.
class PlayerCheckBP : public Component {
 public:
  float thresholdY = -5;    ///< Metres. The walker is returned once it is strictly lower.
  Ref<CharacterMotor> kcm;  ///< Optional; with it the return goes through the motor.
  Ref<Object> startPoint;   ///< Where it returns to, turned as it is. Without it nothing moves.

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine CheckHeight();
  Routine Return();

  bool processing_ = false;
  RoutineHandle loop_;
};

}  // namespace tumble::plane_flight
