#pragma once

#include "course/bots/bot_falls.h"
#include "course/bots/bot_looks.h"
#include "platform/core/event.h"
#include "platform/navigation/nav_agent.h"

namespace tumble {
class AudioSource;
class Collider;
}  // namespace tumble

namespace tumble::course {

class Activator;
class BotListManager;
class CheckPoints_Manager;
class EmojiAnimationController;

/// A bot that runs beside the player: along the checkpoints near the player's own, or between roaming points, or where
/// another component sends it. It thinks twice a second. Its object also needs an agent and a capsule.
class BotConntrollerMovingToPoints : public Component {
 public:
  bool useCheckpoints = false;  ///< A checkpoint runner, not a roamer.
  int behaviorStyle = 0;        ///< 0 runs to a random checkpoint ahead; 1 and 2 to the last of the window.
  int maxValueLevel = 3;        ///< The window: this many checkpoints ahead of the player,
  int minValueLevel = 3;        ///< and behind. Outside it the bot is put back near the player.
  bool disableOnFinish = false;
  float minFinishWaitTime = 3;  ///< Seconds before it does.
  float maxFinishWaitTime = 7;
  float earlyCheckpointChance = 0.5f;  ///< That `RespawnToCheckpoint` picks one of the first three.

  std::vector<Ref<Object>> Points;        ///< Of a roamer.
  bool disableAutoPointMovement = false;  ///< A roamer picks no points, and does not move on by itself.
  bool disablePointMovement = false;      ///< A roamer picks no points, and ignores arrivals.
  bool useExternalTargetControl = false;  ///< Someone else writes `target`.
  float distanceThreshold = 0.5f;         ///< Metres from a target that count as there.

  bool useCurvedMovement = true;
  int arcWaypointCount = 4;     ///< Parts of a curved trip.
  float arcCurvature = 1.2f;    ///< Metres of bulge.
  float arcSegmentLength = 3;   ///< Metres. Only trips over twice this are curved.
  float arcProbability = 0.8f;  ///< Of an arc rather than a zigzag.

  float startJitterMax = 0.25f;     ///< Seconds of hesitation before a move.
  float speedJitterPct = 0.1f;      ///< Spread of a speed factor, drawn at each enabling. The factors compound.
  float navMeshAngularSpeed = 120;  ///< Degrees a second.
  float manualRotationSpeed = 1;    ///< Seconds for a turn towards the path.

  float updateInterval = 0.5f;  ///< Seconds between thoughts,
  bool optimizeUpdateFrequency = false;
  float optimizedUpdateInterval = 0.5f;  ///< or these with `optimizeUpdateFrequency`,
  bool useDistanceBasedLOD = false;      ///< doubled with this
  float lodDistanceThreshold = 20;       ///< when the player is more metres away.
  bool optimizeDistanceChecks = false;   ///< Its level is the nearest checkpoint's; otherwise nearest along z alone.
  bool optimizeAnimations = false;       ///< Writes to the animator only on a change.

  bool enableBotReaction = true;  ///< It stops for a chat when it meets another.
  bool disableBotReaction = false;
  bool enableJumping = false;         ///< The chat sets "isJump".
  float botReactionRadius = 5;        ///< Metres.
  float followDistanceThreshold = 2;  ///< Metres. Style 1 does not chat this near the player.
  float botReactionCooldown = 5;      ///< Seconds, like the next two.
  float minWaitAroundTime = 2;
  float maxWaitAroundTime = 5;

  float fallDuration = 2;               ///< Seconds of a death's flight,
  float fallRadius = 5;                 ///< this many metres away
  float peakHeight = 5;                 ///< and this high.
  float returnDuration = 2;             ///< Seconds unseen before it is back at `StartPos`.
  float jumpDistance = 0.5f;            ///< Metres that `GoDown` hops,
  float targetRotationDuration = 0.5f;  ///< after a turn of these seconds,
  std::vector<Ref<Object>> fallPoints;  ///< towards the nearest of these.

  bool InGame = false;        ///< It plays the watching doll's game,
  bool IsIdeal = false;       ///< and is never caught.
  bool isCalmarGame = false;  ///< It can drop through a fake tile.

