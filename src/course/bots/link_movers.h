#pragma once

#include "course/bots/bot_fwd.h"
#include "platform/core/curve.h"
#include "platform/navigation/nav_agent.h"

namespace tumble {
class Animator;
}

namespace tumble::course {

enum class OffMeshLinkMoveMethod { Teleport = 0, NormalSpeed = 1, Parabola = 2, Curve = 3 };

/// Takes over when the agent on its object reaches a link: turns to the far end, crosses, and hands back.
/// A crossing is abandoned when the bot is killed or put somewhere else.
class LinkMover : public Component {
 public:
  OffMeshLinkMoveMethod m_Method = OffMeshLinkMoveMethod::Parabola;
  tumble::Curve m_Curve;              ///< Metres above the straight way, over 0..1.
  float moveSpeed = 1;                ///< Metres a second for `NormalSpeed`; a jump takes half a second over this.
  float rotationDuration = 0.3f;      ///< Seconds.
  float shortJumpProbability = 0.5f;  ///< That a parabola lands short, and then snaps to the far end.
  float shortJumpFactor = 0.5f;       ///< The share of the way that it covers then.
  float fallSpeed = 10;               ///< Metres a second, of `FallToPosition`.
  bool IsReal = true;                 ///< Off, it also turns during a curve.

  // Filled in by the mover.
  Ref<NavAgent> agent;
  Ref<BotConntrollerMovingToPoints> bot;  ///< There may be none.
  bool isOnOffMeshLinkTransition = false;

  bool IsOnOffMeshLinkTransition() const { return isOnOffMeshLinkTransition; }
  /// Falls in a straight line; halfway down, `botController` is put back on a checkpoint.
  Routine FallToPosition(Vec3 targetPos, Ref<BotConntrollerMovingToPoints> botController);

 protected:
  /// Jumps along `m_Curve` until its time reaches `endTime`, which past 1 is a pause above the far end.
  Routine FollowCurve(Vec3 endPos, float duration, float endTime);

 private:
  void OnCreate() override;
  void OnEnable() override { isOnOffMeshLinkTransition = crossing_.IsRunning(); }
  void OnFrame() override;

  virtual Routine Curve(Vec3 endPos, float duration) = 0;

  std::optional<Vec3> FarEnd() const;
  Routine Cross(Vec3 endPos);
  Routine RotateBeforeLink(Vec3 endPos);
  Routine NormalSpeed(Vec3 endPos);
  Routine Parabola(Vec3 endPos, float height, float duration);
  void SetJumping(bool jumping);
  void Abandon();

  RoutineHandle crossing_;
  RoutineHandle turnInFlight_;
};

/// The usual mover. Its curve ends with a short pause.
class AgentLinkMover final : public LinkMover {
 private:
  Routine Curve(Vec3 endPos, float duration) override { return FollowCurve(endPos, duration, 1.2f); }
};

/// A mover that hops on the spot before it curves upwards, with its agent switched off meanwhile.
class AgentJumpOnLink final : public LinkMover {
 public:
  int trainingJumpCount = 0;
  float trainingJumpHeightMultiplier = 1;  ///< Of the link's rise.
  float trainingJumpDuration = 0.175f;     ///< Seconds a hop.

 private:
  Routine Curve(Vec3 endPos, float duration) override;
  Routine PerformTrainingJumps(Vec3 startPos, float linkLength);
  Routine ExecuteTrainingJump(Vec3 startPos, float maxHeight);
};

}  // namespace tumble::course
