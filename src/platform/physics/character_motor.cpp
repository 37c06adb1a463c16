/*
 * Moves a capsule character one physics step at a time. Tick first settles the capsule on its
 * ground: it carries it along, pushes it out of what it overlaps and probes for new ground. Then
 * the controller picks rotation and velocity, and Travel slides the capsule by that velocity. The
 * transform is written between these stages, so the controller's callbacks read the settled pose
 * and may change it. The remembered pose of the ground links steps and frames: each carry is
 * measured from it and renews it.
 */
#include "platform/physics/character_motor.h"

#include "platform/physics/body.h"
#include "platform/physics/bullet/capsule_mover.h"
#include "platform/physics/step_smoothing.h"
#include "platform/scene/scene.h"

namespace tumble {

Vec3 CharacterMotor::position() const { return smoothing_ ? smoothing_->position() : transform().position(); }

Quat CharacterMotor::rotation() const { return smoothing_ ? smoothing_->rotation() : transform().rotation(); }

void CharacterMotor::SetPose(Vec3 position, Quat rotation) {
  // Only a change of place forgets the ground, so turning on the spot leaves a character standing.
  if (position != this->position()) ground_ = {};
  if (smoothing_) {
    smoothing_->Teleport(position, rotation);
  } else {
    transform().SetPose(position, rotation);
  }
  if (capsule_) ProxyOf(*capsule_).travelled.reset();
}

void CharacterMotor::SetCapsule(float radius, float height, float offset) {
  capsule().SetSize(radius, height);
  // The offset runs from the feet to the middle: height 2 with offset 1 puts the lower end at 1 -
  // 2 / 2 = 0.
  capsule().SetCenter(kUp * offset);
}

// Adds the collider on first use, whichever of OnCreate, SetCapsule or a query asks first.
CapsuleCollider& CharacterMotor::capsule() const {
  if (!capsule_) {
    capsule_ = object().Add<CapsuleCollider>(0.5f, 2.0f, kUp);
    ProxyOf(*capsule_).hasMotor = true;
  }
  return *capsule_;
}

std::vector<Ref<Collider>> CharacterMotor::Overlaps(Vec3 position, Quat rotation, const Filter& filter) const {
  const auto shape = Shape::Capsule(capsule().radius(), capsule().height());
  return Space::Get().Overlaps({shape->bullet.get(), ToBullet(position + rotation * capsule().center(), rotation)},
                               [&](const Collider& other) { return &other != &capsule() && Passes(filter, other); });
}

// The inner product is the sideways axis, so the result climbs or descends without veering. With
// up (0, 1, 0), heading (0, 0, 1) on a normal of (0, 0.8, -0.6) becomes (0, 0.6, 0.8). The length
// of the direction is lost, so callers scale the result.
Vec3 CharacterMotor::TangentTo(Vec3 direction, Vec3 surfaceNormal) const {
  return Normalized(Cross(surfaceNormal, Cross(direction, up())));
}

void CharacterMotor::OnCreate() {
  capsule();
  smoothing_ = object().GetOrAdd<StepSmoothing>();
  smoothing_->SetEnabled(enabled());
}

void CharacterMotor::OnEnable() {
  // Ground from before it was switched off may have moved since, and must not carry it now.
  ground_ = {};
  smoothing_->SetEnabled(true);
  Physics::Get().motors_.Add(*this);
}

void CharacterMotor::OnDisable() {
  if (smoothing_) smoothing_->SetEnabled(false);
  Physics::Get().motors_.Remove(*this);
}

void CharacterMotor::Tick() {
  constexpr float kSeconds = Time::kPhysicsStep;
  // Looked up again each step while empty, so a controller added later is still found.
  if (!controller) controller = object().Get<MotorController>();
  if (controller) controller->BeforeCharacterUpdate(kSeconds);

  CapsuleMover mover(*this, [this](const Collider& other) {
    return Passes({collidableLayers}, other) && !other.object().IsWithin(object()) &&
           !Space::Get().AreIgnored(capsule(), other) &&
           (!controller || controller->IsColliderValidForCollisions(other));
  });
  // Taken before the carry, so the recorded travel includes the ride on moving ground.
  const Vec3 start = mover.position;
  Settle(mover);
  transform().SetPose(mover.position, mover.rotation);

  if (controller) {
    controller->PostGroundingUpdate(kSeconds);
    Quat wanted = rotation();
    controller->UpdateRotation(wanted, kSeconds);
    transform().SetRotation(wanted);
    controller->UpdateVelocity(baseVelocity, kSeconds);
  }
  // One such value would spread into the position and stay there.
  if (!IsFinite(baseVelocity)) {
    Log::Fault(*this, "dropped a velocity that is not finite");
    baseVelocity = {};
  }
  // The controller may have teleported it.
  const bool teleported = Distance(position(), mover.position) > 0.001f;
  mover.position = position();
  mover.rotation = rotation();
  Travel(mover);
  transform().SetPosition(mover.position);
  if (!teleported) ProxyOf(capsule()).travelled = mover.position - start;
  if (controller) controller->AfterCharacterUpdate(kSeconds);
}

void CharacterMotor::Settle(CapsuleMover& mover) {
  auto [carry, turn] = TakeCarry(mover.position);
  mover.rotation = glm::normalize(turn * mover.rotation);
  if (solvesCollisions) {
    // The ground has moved already, so only something else can be in the way.
    mover.Slide(carry, 1, true, {}, ground_.collider.Get());
    mover.PushOut();
  }

  const bool wasStanding = ground_.stable;
  // The hold is tested before it is counted down, so even the shortest ForceUnground skips one
  // probe.
  ground_ = solvesGround && ungroundedFor_ <= 0 ? mover.Probe(wasStanding, baseVelocity) : Ground();
  // The extra 1e-5 keeps rounding from leaving a sliver of time that would cost another step.
  ungroundedFor_ = std::max(ungroundedFor_ - Time::kPhysicsStep - 1e-5f, 0.0f);
  if (ground_.stable) {
    // On landing only the level speed counts: (3, -4, 0) on flat ground goes on at 3, not at 5.
    // One that already stood keeps its full speed as the slope changes.
    baseVelocity = TangentTo(baseVelocity, ground_.normal) * Length(wasStanding ? baseVelocity : Flat(baseVelocity));
  }
  RememberGround();
}

void CharacterMotor::Travel(CapsuleMover& mover) {
  if (!solvesCollisions) {
    mover.position += baseVelocity * Time::kPhysicsStep;
    return;
  }
  // If the controller has just called ForceUnground, the ground still reads stable, and only the
  // timer tells that it is leaving.
  const bool standing = ground_.stable && ungroundedFor_ <= 0;
  mover.Slide(baseVelocity, Time::kPhysicsStep, standing, [this](const Hit& hit, bool stable) {
    if (controller) controller->OnMovementHit(hit, stable);
  });
}

std::pair<Vec3, Quat> CharacterMotor::TakeCarry(Vec3 position) {
  /// Ground that leaps farther than this was put somewhere else, not moved.
  constexpr float kLongestCarry = 5;
  if (!ground_.stable || !ground_.collider || !ground_.collider->IsLive()) return {};
  const Transform& ground = ground_.collider->transform();
  if (ground.position() == groundPosition_ && ground.rotation() == groundRotation_) return {};

  const Quat turn = ground.rotation() * Inverse(groundRotation_);
  const Vec3 lever = position - groundPosition_;
  // The ground's own shift, plus the swing of the rider about its origin. A half turn under a
  // rider at (2, 0, 0) from that origin carries it by (-4, 0, 0).
  const Vec3 carry = ground.position() - groundPosition_ + turn * lever - lever;
  // Before the length check, so that a leap is dropped for good and not tried again next time.
  RememberGround();
  if (Length(carry) > kLongestCarry) return {};
  // Only the heading is passed on; ground that tilts does not tilt its rider.
  return {carry, LookRotation(Flat(turn * kForward))};
}

void CharacterMotor::RememberGround() {
  if (!ground_.collider) return;
  groundPosition_ = ground_.collider->transform().position();
  groundRotation_ = ground_.collider->transform().rotation();
}

void CharacterMotor::RideBetweenSteps() {
  // Ground that moves by the frame would make its rider stutter if it were followed only by the step.
  if (!ground_.collider || ground_.collider->object().GetAbove<StepSmoothing>()) return;
  // What is taken here counts as carried, so the next Settle adds only what the ground moves after
  // this.
  const auto [carry, turn] = TakeCarry(position());
  if (carry != Vec3() || turn != Quat()) smoothing_->Shift(carry, turn);
}

}  // namespace tumble
