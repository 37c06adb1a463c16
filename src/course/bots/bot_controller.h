#pragma once

#include "course/bots/bot_falls.h"
#include "course/bots/bot_looks.h"
#include "course/bots/bot_reactions.h"
#include "course/bots/bot_route.h"
#include "course/bots/bot_slaps.h"
#include "course/bots/bot_walker.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace tumble {
class AudioSource;
}

namespace tumble::course {

class Activator;
class BotListManager;
class CheckPoints_Manager;
class EmojiAnimationController;

/// A character that runs beside the player: along the checkpoints within a window of levels around the player's, or
/// from one roaming point to another. It decides, a few times a second, and its collaborators act.
/// Its object needs a `NavAgent` and a `CapsuleCollider`, added before it, and a `LinkMover` if the mesh has links.
class BotConntrollerMovingToPoints : public Component {
 public:
  static constexpr Vec3 MESH_LOCAL_POS_DEFAULT{0, 1, 0};
  static constexpr Quat MESH_LOCAL_ROT_DEFAULT{1, 0, 0, 0};

  Ref<Object> player;
  Ref<Object> StartPos;  ///< On the mesh. A roaming bot starts here, and every bot comes back here after a death.

  bool useCheckpoints = false;  ///< Otherwise it roams.
  Ref<CheckPoints_Manager> checkpointsManager;
  int behaviorStyle = 0;                ///< 0 runs to a random checkpoint ahead; 1 and 2 to the window's last.
  int minValueLevel = 3;                ///< Levels that it may fall behind the player.
  int maxValueLevel = 3;                ///< This many levels ahead, it is put back near the player.
  bool optimizeDistanceChecks = false;  ///< Off, its level is measured along z alone.
  bool disableOnFinish = false;         ///< It waits at the finish, then switches its object off.
  float minFinishWaitTime = 3;          ///< Seconds.
  float maxFinishWaitTime = 7;

  std::vector<Ref<Object>> Points;        ///< Where it roams; at floor height.
  bool useExternalTargetControl = false;  ///< Somebody else writes `target`.
  bool disableAutoPointMovement = false;  ///< It chooses no points, and stays put after a wait or a respawn.
  bool disablePointMovement = false;      ///< It chooses no points, and ignores arrivals.

  float distanceThreshold = 0.5f;   ///< Metres within which it has arrived.
  bool useCurvedMovement = true;    ///< Long trips weave.
  int arcWaypointCount = 4;         ///< Legs of a weaving trip.
  float arcCurvature = 1.2f;        ///< Metres that an arc bulges; a zigzag takes half.
  float arcSegmentLength = 3;       ///< Metres. A trip of over twice this is long.
  float arcProbability = 0.8f;      ///< Of an arc rather than a zigzag.
  float startJitterMax = 0.25f;     ///< Seconds that it may hesitate before a move.
  float speedJitterPct = 0.1f;      ///< Spread of the factor on its speed, which compounds with every enabling.
  float navMeshAngularSpeed = 120;  ///< Degrees a second.
  float manualRotationSpeed = 1;    ///< Seconds that a turn towards the next corner takes.
  float stopRadius = 2;             ///< Metres; only drawn.

  float updateInterval = 0.5f;           ///< Seconds between decisions,
  bool optimizeUpdateFrequency = false;  ///< or, with this,
  float optimizedUpdateInterval = 0.5f;  ///< these,
  bool useDistanceBasedLOD = false;      ///< doubled with this
  float lodDistanceThreshold = 20;       ///< beyond these metres from the player.
  bool optimizeAnimations = false;       ///< The animator is written only on a change.

  Ref<BotListManager> botListManager;             ///< Optional. Without it, it meets nobody.
  Ref<EmojiAnimationController> emojiController;  ///< Optional.
  bool enableBotReaction = true;                  ///< It stops for a while on meeting another bot.
  bool disableBotReaction = false;                ///< Overrides that.
  bool enableJumping = false;                     ///< It greets in its jumping pose.
  float botReactionRadius = 5;                    ///< Metres.
  float botReactionCooldown = 5;                  ///< Seconds from the end of one meeting to the next.
  float minWaitAroundTime = 2;                    ///< Seconds that a meeting lasts.
  float maxWaitAroundTime = 5;
  float followDistanceThreshold = 2;  ///< Metres. With the player this near, a style 1 bot meets nobody.
  bool InGame = false;                ///< It minds the watching doll.

  Ref<course_modes::SlapHandManager> slapHandManager;  ///< Its hand. Optional unless it slaps.
  bool enableSlapSystem = false;                       ///< It may slap the player, or a bot that it meets.
  float slapReactionRadius = 5;                        ///< Metres within which the player may be slapped.
  float slapReactionProbability = 0.5f;  ///< Of going for the player in range, and of slapping a bot that it meets.
  float repeatSlapProbability = 0.3f;    ///< Of another slap straight after one.
  float slapAttackDistance = 1.5f;       ///< Metres at which it stops and swings.
  bool IsIdeal = false;                  ///< The doll never catches it.