  Ref<CheckPoints_Manager> checkpointsManager;
  Ref<Object> player;
  Ref<Object> StartPos;     ///< On the mesh.
  Ref<Object> MeshBot;      ///< The visible body, which deaths throw about.
  Ref<Object> skinsParent;  ///< Its only children are the skins.
  Ref<Activator> activator;
  // Optional.
  Ref<Object> Trails;
  Ref<BotListManager> botListManager;
  Ref<EmojiAnimationController> emojiController;
  Ref<AudioSource> DeathSound;

  // State that other modes read or steer.
  Ref<NavAgent> agent;
  Ref<Collider> CapsuleCollider;
  Ref<Animator> animator;  ///< Of the skin that shows.
  Ref<Object> target;
  bool isMovingToTarget = false;
  bool isWaiting = false;
  bool isRespawning = false;
  bool IsKilled = false;
  bool isFalling = false;
  int currentBotLevelDebug = 0;
  /// It was killed, or put somewhere else: whatever was moving it has to let go.
  Event<> OnTakenOff;

  void MoveToStartPosition();
  /// Puts it back near the player, or on its start.
  Routine UpdatePositionForBot();
  void UpdateBots() { StartRoutine(UpdatePositionForBot()); }
  void RespawnToCheckpoint(int targetLevel);
  /// Goes to `target` now.
  void StartExternalMovement();

  /// Flies off, and comes back at its start. It has no guard: test `IsKilled` first.
  void DeathAnim() { StartRoutine(falls_.DieAndReturn()); }
  void DeathAnimWithRebirn() { DeathAnim(); }
  void FallWithrebirn() { DeathAnim(); }
  void KickAll() { DeathBotsForKukla(2); }
  void OnFakePlatformHit();
  /// Topples, and stays dead until it is enabled again.
  void Fall() { StartRoutine(falls_.Topple()); }
  void GoDown() { StartRoutine(falls_.GoDown()); }

  /// The doll looks: it stops, or is caught.
  void StopBotforKukla() { InGame ? StopBot() : void(); }
  void ResumeBotForKukla() { InGame ? ResumeBot() : void(); }
  void StopBot();
  void ResumeBot();
  void DeathBotsForKukla(int delay) { StartRoutine(DieAfter(static_cast<float>(delay))); }

  void CloseMeshes() { looks_.HideSkins(); }
  void UpdateMeshes() { looks_.ShowRandomSkin(); }

 private:
  friend class BotFalls;
  friend class BotLooks;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  // Thinking.
  void BotUpdate();
  void UpdateDistance();
  void Arrive();
  void EndWait();
  void KeepRunning();
  bool TryToChat();
  Ref<BotConntrollerMovingToPoints> FindNearestBot();

  // Where to go.
  bool RunsCheckpoints() const;
  bool PicksNoPoints() const { return !useCheckpoints && (disableAutoPointMovement || disablePointMovement); }
  bool StaysPut() const { return !useCheckpoints && disableAutoPointMovement; }
  bool IsOutsideWindow();
  int Level();
  void SetRandomTarget();

  // Moving.
  bool CanWalk() const { return agent->enabled() && agent->IsOnMesh(); }
  void StartMove();
  void MoveOn();
  void HeadFor(Vec3 point);
  void Halt();
  void FacePath();
  void ForgetErrands();
  void LeaveMesh();
  void PlaceAt(std::optional<Vec3> position);
  void PlaceAtCheckpoint(int index);
  void PlaceAtStart();
  Routine SetTargetAndMove();
  Routine DelayedMoveAfterWait();
  Routine RotateToPath(Quat goal);
  Routine DieAfter(float seconds);
  Routine StopNextFrame();
  Routine ResumeAfter(float seconds);

  BotLooks looks_{*this};
  BotFalls falls_{*this};
  RoutineHandle move_;
  RoutineHandle turn_;
  bool isFirstUpdate_ = true;
  bool isAtFinish_ = false;
  bool isNearBot_ = false;
  float waitTimer_ = 0;
  float waitAroundTimer_ = 0;
  float initialMoveDelay_ = 0;
  float lastUpdateTime_ = 0;
  float nextUpdateTime_ = 0;
  float lastBotReactionTime_ = 0;
  std::optional<float> levelMeasuredAt_;
  Ref<BotConntrollerMovingToPoints> nearestBot_;
  float nearestBotFoundAt_ = 0;
};

}  // namespace tumble::course
