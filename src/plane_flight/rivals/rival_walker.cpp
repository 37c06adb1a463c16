/*
 * Walks a rival's figure between targets, either about its plot or along the course's checkpoints.
 * `OnFrame` lets `Tick` decide at intervals; `Tick` counts down waits, checks for arrival and
 * starts moves, while routines carry out the walk, the pause and the turns over several frames.
 * They share the flags for waiting and moving, so a routine looks at them again after a pause. The
 * agent's own turning is switched off while a routine or an arrival sets the heading. Each placing
 * closes the skins and shows one again afterwards.
 */
#include "plane_flight/rivals/rival_walker.h"

#include "course/checkpoints.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"

namespace tumble::plane_flight {
namespace {

constexpr float kStartDelay = 3;        // Seconds from its enabling to its first decision.
constexpr float kRunning = 5;           // The animator's "forward".
constexpr float kRescueReach = 10;      // Metres within which a stranded walker finds the mesh.
constexpr float kPathPatience = 2;      // Seconds that a move waits for its path.
constexpr float kPathTurnTime = 0.25f;  // Seconds.
constexpr float kFacingTurnTime = 0.2f;
constexpr float kFallbackTurnSpeed = 720;  // Degrees a second, for an agent that has none.

}  // namespace

void BotConntrollerMovingToPointsBP::OnEnable() {
  lastUpdateTime_ = nextUpdateTime_ = Time::Now();
  agent = object().Get<NavAgent>();
  CapsuleCollider = object().Get<tumble::CapsuleCollider>();
  if (agent) agent->turnsItself = true;
  // Recorded only the first time, so a later enabling with the figure out of place does not
  // overwrite its home.
  if (MeshBot && !meshHome_) meshHome_ = MeshBot->transform().localPosition();

  // Switched off in the middle of anything, it starts over.
  isWaiting = isAtFinish_ = isMovingToTarget = justStartedMoving_ = isRespawning = IsKilled = isActive = false;
  isFirstUpdate_ = true;
  ReleaseFromDoll();
  route_.ForgetLevel();
  pathTurn_.Stop();
  facingTurn_.Stop();

  if (!DontTranspotInStart) MoveToStartPosition();
  IsKilled = false;
  initialMoveDelay_ = kStartDelay;
  AnimationActivate();
}

void BotConntrollerMovingToPointsBP::OnStart() {
  Require(agent && CapsuleCollider, "its agent and capsule");
  Require(MeshBot, "MeshBot");
  if (useCheckpoints) Require(checkpointsManager, "checkpointsManager");
}

// Deciding, a few times a second.

void BotConntrollerMovingToPointsBP::OnFrame() {
  // No decision falls while a doll holds the walker, nor while it is killed or respawning.
  if (!player || !agent || HeldByDoll()) return;
  if (!IsKilled && !isRespawning && DecisionDue()) Tick();
}

// Waits shrink by the time since the last decision, not by the frame's, because this does not run
// every frame.
void BotConntrollerMovingToPointsBP::Tick() {
  const std::optional<float> since = TakeElapsed();
  if (!since) return;
  const float elapsed = *since;

  if (route_.RunsCheckpoints()) {
    if (agent->enabled()) agent->turnsItself = true;
    // Being outside the window comes before targets and waits: `UpdateBots` takes over and the
    // rest of this decision is dropped.
    if (route_.IsOutsideWindow() && !isRespawning) return UpdateBots();
    if (!target) {
      if (SetRandomTarget()) return StartMove();
      return SetForward(0);
    }
  }

  UpdateDistance();
  if (isWaiting) {
    waitTimer_ -= elapsed;
    if (waitTimer_ > 0) return;
    // After the finish wait the whole object goes inactive instead of walking on; `OnEnable`
    // resets it if it is switched on again.
    if (isAtFinish_ && disableOnFinish) {
      object().SetActive(false);
      isActive = false;
      return;
    }
    isWaiting = isAtFinish_ = false;
    SetRandomTarget();
    return StartMove();
  }

  // From here only checkpoint runners go on: they replace a lost target or path and resume a move
  // that has stopped.
  if (!route_.RunsCheckpoints() || IsKilled || isRespawning) return;
  if ((!target || !agent->HasPath()) && !SetRandomTarget()) return SetForward(0);
  if (!isMovingToTarget) {
    agent->SetStopped(false);
    StartMove();
  }
}

void BotConntrollerMovingToPointsBP::UpdateDistance() {
  // Off the mesh, or without a target, no distance can be judged, so it tries a fresh target and
  // move, unless it is waiting.
  if (!target || !agent->enabled() || !agent->IsOnMesh()) {
    if (!isWaiting && SetRandomTarget()) {
      StartMove();
      SetForward(kRunning);
    }
    return;
  }

  UpdateAnimationState();
  if (!isMovingToTarget || !agent->HasPath() || agent->stopped() || isWaiting) {
    SetForward(0);
    StartFacingTurn(FacingTarget());
  } else {
    SetForward(kRunning);
  }

  // Either measure suffices: the straight distance works without a path, the remaining distance
  // along the path needs one.
  const bool near = Distance(transform().position(), target->transform().position()) <= distanceThreshold ||
                    (agent->HasPath() && agent->RemainingDistance() <= distanceThreshold);
  // The first check after a start is skipped, so a walker still standing near its last target does
  // not arrive at once. The flag is cleared just below for the next decision.
  if (near && !isWaiting && !justStartedMoving_) Arrive();
  justStartedMoving_ = false;
}

void BotConntrollerMovingToPointsBP::Arrive() {
  isMovingToTarget = false;
  agent->SetStopped(true);
  agent->ClearPath();
  SetForward(0);
  // The agent's turning goes off before `FaceNow`, so that the two do not compete for the
  // rotation.
  agent->turnsItself = false;
  if (const Ref<Object> facing = FacingTarget()) FaceNow(*facing);

  if (route_.RunsCheckpoints()) {
    const int level = route_.GetBotLevelWithCache();
    if (route_.IsOutsideWindow()) {
      if (!isRespawning) UpdateBots();
      return;
    }
    isWaiting = true;
    if (level == checkpointsManager->MaxLevelIndex && disableOnFinish) {
      // At the last level no `DelayedMove` is started and no new target drawn; the countdown in
      // `Tick` ends this wait and switches the object off.
      waitTimer_ = Random::Range(minFinishWaitTime, maxFinishWaitTime);
      isAtFinish_ = true;
      return;
    }
    waitTimer_ = Random::Range(1, 2);
  } else if (!useCheckpoints) {
    isWaiting = true;
    waitTimer_ = Random::Range(5, 15);
    StartFacingTurn(FacingTarget());
  } else {
    // Checkpoints are wanted but the route is not running them, so the walker stays stopped
    // without a wait or a new target.
    return;
  }
  SetRandomTarget();
  StartRoutine(DelayedMove());
}

Routine BotConntrollerMovingToPointsBP::DelayedMove() {
  StartFacingTurn(FacingTarget());
  // `Tick` counts the same wait down, and whichever finishes first clears `isWaiting`. The check
  // after the pause keeps this routine from starting a second move, or one for a walker killed
  // meanwhile.
  co_await Seconds(waitTimer_);
  if (isWaiting && !IsKilled && !isRespawning) {
    isWaiting = isAtFinish_ = false;
    StartMove();
  }
}

bool BotConntrollerMovingToPointsBP::SetRandomTarget() {
  route_.SetRandomTarget();
  // A runner counts as under way even when it found nowhere to go.
  if (useCheckpoints || target) isMovingToTarget = true;
  return static_cast<bool>(target);
}

// Walking and turning.

Routine BotConntrollerMovingToPointsBP::Move() {
  SetRandomTarget();
  if (MeshBot) MeshBot->SetActive(true);
  if (!agent || !agent->enabled()) co_return;
  // Off the mesh the skins are closed while the walker is shifted to the nearest point within
  // reach, and the move starts anew. If there is none, the routine ends and a later decision tries
  // again.
  if (!agent->IsOnMesh()) {
    CloseMeshes();
    if (RegainMesh()) StartMove();
    UpdateMeshes();
    co_return;
  }
  if (!target) co_return;

  agent->SetStopped(false);
  // The old path goes first, or the loop below would take it for the new one and stop waiting.
  agent->ClearPath();
  agent->WalkTo(target->transform().position());
  agent->turnsItself = true;
  SetForward(kRunning);
  justStartedMoving_ = isMovingToTarget = true;

  // Ends after 2 seconds even without a path; `PathTurn` then merely gives the turning back to the
  // agent.
  for (float waited = 0; waited < kPathPatience && agent->IsOnMesh() && !agent->HasPath(); waited += Time::Delta()) {
    co_await NextFrame();
  }
  if (!pathTurn_.IsRunning()) {
    pathTurn_ = StartRoutine(PathTurn());
    co_await pathTurn_;
  }
}

bool BotConntrollerMovingToPointsBP::RegainMesh() {
  const auto nearest = Navigation::NearestPoint(transform().position(), kRescueReach);
  if (!nearest) return false;
  transform().SetPosition(*nearest);
  return agent->PlaceAt(*nearest);
}

Routine BotConntrollerMovingToPointsBP::PathTurn() {
  // A heading needs a second corner, since the first is where the path begins.
  if (!agent->enabled() || !agent->HasPath() || agent->path().corners.size() < 2) {
    agent->turnsItself = true;
    co_return;
  }
  // The earlier setting is put back on the later exits, so this turn leaves the agent as it found
  // it.
  const bool turnedItself = agent->turnsItself;
  agent->turnsItself = false;
  const Vec3 heading = Flat(agent->path().corners[1].position - transform().position());
  if (Length(heading) < 0.001f) {
    agent->turnsItself = turnedItself;
    co_return;
  }

  const Quat facing = LookRotation(heading);
  for (float elapsed = 0; elapsed < kPathTurnTime;) {
    elapsed += Time::Delta();
    // Each frame covers a growing share of the angle still left, and the exact heading is set
    // after the loop.
    transform().SetRotation(Slerp(transform().rotation(), facing, elapsed / kPathTurnTime));
    co_await NextFrame();
  }
  transform().SetRotation(facing);
  agent->turnsItself = turnedItself;
}

void BotConntrollerMovingToPointsBP::StartFacingTurn(Ref<Object> towards) {
  // A request made while a turn is running is dropped, not queued, so the first turn keeps its
  // heading.
  if (!facingTurn_.IsRunning()) facingTurn_ = StartRoutine(FacingTurn(towards));
}

Routine BotConntrollerMovingToPointsBP::FacingTurn(Ref<Object> towards) {
  if (!towards) co_return;
  const bool turnedItself = agent ? agent->turnsItself : true;
  if (agent) agent->turnsItself = false;
  Vec3 heading = Flat(towards->transform().position() - transform().position());
  // Standing on the very spot, it takes the spot's own heading.
  if (Length(heading) < 0.001f) heading = Flat(towards->transform().forward());
  if (Length(heading) >= 0.001f) {
    const Quat facing = LookRotation(heading);
    // At 720 degrees a second, 0.2 seconds cover about 144 degrees; what is left of a wider turn
    // is made in one step after the loop.
    const float speed = agent && agent->turnSpeed > 0 ? agent->turnSpeed : kFallbackTurnSpeed;
    for (float elapsed = 0; elapsed < kFacingTurnTime;) {
      elapsed += Time::Delta();
      transform().SetRotation(RotateTowards(transform().rotation(), facing, speed * Time::Delta()));
      co_await NextFrame();
    }
    transform().SetRotation(facing);
  }
  if (agent) agent->turnsItself = turnedItself;
}

// The same choice of heading as `FacingTurn`, applied within the frame for an arrival.
void BotConntrollerMovingToPointsBP::FaceNow(const Object& towards) {
  Vec3 heading = Flat(towards.transform().position() - transform().position());
  if (Length(heading) < 0.001f) heading = Flat(towards.transform().forward());
  if (Length(heading) >= 0.001f) transform().SetRotation(LookRotation(heading));
}

// Placing.

void BotConntrollerMovingToPointsBP::DropPlans() {
  isMovingToTarget = justStartedMoving_ = isWaiting = isAtFinish_ = false;
  // The flags are cleared in any case, but a disabled agent gets no orders.
  if (agent->enabled()) {
    agent->SetStopped(true);
    agent->ClearPath();
  }
}

void BotConntrollerMovingToPointsBP::Spawn() {
  // The agent is off while the transform is moved and comes back on only at the new place.
  agent->SetEnabled(false);
  CloseMeshes();
  if (route_.RunsCheckpoints()) {
    PlaceOnCheckpoint(route_.DrawSpawnCheckpoint());
  } else if (StartPos) {
    transform().SetPosition(StartPos->transform().position());
  }
  agent->SetEnabled(true);
  UpdateMeshes();
  SetForward(0);
}

// False comes only from a plot walker that finds no target, and `isActive` is then left unset. A
// runner without a target stands still but still counts as put back.
bool BotConntrollerMovingToPointsBP::PutBack() {
  if (route_.RunsCheckpoints()) {
    PlaceOnCheckpoint(route_.DrawSpawnCheckpoint());
    if (!agent->IsOnMesh()) RegainMesh();
    if (CapsuleCollider) CapsuleCollider->SetEnabled(true);
    // The route is measured again from the new place before a target is drawn.
    route_.Remeasure();
    if (SetRandomTarget()) {
      StartMove();
      SetForward(kRunning);
    } else {
      SetForward(0);
    }
  } else {
    if (StartPos) Teleport(StartPos->transform().position());
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    if (!SetRandomTarget()) return false;
    StartMove();
  }
  isActive = true;
  return true;
}

void BotConntrollerMovingToPointsBP::SetOffFromCheckpoint() {
  // Keeps the next arrival check from firing while it still stands on the checkpoint.
  justStartedMoving_ = true;
  SetForward(kRunning);
  StartMove();
  isActive = true;
}

// Skins and legs.

void BotConntrollerMovingToPointsBP::UpdateMeshes() {
  const Ref<Object> chosen = course::ShowOneOf(meshes);
  // Without a list of skins the present animator is kept; with one, it follows the skin now shown,
  // or becomes empty.
  if (meshes.empty()) return;
  animator = chosen ? chosen->GetBelow<Animator>() : nullptr;
  UpdateAnimationState();
}

void BotConntrollerMovingToPointsBP::AnimationActivate() {
  for (const Ref<Object>& skin : meshes) {
    // Takes the animator of a skin that is already showing, without choosing another; of several
    // active ones the last counts.
    if (skin && skin->IsActive()) animator = skin->GetBelow<Animator>();
  }
  UpdateAnimationState();
}

void BotConntrollerMovingToPointsBP::UpdateAnimationState() {
  const bool walks = agent && agent->enabled() && !agent->stopped() && agent->HasPath() && !IsKilled;
  SetForward(walks ? kRunning : 0);
}

void BotConntrollerMovingToPointsBP::SetForward(float value) {
  if (animator) animator->SetFloat("forward", value);
}

// The turns of its life, as the course bot's falls and doll game ask for them.

void BotConntrollerMovingToPointsBP::LeaveCourse() {
  if (agent) agent->SetEnabled(false);
  SetForward(0);
}

void BotConntrollerMovingToPointsBP::Teleport(Vec3 position) {
  CloseMeshes();
  agent->SetEnabled(false);
  transform().SetPosition(position);
  agent->SetEnabled(true);
  UpdateMeshes();
}

void BotConntrollerMovingToPointsBP::RestoreMeshLocalPose() {
  if (!MeshBot) return;
  // Without a recorded home only the rotation is reset.
  if (meshHome_) MeshBot->transform().SetLocalPosition(*meshHome_);
  MeshBot->transform().SetLocalRotation({});
}

void BotConntrollerMovingToPointsBP::MoveOn() {
  SetRandomTarget();
  StartMove();
  SetForward(kRunning);
}

void BotConntrollerMovingToPointsBP::Halt() {
  agent->SetStopped(true);
  SetForward(0);
}

// Resumes toward the present target without drawing a new one, unlike `MoveOn`, so a target must
// already be set.
void BotConntrollerMovingToPointsBP::RunToTarget() {
  agent->SetStopped(false);
  agent->WalkTo(target->transform().position());
  SetForward(kRunning);
}

}  // namespace tumble::plane_flight
