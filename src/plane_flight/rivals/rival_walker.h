#pragma once

#include <optional>
#include <vector>

#include "course/bots/bot.h"
#include "course/bots/bot_looks.h"

namespace tumble::plane_flight {

/// A rival's builder, pottering about its plot while its plane grows: from one roaming point to another, or along
/// checkpoints within a window of levels around the player's. It is the course runner made plain: it walks straight
/// to each target, turns to face its plane while it stands, dies and comes back, and does nothing else.
/// Its object needs a `NavAgent` and a `CapsuleCollider`, added before it. It does nothing until `SetPlayer`.
class BotConntrollerMovingToPointsBP : public course::Bot {
 public:
  bool DontTranspotInStart = false;  ///< Enabling it leaves it where it stands.
  std::vector<Ref<Object>> meshes;   ///< The skins, one shown at a time. Each carries its animator.
  Ref<Object> RotateTarget;          ///< What it faces while it stands; without it, its target.

  bool isActive = false;  ///< It has been placed and sent off at least once.

  /// The spawner's only call: the walker waits for it.
  void SetPlayer(Ref<Object> t) { player = t; }

  void AnimationActivate();
  void CloseMeshes() { course::HideAll(meshes); }
  /// Shows a random skin.
  void UpdateMeshes();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void Tick();
  void UpdateDistance();
  void Arrive();
  bool SetRandomTarget();
  bool RegainMesh();
  void SetForward(float value);
  void UpdateAnimationState();
  Ref<Object> FacingTarget() const { return RotateTarget ? RotateTarget : target; }
  void FaceNow(const Object& towards);
  void StartMove() { StartRoutine(Move()); }
  void StartFacingTurn(Ref<Object> towards);

  void DropPlans() override;
  void Spawn() override;
  bool PutBack() override;
  void SetOffFromCheckpoint() override;
  void LeaveCourse() override;
  void Teleport(Vec3 position) override;
  void RestoreMeshLocalPose() override;
  void MoveOn() override;
  void Halt() override;
  void RunToTarget() override;

  Routine Move();
  Routine PathTurn();
  Routine FacingTurn(Ref<Object> towards);
  Routine DelayedMove();

  RoutineHandle pathTurn_;
  RoutineHandle facingTurn_;
  std::optional<Vec3> meshHome_;  ///< Where `MeshBot` stands in the walker, as it was built.
  float waitTimer_ = 0;
  bool isAtFinish_ = false;
  bool justStartedMoving_ = false;
};

}  // namespace tumble::plane_flight
