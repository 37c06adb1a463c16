/*
 * Puts a blend of two simulated poses into the transform while the simulated pose stays
 * recoverable. Show writes the blend and notes it in shown_; Restore puts the simulated pose back.
 * Restore has to come before another Show, which takes whatever the transform holds as current_.
 */
#include "platform/physics/step_smoothing.h"

#include "platform/physics/physics.h"

namespace tumble {

// What differs from what was shown has been set by someone since, and is the truth.
Vec3 StepSmoothing::position() const {
  return showing_ && transform().position() == shown_.position ? current_.position : transform().position();
}

Quat StepSmoothing::rotation() const {
  return showing_ && transform().rotation() == shown_.rotation ? current_.rotation : transform().rotation();
}

void StepSmoothing::Teleport(Vec3 position, Quat rotation) {
  transform().SetPose(position, rotation);
  previous_ = current_ = shown_ = Read();
}

void StepSmoothing::OnEnable() {
  previous_ = current_ = shown_ = Read();
  Physics::Get().smoothed_.Add(*this);
}

void StepSmoothing::OnDisable() {
  Restore();
  Physics::Get().smoothed_.Remove(*this);
}

// The truth is read before showing_ is cleared, because both getters depend on that flag. A pose
// set from outside also replaces previous_, so the next blend starts there.
void StepSmoothing::Restore() {
  const Pose truth{position(), rotation()};
  if (truth.position != current_.position) previous_.position = truth.position;
  if (truth.rotation != current_.rotation) previous_.rotation = truth.rotation;
  if (std::exchange(showing_, false)) transform().SetPose(truth.position, truth.rotation);
}

void StepSmoothing::Show(float fraction) {
  current_ = Read();
  if (previous_.position != current_.position)
    transform().SetPosition(Lerp(previous_.position, current_.position, fraction));
  if (previous_.rotation != current_.rotation)
    transform().SetRotation(Slerp(previous_.rotation, current_.rotation, fraction));
  // Read back from the transform, because the getters test for exact equality with it.
  shown_ = Read();
  showing_ = true;
}

void StepSmoothing::Shift(Vec3 offset, Quat turn) {
  const auto shifted = [&](const Pose& pose) {
    return Pose{pose.position + offset, glm::normalize(turn * pose.rotation)};
  };
  previous_ = shifted(previous_);
  // The getters compare the transform with shown_, so this must run before either changes.
  current_ = shifted({position(), rotation()});
  const Pose shown = shifted(Read());
  transform().SetPose(shown.position, shown.rotation);
  shown_ = Read();
}

}  // namespace tumble
