#pragma once

#include <vector>

#include "course/player/gait/steering.h"

namespace tumble::course {

bool IsAmong(const Collider& collider, const std::vector<Ref<Collider>>& colliders);

/// Ducks at once, and stands up again only where there is room.
class Crouch {
 public:
  /// What crouches.
  struct Figure {
    CharacterMotor& motor;
    Ref<Object> mesh;                           ///< Squashed to half its height.
    const std::vector<Ref<Collider>>& ignored;  ///< These are never in the way.
    float crouchedHeight = 1;                   ///< Metres, of the capsule.
  };

  bool IsDown() const { return isDown_; }

  void ReadInputs(const PlayerCharacterInputs& inputs, const Figure& figure);
  /// After each step.
  void StandIfWanted(const Figure& figure);

 private:
  void SetDown(bool down, const Figure& figure);

  bool wanted_ = false;
  bool isDown_ = false;
};

}  // namespace tumble::course
