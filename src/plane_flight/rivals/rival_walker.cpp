#include "plane_flight/rivals/rival_walker.h"

#include "course/bots/sketch.h"
#include "course/checkpoints.h"
#include "course/tumbling.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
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
  lastTickTime_ = nextTickTime_ = Time::Now();
  agent = object().Get<NavAgent>();
  CapsuleCollider = object().Get<tumble::CapsuleCollider>();
  if (agent) agent->turnsItself = true;

  // Switched off in the middle of anything, it starts over.
  isWaiting = isAtFinish_ = isMovingToTarget = justStartedMoving_ = isRespawning = IsKilled = isActive = false;
  isFirstUpdate_ = true;
  level_.Forget();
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

bool BotConntrollerMovingToPointsBP::RunsCheckpoints() const {
  return useCheckpoints && checkpointsManager && !checkpointsManager->CheckPoints.empty();
}

int BotConntrollerMovingToPointsBP::BotLevel() {
  currentBotLevelDebug = level_.Get([this] {
    if (!RunsCheckpoints()) return 0;
    return checkpointsManager->NearestTo(transform().position(), optimizeDistanceChecks ? Vec3(1) : kForward);
  });
  return currentBotLevelDebug;
}

Object& BotConntrollerMovingToPointsBP::Checkpoint(int index) const {
  return checkpointsManager->CheckPoints.at(index)->object();
}

// Deciding, a few times a second.

void BotConntrollerMovingToPointsBP::OnFrame() {
  if (!player || !agent) return;
  if (Time::Now() < nextTickTime_ || IsKilled || isRespawning) return;
  nextTickTime_ = Time::Now() + Cadence();
  Tick();
}

float BotConntrollerMovingToPointsBP::Cadence() const {
  if (!optimizeUpdateFrequency) return updateInterval;
  const bool far =
      useDistanceBasedLOD && Distance(transform().position(), player->transform().position()) > lodDistanceThreshold;
  return far ? 2 * optimizedUpdateInterval : optimizedUpdateInterval;
}

void BotConntrollerMovingToPointsBP::Tick() {
  const float elapsed = Time::Now() - std::exchange(lastTickTime_, Time::Now());
  if (initialMoveDelay_ > 0) {
    initialMoveDelay_ -= elapsed;
    return;
  }

  if (RunsCheckpoints()) {
    if (agent->enabled()) agent->turnsItself = true;
    if (course::IsOutsideWindow(BotLevel(), checkpointsManager->level, Window()) && !isRespawning) return UpdateBots();
    if (!target) {
      if (SetRandomTarget()) return StartMove();
      return SetForward(0);
    }
  }

  UpdateDistance();
  if (isWaiting) {
    waitTimer_ -= elapsed;
    if (waitTimer_ > 0) return;
    if (isAtFinish_ && disableOnFinish) {
      object().SetActive(false);
      isActive = false;
      return;
    }
    isWaiting = isAtFinish_ = false;
    SetRandomTarget();
    return StartMove();
  }

  if (!RunsCheckpoints() || IsKilled || isRespawning) return;
  if ((!target || !agent->HasPath()) && !SetRandomTarget()) return SetForward(0);
  if (!isMovingToTarget) {
    agent->SetStopped(false);
    StartMove();
  }
}

void BotConntrollerMovingToPointsBP::UpdateDistance() {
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

  const bool near = Distance(transform().position(), target->transform().position()) <= distanceThreshold ||
                    (agent->HasPath() && agent->RemainingDistance() <= distanceThreshold);
  if (near && !isWaiting && !justStartedMoving_) Arrive();
  justStartedMoving_ = false;
}