  Ref<AudioSource> DeathSound;          ///< Optional.
  float fallDuration = 2;               ///< Seconds of a death flight, a topple or a hop down.
  float returnDuration = 2;             ///< Seconds that it stays hidden after a death.
  float fallRadius = 5;                 ///< Metres that a death throws it sideways,
  float peakHeight = 5;                 ///< and upwards.
  std::vector<Ref<Object>> fallPoints;  ///< For `GoDown`.
  float jumpDistance = 0.5f;            ///< Metres that the hop down carries.
  float targetRotationDuration = 0.5f;  ///< Seconds of the turn before it.
  float earlyCheckpointChance = 0.5f;   ///< That `RespawnToCheckpoint` takes one of the first three instead.
  bool isCalmarGame = false;            ///< It roams a glass bridge, and drops through fake tiles.

  Ref<Activator> activator;
  Ref<Object> MeshBot;      ///< What a death throws about.
  Ref<Object> skinsParent;  ///< Its only children are the skins.
  Ref<Object> Trails;       ///< Optional.

  // Filled in by the bot.
  Ref<NavAgent> agent;
  Ref<tumble::CapsuleCollider> CapsuleCollider;
  Ref<Animator> animator;  ///< Of the skin that is shown.
  Ref<Object> target;
  int currentBotLevelDebug = 0;  ///< The checkpoint that it was last found nearest to.
  bool isMovingToTarget = false;
  bool isWaiting = false;
  bool isRespawning = false;
  bool isFalling = false;
  bool IsKilled = false;                ///< Until it stands at `StartPos` again.
  bool isPerformingSlapAttack = false;  ///< It is going for somebody with its hand. Set and cleared with `isReacting`.
  bool isReacting = false;

  /// Raised before it is killed or put somewhere else. Whatever is moving it has to let go.
  Event<> onTakenOffCourse;

  void MoveToStartPosition();
  /// After a short wait, puts it back near the player's level, or at `StartPos`. Run it as a routine of the bot.
  Routine UpdatePositionForBot();
  void UpdateBots() { StartRoutine(UpdatePositionForBot()); }
  void RespawnToCheckpoint(int targetLevel);
  /// Heads for `target` at once.
  void StartExternalMovement();

  /// Flies off spinning, and comes back at `StartPos`. Test `IsKilled` first: a dead bot dies again.
  void DeathAnim() { StartRoutine(falls_.DieAndReturn()); }
  void DeathAnimWithRebirn() { DeathAnim(); }
  void FallWithrebirn() { DeathAnim(); }
  void KickAll() { DeathBotsForKukla(2); }
  void DeathBotsForKukla(int delay) { StartRoutine(falls_.DieAfter(static_cast<float>(delay))); }
  /// Topples over, and stays dead until it is enabled again.
  void Fall() { StartRoutine(falls_.Topple()); }
  /// Hops down to the height of the nearest fall point.
  void GoDown() { StartRoutine(falls_.HopDown()); }
  void OnFakePlatformHit();

  /// The doll looks: it stops, or is caught moving and dies.
  void StopBot() { reactions_.FreezeOrDie(); }
  void ResumeBot() { StartRoutine(reactions_.Resume()); }
  /// The same, for a bot that is `InGame`.
  void StopBotforKukla();
  void ResumeBotForKukla();

  void CloseMeshes() { looks_.CloseMeshes(); }
  void UpdateMeshes() { looks_.UpdateMeshes(); }
  void AnimationActivate() { looks_.AnimationActivate(); }

  /// A designer's aid: adds its stop and reaction radii to `sketch`.
  void DrawRadii(Object& sketch) const;

 private:
  friend class BotFalls;
  friend class BotLooks;
  friend class BotReactions;
  friend class BotSlaps;
  friend class BotWalker;

  void OnCreate() override { looks_.RestoreMeshLocalPose(); }
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void VaryPace();
  float Cadence() const;
  void BotUpdate();
  void UpdateDistance();
  void Arrive();
  Routine DelayedMoveAfterWait();
  void EndWait();

  /// Forgets its move, wait and meeting.
  void DropPlans();
  /// The same, and it leaves the mesh and any link, so that its object can be moved freely.
  void LeaveCourse();
  /// It reappears there in a new skin.
  void Teleport(Vec3 position);
  void PlaceOnCheckpoint(int index);
  void Spawn();
  void MoveOn();

  BotRoute route_{*this};
  BotWalker walker_{*this};
  BotLooks looks_{*this};
  BotReactions reactions_{*this};
  BotSlaps slaps_{*this};
  BotFalls falls_{*this};

  RoutineHandle delayedMove_;
  float initialMoveDelay_ = 0;
  float nextUpdateTime_ = 0;
  float lastUpdateTime_ = 0;
  float waitTimer_ = 0;
  bool isAtFinish_ = false;
  bool isFirstUpdate_ = true;
  /// Frozen by the doll's look: neither arriving nor meeting another bot may set it going until the doll looks away.
  bool heldByDoll_ = false;
};

}  // namespace tumble::course
