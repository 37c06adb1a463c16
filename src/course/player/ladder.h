#pragma once

#include "platform/scene/object.h"

namespace tumble::course {

class MyCharacterController;

/// A ladder: the line along which a climber's feet move. Its object faces the wall and carries a trigger.
class MyLadder : public Component {
 public:
  Vec3 LadderSegmentBottom;       ///< In its own space.
  float LadderSegmentLength = 0;  ///< Metres.
  Ref<Object> BottomReleasePoint;
  Ref<Object> TopReleasePoint;

  struct Closest {
    Vec3 point;
    float beyond = 0;  ///< Metres above the top; negative below the bottom; 0 in between.
  };

  Vec3 BottomAnchorPoint() const { return transform().ToWorld(LadderSegmentBottom); }
  Vec3 TopAnchorPoint() const { return BottomAnchorPoint() + transform().up() * LadderSegmentLength; }
  Closest ClosestPointOnLadderSegment(Vec3 point) const;

 private:
  void OnStart() override;
};

enum class ClimbingState { Anchoring, Climbing, DeAnchoring };

/// A walking controller's way onto a ladder, along it and off it.
class LadderClimb {
 public:
  explicit LadderClimb(const MyCharacterController& walker) : walker_(walker) {}

  void Begin(MyLadder& ladder);
  /// Lets go where it is.
  void Drop();
  /// The ladder has gone, or something else has put the climber elsewhere.
  bool IsInterrupted() const;

  Quat Rotation() const;
  Vec3 Velocity(float input, float seconds) const;
  /// After the motor has moved. False once the climber is off the ladder.
  bool Advance(float seconds);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void Enter(ClimbingState state, Pose target);
  float Progress() const;

  const MyCharacterController& walker_;
  Ref<MyLadder> ladder_;
  ClimbingState state_ = ClimbingState::Anchoring;
  Pose from_;
  Pose target_;
  Quat rotationBefore_;
  Vec3 lastPosition_;
  float timer_ = 0;
};

}  // namespace tumble::course