void BotConntrollerMovingToPointsBP::Arrive() {
  isMovingToTarget = false;
  agent->SetStopped(true);
  agent->ClearPath();
  SetForward(0);
  agent->turnsItself = false;
  if (const Ref<Object> facing = FacingTarget()) FaceNow(*facing);

  if (RunsCheckpoints()) {
    const int level = BotLevel();
    if (course::IsOutsideWindow(level, checkpointsManager->level, Window())) {
      if (!isRespawning) UpdateBots();
      return;
    }
    isWaiting = true;
    if (level == checkpointsManager->MaxLevelIndex && disableOnFinish) {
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
    return;
  }
  SetRandomTarget();
  StartRoutine(DelayedMove());
}

Routine BotConntrollerMovingToPointsBP::DelayedMove() {
  StartFacingTurn(FacingTarget());
  co_await Seconds(waitTimer_);
  if (isWaiting && !IsKilled && !isRespawning) {
    isWaiting = isAtFinish_ = false;
    StartMove();
  }
}

bool BotConntrollerMovingToPointsBP::SetRandomTarget() {
  if (!useCheckpoints) {
    target = course::DrawRoamingPoint(Points, transform().position(), distanceThreshold);
    if (target) isMovingToTarget = true;
    return static_cast<bool>(target);
  }
  if (RunsCheckpoints()) {
    // Only style 0 minds where the walker is.
    const int botLevel = behaviorStyle == 0 ? BotLevel() : 0;
    const int next = course::DrawCheckpointTarget(*checkpointsManager, botLevel, behaviorStyle, Window());
    if (next >= 0) target = Checkpoint(next);
  }
  isMovingToTarget = true;
  return static_cast<bool>(target);
}

// Walking and turning.

Routine BotConntrollerMovingToPointsBP::Move() {
  SetRandomTarget();
  if (MeshBot) MeshBot->SetActive(true);
  if (!agent || !agent->enabled()) co_return;
  if (!agent->IsOnMesh()) {
    CloseMeshes();
    if (RegainMesh()) StartMove();
    UpdateMeshes();
    co_return;
  }
  if (!target) co_return;

  agent->SetStopped(false);
  agent->ClearPath();
  agent->WalkTo(target->transform().position());
  agent->turnsItself = true;
  SetForward(kRunning);
  justStartedMoving_ = isMovingToTarget = true;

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
  if (!agent->enabled() || !agent->HasPath() || agent->path().corners.size() < 2) {
    agent->turnsItself = true;
    co_return;
  }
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
    transform().SetRotation(Slerp(transform().rotation(), facing, elapsed / kPathTurnTime));
    co_await NextFrame();
  }
  transform().SetRotation(facing);
  agent->turnsItself = turnedItself;
}

