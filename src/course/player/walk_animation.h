#pragma once

#include "platform/core/ref.h"

namespace tumble {
class Animator;
}

namespace tumble::course {

class MyCharacterController;

/// Shows the climb on a rope or a ladder: up above 0, down below 0. The animator may be empty.
void ShowClimbing(Ref<Animator> animator, float direction);
void EndClimbing(Ref<Animator> animator);

/// What is seen and heard of a walking controller: the run, the footsteps and the jump.
class WalkAnimation {
 public:
  explicit WalkAnimation(const MyCharacterController& walker) : walker_(walker) {}

  void ShowRun(float forwardSpeed, float input);
  /// Matches the animator's speed to the input, except in a jump.
  void KeepPace(float input);
  void SoundSteps(bool standing);
  /// Once until the next `Land`: true when this one was seen and heard.
  bool TakeOff();
  void Land();
  /// Stops the jump's animation at its peak while in the air.
  void HoldJump(bool standing);
  /// Something else takes the character over, and must not find its animator frozen.
  void HandOver();

 private:
  const MyCharacterController& walker_;
  bool jumping_ = false;
  bool holding_ = false;
};

}  // namespace tumble::course
