/*
 * Takes a climber through three states: a timed blend onto the ladder, free movement along it, and
 * a timed blend off it. `Begin` and `Drop` start the blends, `Rotation` and `Velocity` answer for
 * the current step, and `Advance` then moves the state on.
 */
#include "course/player/ladder.h"

#include "course/player/walking_controller.h"

namespace tumble::course {

void MyLadder::OnStart() {
  Require(BottomReleasePoint, "BottomReleasePoint");
  Require(TopReleasePoint, "TopReleasePoint");
}

MyLadder::Closest MyLadder::ClosestPointOnLadderSegment(Vec3 point) const {
  const float along = Dot(point - BottomAnchorPoint(), transform().up());
  const float within = Clamp(along, 0, LadderSegmentLength);
  // On a 4 m ladder, a point 4.3 m up gives the top and 0.3; one 0.2 m below the bottom gives the
  // bottom and -0.2.
  return {BottomAnchorPoint() + transform().up() * within, along - within};
}

void LadderClimb::Begin(MyLadder& ladder) {
  ladder_ = ladder;
  rotationBefore_ = walker_.motor().rotation();
  lastPosition_ = walker_.motor().position();
  Enter(ClimbingState::Anchoring,
        {ladder.ClosestPointOnLadderSegment(lastPosition_).point, ladder.transform().rotation()});
}

void LadderClimb::Drop() { Enter(ClimbingState::DeAnchoring, {walker_.motor().position(), rotationBefore_}); }

// `Advance` stores the position, so this must be asked before it in a step; straight afterwards
// the distance is 0.
bool LadderClimb::IsInterrupted() const { return !ladder_ || Distance(walker_.motor().position(), lastPosition_) > 1; }

Quat LadderClimb::Rotation() const {
  if (state_ == ClimbingState::Climbing) return ladder_->transform().rotation();
  return Slerp(from_.rotation, target_.rotation, Progress());
}

Vec3 LadderClimb::Velocity(float input, float seconds) const {
  // Normalizing leaves just the input's sign: 0.3 climbs as fast as 1.
  if (state_ == ClimbingState::Climbing) return Normalized(ladder_->transform().up() * input) * walker_.ClimbingSpeed;
  return walker_.motor().VelocityToReach(Lerp(from_.position, target_.position, Progress()), seconds);
}

bool LadderClimb::Advance(float seconds) {
  constexpr float kOvershoot = 0.05f;  // Metres past an end at which the climber steps off.
  lastPosition_ = walker_.motor().position();
  if (state_ == ClimbingState::Climbing) {
    const float beyond = ladder_->ClosestPointOnLadderSegment(lastPosition_).beyond;
    // A climb from below starts exactly at the bottom end, where without a margin a rounding error
    // could end it at once.
    if (std::abs(beyond) > kOvershoot) {
      const Transform& release = (beyond > 0 ? ladder_->TopReleasePoint : ladder_->BottomReleasePoint)->transform();
      Enter(ClimbingState::DeAnchoring, {release.position(), release.rotation()});
    }
    return true;
  }
  // Tested before the timer advances, so a blend ends after a step that already aimed at the full
  // target.
  if (timer_ >= walker_.AnchoringDuration) {
    if (state_ == ClimbingState::DeAnchoring) return false;
    Enter(ClimbingState::Climbing, target_);
  }
  timer_ += seconds;
  return true;
}

void LadderClimb::Enter(ClimbingState state, Pose target) {
  state_ = state;
  timer_ = 0;
  // Starting from the present pose lets a `Drop` halfway through anchoring blend on without a
  // jerk.
  from_ = {walker_.motor().position(), walker_.motor().rotation()};
  target_ = target;
}

// A duration of 0 counts as finished, which avoids the division.
float LadderClimb::Progress() const { return walker_.AnchoringDuration > 0 ? timer_ / walker_.AnchoringDuration : 1; }

}  // namespace tumble::course
