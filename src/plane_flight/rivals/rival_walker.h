#pragma once

#include <vector>

#include "course/bots/bot_route.h"
#include "platform/scene/object.h"

namespace tumble {
class Animator;
class AudioSource;
class CapsuleCollider;
class NavAgent;
}  // namespace tumble
namespace tumble::course {
class CheckPoints_Manager;
}

namespace tumble::plane_flight {

/// A rival's builder, pottering about its plot while its plane grows: from one roaming point to another, or along
/// checkpoints within a window of levels around the player's. It is the course runner made plain: it walks straight
/// to each target, turns to face its plane while it stands, dies and comes back, and does nothing else.
/// Its object needs a `NavAgent` and a `CapsuleCollider`, added before it. It does nothing until `SetPlayer`.
class BotConntrollerMovingToPointsBP : public Component {
 public:
  bool DontTranspotInStart = false;  ///< Enabling it leaves it where it stands.
  std::vector<Ref<Object>> meshes;   ///< The skins, one shown at a time. Each carries its animator.
  Ref<Object> MeshBot;               ///< What a death throws about.

  std::vector<Ref<Object>> Points;  ///< Where it roams; at floor height.
  float distanceThreshold = 0.5f;   ///< Metres within which it has arrived. Nearer points than twice this are no goal.
  Ref<Object> StartPos;             ///< On the mesh. Where it starts and comes back after a death, when it roams.
  Ref<Object> RotateTarget;         ///< What it faces while it stands; without it, its target.

  bool useCheckpoints = false;  ///< Otherwise it roams.
  Ref<course::CheckPoints_Manager> checkpointsManager;
  int behaviorStyle = 0;         ///< 0 walks to a random checkpoint ahead; 1 and 2 to the window's last.
  int maxValueLevel = 3;         ///< This many levels ahead of the player's, it is put back near the player.
  int minValueLevel = 3;         ///< Levels that it may fall behind.
  bool disableOnFinish = false;  ///< It waits at the finish, then switches its object off for good.
  float minFinishWaitTime = 3;   ///< Seconds, 3 to 10.
  float maxFinishWaitTime = 7;

  float updateInterval = 0.5f;           ///< Seconds between decisions,
  bool optimizeUpdateFrequency = false;  ///< or, with this,
  float optimizedUpdateInterval = 0.5f;  ///< these (0.1 to 1),
  bool useDistanceBasedLOD = false;      ///< doubled with this
  float lodDistanceThreshold = 20;       ///< beyond these metres (10 to 50) from the player.
  bool optimizeDistanceChecks = false;   ///< Off, its level is measured along z alone.

  float fallDuration = 2;              ///< Seconds of a death flight or a topple.
  float returnDuration = 2;            ///< Seconds that it stays hidden after a death.
  float fallRadius = 5;                ///< Metres that a death throws it sideways,
  float peakHeight = 5;                ///< and upwards.
  Ref<AudioSource> DeathSound;         ///< Optional.
  float earlyCheckpointChance = 0.5f;  ///< That `RespawnToCheckpoint` takes one of the first three instead.
  bool InGame = false;                 ///< It minds the watching doll.
  bool IsIdeal = false;                ///< The doll never catches it.

  // Only drawn, for designers.
  float stopRadius = 2;
  bool enableSlapSystem = false;
  float slapReactionRadius = 5;
  bool enableBotReaction = true;
  float botReactionRadius = 5;

  // Its own state, readable.
  Ref<Object> player;
  Ref<NavAgent> agent;
  Ref<tumble::CapsuleCollider> CapsuleCollider;
  Ref<Animator> animator;  ///< Of the skin that is shown.
  Ref<Object> target;
  int currentBotLevelDebug = 0;
  bool isMovingToTarget = false;
  bool isWaiting = false;
  bool isRespawning = false;
  bool IsKilled = false;
  bool isActive = false;  ///< It has been placed and sent off at least once.

  /// The spawner's only call: the walker waits for it.
  void SetPlayer(Ref<Object> t) { player = t; }

  void MoveToStartPosition();
  /// After a short wait, puts it at a checkpoint near the player's, or at `StartPos`, and sends it off.
  Routine UpdatePositionForBot();
  void UpdateBots() { StartRoutine(UpdatePositionForBot()); }
  void RespawnToCheckpoint(int targetLevel);

  void AnimationActivate();
  void CloseMeshes();
  /// Shows a random skin.
  void UpdateMeshes();

  /// The doll looks: it stops, or, now and then, is caught moving and dies.
  void StopBotforKukla();
  void ResumeBotForKukla();
  /// The same, whether or not it plays.
  void StopBot();
  void ResumeBot() { StartRoutine(Resume()); }
  void DeathBotsForKukla(int delay) { StartRoutine(DieAfter(static_cast<float>(delay), false)); }
  void KickAll() { StartRoutine(DieAfter(2, true)); }

  /// Flies off spinning, and comes back at `StartPos`.
  void DeathAnim();
  void DeathAnimWithRebirn();
  void FallWithrebirn();
  /// Topples over, and stays dead until it is enabled again.
  void Fall() { StartRoutine(Topple()); }

  /// A designer's aid: adds its stop and reaction radii to `sketch`.
  void DrawRadii(Object& sketch) const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  bool RunsCheckpoints() const;
  course::LevelWindow Window() const { return {.minValueLevel = minValueLevel, .maxValueLevel = maxValueLevel}; }
  int BotLevel();
  float Cadence() const;
  void Tick();
  void UpdateDistance();
  void Arrive();
  bool SetRandomTarget();
  Object& Checkpoint(int index) const;
  void SpawnAtCheckpoint();
  bool RegainMesh();
  void SetForward(float value);
  void UpdateAnimationState();
  Ref<Object> FacingTarget() const { return RotateTarget ? RotateTarget : target; }
  void FaceNow(const Object& towards);
  void StartMove() { StartRoutine(Move()); }
  void StartFacingTurn(Ref<Object> towards);

  Routine Move();
  Routine PathTurn();
  Routine FacingTurn(Ref<Object> towards);
  Routine DelayedMove();
  Routine Freeze();
  Routine Resume();
  Routine DieAfter(float seconds, bool kicked);
  void Die(bool stopAgent);
  Routine DieAndReturn();
  Routine Topple();

  course::BotLevelCache level_;
  RoutineHandle pathTurn_;
  RoutineHandle facingTurn_;
  float nextTickTime_ = 0;
  float lastTickTime_ = 0;
  float initialMoveDelay_ = 0;
  float waitTimer_ = 0;
  bool isAtFinish_ = false;
  bool justStartedMoving_ = false;
  bool isFirstUpdate_ = true;
};

}  // namespace tumble::plane_flight
