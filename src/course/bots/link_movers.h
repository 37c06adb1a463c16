#pragma once

#include "platform/core/curve.h"
#include "platform/navigation/nav_agent.h"

namespace tumble::course {

class BotConntrollerMovingToPoints;

enum class OffMeshLinkMoveMethod { Teleport = 0, NormalSpeed = 1, Parabola = 2, Curve = 3 };

/// Takes a bot across the links of the navigation mesh: it turns it to the far end, moves it over, and hands it back to
/// its agent. It lets go when the bot is killed or put somewhere else.
class AgentLinkMover : public Component {
 public:
  OffMeshLinkMoveMethod m_Method = OffMeshLinkMoveMethod::Parabola;
  Curve m_Curve;                      ///< The height of a `Curve` crossing, over its time from 0 to 1.
  float moveSpeed = 1;                ///< Metres a second for `NormalSpeed`; otherwise a factor on half a second.
  float rotationDuration = 0.3f;      ///< Seconds.
  float shortJumpProbability = 0.5f;  ///< That a parabola falls short, and then snaps to the far end.
  float shortJumpFactor = 0.5f;       ///< The share of the way that it gets.
  float fallSpeed = 10;               ///< Metres a second, in `FallToPosition`.
  bool IsReal = true;                 ///< Off, a curve also turns the bot on its way.

  bool IsOnOffMeshLinkTransition() const { return crossing_; }
  /// Falls in a straight line. Half way, the bot is put back on a checkpoint.
  Routine FallToPosition(Vec3 targetPos, Ref<BotConntrollerMovingToPoints> botController);

 protected:
  /// Follows `m_Curve` until its time is `endTime`.
  Routine FollowCurve(Vec3 end, float endTime);

  Ref<NavAgent> agent_;
  Ref<BotConntrollerMovingToPoints> bot_;

 private:
  virtual Routine CrossByCurve(Vec3 end) { return FollowCurve(end, 1.2f); }

  void OnCreate() override;
  void OnEnable() override { WatchAfresh(); }

  void WatchAfresh();
  void ShowJumping(bool jumping) const;
  Routine Watch();
  Routine RotateBeforeLink(Vec3 end);
  Routine CrossInALine(Vec3 end);
  Routine CrossByParabola(Vec3 end);

  bool crossing_ = false;
};

/// A variant that hops on the spot before a link that leads up, and parks the agent during a curve.
class AgentJumpOnLink : public AgentLinkMover {
 public:
  int trainingJumpCount = 0;
  float trainingJumpHeightMultiplier = 1;  ///< Of the link's rise.
  float trainingJumpDuration = 0.175f;     ///< Seconds a hop.

 private:
  Routine CrossByCurve(Vec3 end) override;
};

}  // namespace tumble::course