void BotConntrollerMovingToPointsBP::StartFacingTurn(Ref<Object> towards) {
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

void BotConntrollerMovingToPointsBP::FaceNow(const Object& towards) {
  Vec3 heading = Flat(towards.transform().position() - transform().position());
  if (Length(heading) < 0.001f) heading = Flat(towards.transform().forward());
  if (Length(heading) >= 0.001f) transform().SetRotation(LookRotation(heading));
}

// Placing.

void BotConntrollerMovingToPointsBP::MoveToStartPosition() {
  if (!agent) return;
  agent->SetEnabled(false);
  CloseMeshes();
  if (RunsCheckpoints()) {
    SpawnAtCheckpoint();
  } else if (StartPos) {
    transform().SetPosition(StartPos->transform().position());
  }
  agent->SetEnabled(true);
  UpdateMeshes();
  SetForward(0);
  UpdateBots();
}

Routine BotConntrollerMovingToPointsBP::UpdatePositionForBot() {
  if (isRespawning && !isFirstUpdate_) co_return;
  if (!agent) co_return;
  isMovingToTarget = justStartedMoving_ = isWaiting = isAtFinish_ = false;
  isRespawning = true;
  if (agent->enabled()) {
    agent->SetStopped(true);
    agent->ClearPath();
  }
  co_await Seconds(Random::Range(0.2f, 1));
  // A death meanwhile brings it back by itself.
  if (IsKilled) {
    isRespawning = false;
    co_return;
  }

  if (RunsCheckpoints()) {
    agent->SetEnabled(false);
    SpawnAtCheckpoint();
    agent->SetEnabled(true);
    if (!agent->IsOnMesh()) RegainMesh();
    if (CapsuleCollider) CapsuleCollider->SetEnabled(true);
    level_.Set(checkpointsManager->NearestTo(transform().position(), optimizeDistanceChecks ? Vec3(1) : kForward));
    if (SetRandomTarget()) {
      StartMove();
      SetForward(kRunning);
    } else {
      SetForward(0);
    }
  } else {
    if (StartPos) {
      CloseMeshes();
      transform().SetPosition(StartPos->transform().position());
      UpdateMeshes();
    }
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    if (!SetRandomTarget()) {
      isRespawning = false;
      co_return;
    }
    StartMove();
  }
  isRespawning = isFirstUpdate_ = false;
  isActive = true;
}

void BotConntrollerMovingToPointsBP::SpawnAtCheckpoint() {
  const int index = course::DrawSpawnCheckpoint(*checkpointsManager, Window());
  CloseMeshes();
  transform().SetPosition(Checkpoint(index).transform().position());
  level_.Set(currentBotLevelDebug = index);
  UpdateMeshes();
}

void BotConntrollerMovingToPointsBP::RespawnToCheckpoint(int targetLevel) {
  if (!agent || !checkpointsManager || checkpointsManager->CheckPoints.empty()) return;
  const int count = static_cast<int>(checkpointsManager->CheckPoints.size());
  const int index = course::DrawRespawnCheckpoint(count, targetLevel, earlyCheckpointChance);
  if (agent->enabled()) {
    agent->SetStopped(true);
    agent->ClearPath();
  }
  isWaiting = isAtFinish_ = isMovingToTarget = false;
  justStartedMoving_ = true;

  CloseMeshes();
  agent->SetEnabled(false);
  transform().SetPosition(Checkpoint(index).transform().position());
  agent->SetEnabled(true);
  UpdateMeshes();
  target = Checkpoint(index);
  level_.Set(currentBotLevelDebug = index);
  SetForward(kRunning);
  // A move needs an active object to run on.
  object().SetActive(true);
  StartMove();
  isActive = true;
}

// Skins and legs.

void BotConntrollerMovingToPointsBP::CloseMeshes() {
  for (const Ref<Object>& skin : meshes) {
    if (skin) skin->SetActive(false);
  }
}

void BotConntrollerMovingToPointsBP::UpdateMeshes() {
  if (meshes.empty()) return;
  const Ref<Object> chosen = Random::Pick(meshes);
  for (const Ref<Object>& skin : meshes) {
    if (skin) skin->SetActive(skin == chosen);
  }
  animator = chosen ? chosen->GetBelow<Animator>() : nullptr;
  UpdateAnimationState();
}

void BotConntrollerMovingToPointsBP::AnimationActivate() {
  for (const Ref<Object>& skin : meshes) {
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

// The doll game, kicks and deaths.

void BotConntrollerMovingToPointsBP::StopBotforKukla() {
  if (InGame) StopBot();
}

void BotConntrollerMovingToPointsBP::ResumeBotForKukla() {
  if (InGame) ResumeBot();
}

void BotConntrollerMovingToPointsBP::StopBot() {
  const bool inTime = Random::Int(0, 10) < 6;
  if (inTime || IsIdeal) {
    StartRoutine(Freeze());
  } else {
    DeathBotsForKukla(2);
  }
}

Routine BotConntrollerMovingToPointsBP::Freeze() {
  co_await NextFrame();
  if (agent && agent->enabled()) {
    agent->SetStopped(true);
    SetForward(0);
  }
}

Routine BotConntrollerMovingToPointsBP::Resume() {
  if (IsKilled) co_return;
  co_await Seconds(Random::Value() < 0.5f ? 0 : Random::Range(1, 4));
  if (agent && agent->enabled() && target) {
    agent->SetStopped(false);
    agent->WalkTo(target->transform().position());
    SetForward(kRunning);
  }
}

void BotConntrollerMovingToPointsBP::Die(bool stopAgent) {
  if (stopAgent && agent) agent->SetEnabled(false);
  IsKilled = true;
  StartRoutine(DieAndReturn());
}

void BotConntrollerMovingToPointsBP::DeathAnim() { Die(true); }

void BotConntrollerMovingToPointsBP::DeathAnimWithRebirn() {
  SetForward(0);
  Die(true);
}

void BotConntrollerMovingToPointsBP::FallWithrebirn() { Die(false); }

Routine BotConntrollerMovingToPointsBP::DieAfter(float seconds, bool kicked) {
  co_await Seconds(seconds);
  if (kicked) {
    DeathAnimWithRebirn();
  } else {
    DeathAnim();
  }
}

Routine BotConntrollerMovingToPointsBP::DieAndReturn() {
  if (!MeshBot || !agent) co_return;
  const Vec3 meshPosition = MeshBot->transform().localPosition();
  if (CapsuleCollider) CapsuleCollider->SetEnabled(false);
  if (animator) animator->SetEnabled(false);
  agent->SetEnabled(false);
  SetForward(0);
  if (DeathSound) DeathSound->Play();
  co_await course::FlyAndLand(MeshBot, {.seconds = fallDuration, .distance = fallRadius, .height = peakHeight});
  co_await NextFrame();

  MeshBot->SetActive(false);
  MeshBot->transform().SetLocalPosition(meshPosition);
  if (CapsuleCollider) CapsuleCollider->SetEnabled(true);
  if (animator) animator->SetEnabled(true);
  co_await course::TurnTo(object(), Quat(), returnDuration);

  CloseMeshes();
  transform().SetRotation({});
  agent->SetEnabled(false);
  transform().SetPosition(StartPos ? StartPos->transform().position() : Vec3());
  agent->SetEnabled(true);
  MeshBot->transform().SetLocalRotation({});
  UpdateMeshes();
  if (CapsuleCollider) CapsuleCollider->SetEnabled(true);
  IsKilled = false;
  SetRandomTarget();
  StartMove();
  SetForward(kRunning);
}

Routine BotConntrollerMovingToPointsBP::Topple() {
  IsKilled = true;
  if (agent) agent->SetEnabled(false);
  co_await course::TurnTo(object(), transform().rotation() * Euler(90, 0, 0), fallDuration);
  if (MeshBot) MeshBot->SetActive(false);
  // Its next life must not begin face down.
  transform().SetRotation({});
}

void BotConntrollerMovingToPointsBP::DrawRadii(Object& sketch) const {
  const Vec3 here = transform().position();
  if (behaviorStyle == 0 && target)
    course::SketchSphere(sketch, target->transform().position(), stopRadius, {1, 0.92f, 0.016f});
  if (enableSlapSystem) course::SketchSphere(sketch, here, slapReactionRadius, {1, 0, 0});
  if (enableBotReaction) course::SketchSphere(sketch, here, botReactionRadius, {0, 0, 1});
}

}  // namespace tumble::plane_flight
