#pragma once

#include <vector>

#include "course/bots/bot_fwd.h"
#include "platform/scene/object.h"

namespace tumble::course {

/// Steers a bot's agent to its target, turns its body and keeps its legs in step.
class BotWalker {
 public:
  explicit BotWalker(BotConntrollerMovingToPoints& bot) : bot_(bot) {}

  /// After a moment's hesitation, chooses a target and goes there. It replaces a move that is under way.
  void SetTargetAndMove();
  /// A move is still giving the agent its waypoints.
  bool TargetContol() const { return move_.IsRunning(); }
  void Cancel();

  /// Straight for the present target, at once.
  void RunToTarget();
  void Halt();
  void RotateToPath();

  void SetRunAnimation();
  void SetIdleAnimation() { SetForward(0); }
  void UpdateAnimationState();
  /// A new animator has not been told anything yet.
  void ForgetAnimation() { lastAnimationForward_ = -1; }

 private:
  Routine Move();
  Routine Turn();
  bool RegainMesh();
  void HeadFor(Vec3 point);
  std::vector<Vec3> GenerateCurvedPath(Vec3 start, Vec3 end, bool useArc) const;
  void SetForward(float value);

  BotConntrollerMovingToPoints& bot_;
  RoutineHandle move_;
  RoutineHandle turn_;
  float forwardValue_ = 0;
  float lastAnimationForward_ = -1;
};

}  // namespace tumble::course
