#pragma once

#include "platform/scene/object.h"

namespace tumble {

/// For an object that moves in physics steps: between them it is shown part of the way from the last but one to the
/// last. Inside a step its transform is the simulated pose. Moving it from a frame callback is a teleport.
class StepSmoothing : public Component {
 public:
  /// The simulated pose, at any time.
  Vec3 position() const;
  Quat rotation() const;
  /// Goes there without a glide.
  void Teleport(Vec3 position, Quat rotation);

 private:
  friend class CharacterMotor;
  friend class Physics;

  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnReparented() override { Teleport(position(), rotation()); }

  Pose Read() const { return {transform().position(), transform().rotation()}; }
  void Restore();
  void Show(float fraction);
  /// Moves the whole glide, and what is shown.
  void Shift(Vec3 offset, Quat turn);

  Pose previous_;
  Pose current_;
  Pose shown_;
  bool showing_ = false;
};

}  // namespace tumble
