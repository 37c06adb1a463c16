#pragma once

#include "course/bots/bot.h"
#include "course/bots/bot_looks.h"
#include "course/bots/bot_reactions.h"
#include "course/bots/bot_slaps.h"
#include "course/bots/bot_walker.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace tumble::course {

class Activator;
class BotListManager;
class EmojiAnimationController;

/// A character that runs beside the player: along the checkpoints within a window of levels around the player's, or
/// from one roaming point to another. It decides, a few times a second, in `BotUpdate`, and its collaborators act:
/// the walker steers and animates, the looks dress it, the reactions meet other bots, the slaps swing its hand. They
/// never call one another; what one needs of another goes through the bot.
/// Its object needs a `NavAgent` and a `CapsuleCollider`, added before it, and a `LinkMover` if the mesh has links.
class BotConntrollerMovingToPoints : public Bot {
 public:
  static constexpr Vec3 MESH_LOCAL_POS_DEFAULT{0, 1, 0};
  static constexpr Quat MESH_LOCAL_ROT_DEFAULT{1, 0, 0, 0};

  bool useExternalTargetControl = false;  ///< Somebody else writes `target`.
  bool disableAutoPointMovement = false;  ///< It chooses no points, and stays put after a wait or a respawn.
  bool disablePointMovement = false;      ///< It chooses no points, and ignores arrivals.

  bool useCurvedMovement = true;    ///< Long trips weave.
  int arcWaypointCount = 4;         ///< Legs of a weaving trip.
  float arcCurvature = 1.2f;        ///< Metres that an arc bulges; a zigzag takes half.
  float arcSegmentLength = 3;       ///< Metres. A trip of over twice this is long.
  float arcProbability = 0.8f;      ///< Of an arc rather than a zigzag.
  float startJitterMax = 0.25f;     ///< Seconds that it may hesitate before a move.
  float speedJitterPct = 0.1f;      ///< Spread of the factor on its speed, which compounds with every enabling.
  float navMeshAngularSpeed = 120;  ///< Degrees a second.
  float manualRotationSpeed = 1;    ///< Seconds that a turn towards the next corner takes.
  bool optimizeAnimations = false;  ///< The animator is written only on a change.

  Ref<BotListManager> botListManager;             ///< Optional. Without it, it meets nobody.
  Ref<EmojiAnimationController> emojiController;  ///< Optional.
  bool disableBotReaction = false;                ///< Overrides that.
  bool enableJumping = false;                     ///< It greets in its jumping pose.
  float botReactionCooldown = 5;                  ///< Seconds from the end of one meeting to the next.
  float minWaitAroundTime = 2;                    ///< Seconds that a meeting lasts.
  float maxWaitAroundTime = 5;
  float followDistanceThreshold = 2;  ///< Metres. With the player this near, a style 1 bot meets nobody.

  Ref<course_modes::SlapHandManager> slapHandManager;  ///< Its hand. Optional unless it slaps.
  float slapReactionProbability = 0.5f;  ///< Of going for the player in range, and of slapping a bot that it meets.
  float repeatSlapProbability = 0.3f;    ///< Of another slap straight after one.
  float slapAttackDistance = 1.5f;       ///< Metres at which it stops and swings.
  std::vector<Ref<Object>> fallPoints;   ///< For `GoDown`.
  float jumpDistance = 0.5f;             ///< Metres that the hop down carries.
  float targetRotationDuration = 0.5f;   ///< Seconds of the turn before it.
  bool isCalmarGame = false;             ///< It roams a glass bridge, and drops through fake tiles.

  Ref<Activator> activator;
  Ref<Object> skinsParent;  ///< Its only children are the skins.
  Ref<Object> Trails;       ///< Optional.

  bool isPerformingSlapAttack = false;  ///< It is going for somebody with its hand. Set and cleared with `isReacting`.
  bool isReacting = false;

  /// Raised before it is killed or put somewhere else. Whatever is moving it has to let go.
  Event<> onTakenOffCourse;

  /// Heads for `target` at once.
  void StartExternalMovement();

  /// Hops down to the height of the nearest fall point.
  void GoDown() { StartRoutine(falls_.HopDown(fallPoints, jumpDistance, targetRotationDuration)); }
  void OnFakePlatformHit();

  void CloseMeshes() { looks_.CloseMeshes(); }
  void UpdateMeshes() { looks_.UpdateMeshes(); }
  void AnimationActivate() { looks_.AnimationActivate(); }

 private:
  friend class BotLooks;
  friend class BotReactions;
  friend class BotSlaps;
  friend class BotWalker;

  void OnCreate() override { looks_.RestoreMeshLocalPose(); }
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void VaryPace();
  void BotUpdate();
  void UpdateDistance();
  /// Greets a bot nearby, or goes for it with its hand; true if it met one.
  bool Meet();
  void Arrive();
  Routine DelayedMoveAfterWait();
  void EndWait();

  /// It sets off again by itself after a wait, a meeting or a death.
  bool MovesOnByItself() const { return useCheckpoints || !disableAutoPointMovement; }
  /// A roaming bot that has been told to leave its points alone.
  bool IgnoresPoints() const { return !useCheckpoints && (disableAutoPointMovement || disablePointMovement); }
  /// Writes `target`, unless that is somebody else's business.
  void ChooseTarget();

  /// Forgets its move, wait and meeting.
  void DropPlans() override;
  /// The same, and it leaves the mesh and any link.
  void LeaveCourse() override;
  void Teleport(Vec3 position) override;
  void RestoreMeshLocalPose() override { looks_.RestoreMeshLocalPose(); }
  void ResetHand() override { slaps_.ResetHand(); }
  void MoveOn() override;
  void Halt() override { walker_.Halt(); }
  /// Halts, and drops the move under way.
  void StandStill() {
    walker_.Cancel();
    walker_.Halt();
  }
  void SetRunAnimation() { walker_.SetRunAnimation(); }
  /// A new skin's animator has been told nothing yet.
  void AnimatorChanged() {
    walker_.ForgetAnimation();
    walker_.UpdateAnimationState();
  }
  void RunToTarget() override { walker_.RunToTarget(); }
  float Hesitation() override;
  void Spawn() override;
  bool PutBack() override;
  void SetOffFromCheckpoint() override;

  BotWalker walker_{*this};
  BotLooks looks_{*this};
  BotReactions reactions_{*this};
  BotSlaps slaps_{*this};

  RoutineHandle delayedMove_;
  float waitTimer_ = 0;
  bool isAtFinish_ = false;
};

}  // namespace tumble::course
