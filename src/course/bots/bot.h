#pragma once

#include <optional>
#include <vector>

#include "course/bots/bot_falls.h"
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

/// What every walking bot is: the course's runners and the workshop's builders alike. It knows the route and its
/// level on it, decides on a cadence, dies and comes back, and minds the watching doll. A builder is a course bot with
/// fewer parts; each kind says how it leaves the course, reappears and sets off again.
/// Its object needs a `NavAgent` and a `CapsuleCollider`, added before it.
class Bot : public Component {
 public:
  Ref<Object> player;
  Ref<Object> StartPos;  ///< On the mesh. A roaming bot starts here, and every bot comes back here after a death.

  bool useCheckpoints = false;  ///< Otherwise it roams.
  Ref<CheckPoints_Manager> checkpointsManager;
  int behaviorStyle = 0;                ///< 0 runs to a random checkpoint ahead; 1 and 2 to the window's last.
  int minValueLevel = 3;                ///< Levels that it may fall behind the player.
  int maxValueLevel = 3;                ///< This many levels ahead, it is put back near the player.
  bool optimizeDistanceChecks = false;  ///< Off, its level is measured along z alone.
  bool disableOnFinish = false;         ///< It waits at the finish, then switches its object off.
  float minFinishWaitTime = 3;          ///< Seconds, 3 to 10.
  float maxFinishWaitTime = 7;

  std::vector<Ref<Object>> Points;  ///< Where it roams; at floor height.
  float distanceThreshold = 0.5f;   ///< Metres within which it has arrived. Nearer points than twice this are no goal.

  float updateInterval = 0.5f;           ///< Seconds between decisions,
  bool optimizeUpdateFrequency = false;  ///< or, with this,
  float optimizedUpdateInterval = 0.5f;  ///< these (0.1 to 1),
  bool useDistanceBasedLOD = false;      ///< doubled with this
  float lodDistanceThreshold = 20;       ///< beyond these metres (10 to 50) from the player.

  Ref<AudioSource> DeathSound;         ///< Optional.
  float fallDuration = 2;              ///< Seconds of a death flight, a topple or a hop down.
  float returnDuration = 2;            ///< Seconds that it stays hidden after a death.
  float fallRadius = 5;                ///< Metres that a death throws it sideways,
  float peakHeight = 5;                ///< and upwards.
  float earlyCheckpointChance = 0.5f;  ///< That `RespawnToCheckpoint` takes one of the first three instead.
  bool InGame = false;                 ///< It minds the watching doll.
  bool IsIdeal = false;                ///< The doll never catches it.
  Ref<Object> MeshBot;                 ///< What a death throws about.

  float stopRadius = 2;           ///< Metres; only drawn.
  bool enableSlapSystem = false;  ///< It may slap the player, or a bot that it meets.
  float slapReactionRadius = 5;   ///< Metres within which the player may be slapped.
  bool enableBotReaction = true;  ///< It stops for a while on meeting another bot.
  float botReactionRadius = 5;    ///< Metres.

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
  bool IsKilled = false;  ///< Until it stands at `StartPos` again.

  void MoveToStartPosition();
  /// After a short wait, puts it back near the player's level, or at `StartPos`, and sends it off. Run it as a
  /// routine of the bot.
  Routine UpdatePositionForBot();
  void UpdateBots() { StartRoutine(UpdatePositionForBot()); }
  void RespawnToCheckpoint(int targetLevel);

  /// Flies off spinning, and comes back at `StartPos`. Test `IsKilled` first: a dead bot dies again.
  void DeathAnim() { StartRoutine(falls_.DieAndReturn()); }
  void DeathAnimWithRebirn() { DeathAnim(); }
  void FallWithrebirn() { DeathAnim(); }
  void KickAll() { DeathBotsForKukla(2); }
  void DeathBotsForKukla(int delay) { StartRoutine(falls_.DieAfter(static_cast<float>(delay))); }
  /// Topples over, and stays dead until it is enabled again.
  void Fall() { StartRoutine(falls_.Topple()); }

  /// The doll looks: it stops, or is caught moving and dies.
  void StopBot();
  void ResumeBot() { StartRoutine(Resume()); }
  /// The same, for a bot that is `InGame`.
  void StopBotforKukla();
  void ResumeBotForKukla();

  /// A designer's aid: adds its stop and reaction radii to `sketch`.
  void DrawRadii(Object& sketch) const;

 protected:
  friend class BotFalls;

  /// Seconds until its next decision.
  float Cadence() const;
  /// Whether its next decision is due; the one after is then scheduled.
  bool DecisionDue();
  /// Seconds since its last decision; none while they count its start delay down.
  std::optional<float> TakeElapsed();
  /// Frozen by the doll's look: nothing may set it going until the doll looks away. It keeps its agent stopped.
  bool HeldByDoll();
  void ReleaseFromDoll() { heldByDoll_ = false; }

  void PlaceOnCheckpoint(int index);

  // What each kind of bot does at the turns of its life.
  /// Forgets its move and its wait.
  virtual void DropPlans() = 0;
  /// Puts it where it starts: near the player's level, or at `StartPos`.
  virtual void Spawn() = 0;
  /// The respawn's placing, after its wait, and its setting off; false if it found nowhere to go.
  virtual bool PutBack() = 0;
  /// Sets off from the checkpoint that it has been put back on.
  virtual void SetOffFromCheckpoint() = 0;
  /// Lets go of whatever it was doing and leaves the mesh, so that its object can be moved freely.
  virtual void LeaveCourse() = 0;
  /// It reappears there in a new skin.
  virtual void Teleport(Vec3 position) = 0;
  virtual void RestoreMeshLocalPose() = 0;
  /// Back from a death or a fall: its hand, if it has one, is away and rested.
  virtual void ResetHand() {}
  /// Sets off again by itself, if it does that.
  virtual void MoveOn() = 0;
  /// Stands still where it is.
  virtual void Halt() = 0;
  /// Straight for the present target, at once.
  virtual void RunToTarget() = 0;
  /// Seconds, drawn afresh, that it hesitates before it obeys the doll's looking away, on top of its doubt.
  virtual float Hesitation() { return 0; }

  BotRoute route_{*this};
  BotFalls falls_{*this};
  bool isFirstUpdate_ = true;  ///< Until its first respawn has ended.
  float nextUpdateTime_ = 0;
  float lastUpdateTime_ = 0;
  float initialMoveDelay_ = 0;  ///< Seconds of decisions from its enabling before it acts on one.

 private:
  Routine Freeze();
  Routine Resume();

  bool heldByDoll_ = false;
};

}  // namespace tumble::course
