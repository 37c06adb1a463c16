#include "platform/physics/joints.h"

#include "platform/physics/bullet/space.h"

namespace tumble {
namespace {

/// One end of a spring. Without a simulated body it is fixed.
struct End {
  btRigidBody* body;
  btVector3 point;

  btVector3 Lever() const { return point - body->getCenterOfMassPosition(); }
  /// As it will be once gravity has acted.
  btVector3 Velocity() const {
    return body ? body->getVelocityInLocalPoint(Lever()) + body->getGravity() * Time::kPhysicsStep : btVector3(0, 0, 0);
  }
  double Give(const btVector3& along) const { return body ? body->computeImpulseDenominator(point, along) : 0; }
  void Push(const btVector3& impulse) const {
    if (!body) return;
    body->activate();
    body->applyImpulse(impulse, Lever());
  }
};

}  // namespace

void Joint::OnEnable() {
  if (Require(object().Get<Body>(), "Body")) Physics::Get().joints_.Add(*this);
}

void Joint::OnDisable() { Physics::Get().joints_.Remove(*this); }

RigidBody* Joint::Simulated(Ref<Body> body) {
  return body && body->rigid_->bullet.isInWorld() ? body->rigid_.get() : nullptr;
}

void SpringJoint::Apply() {
  const auto end = [](Ref<Body> body, Vec3 local) {
    RigidBody* rigid = Simulated(body);
    return End{rigid ? &rigid->bullet : nullptr, ToBullet(body ? body->transform().ToWorld(local) : local)};
  };
  const End own = end(body(), anchor);
  const End other = end(connected, connectedAnchor);
  const double length = own.point.distance(other.point);
  const double stretch = length - Clamp<double>(length, minDistance, maxDistance);
  if (stretch == 0 || length == 0) return;

  // Solved for the end of the step, which keeps even a very stiff spring stable.
  constexpr double kStep = Time::kPhysicsStep;
  const btVector3 along = (other.point - own.point) / length;
  const double resistance = (stiffness * kStep + damping) * kStep;
  const double parting = (other.Velocity() - own.Velocity()).dot(along);
  const double impulse =
      (stiffness * stretch * kStep + resistance * parting) / (1 + resistance * (own.Give(along) + other.Give(along)));
  own.Push(along * impulse);
  other.Push(along * -impulse);
}

struct HingeJoint::Hinge {
  btTransform ownFrame;    ///< In the object's unscaled space.
  btTransform otherFrame;  ///< In the other object's, or the world's.
  std::unique_ptr<btHingeConstraint> constraint;
  bool hasPartner = false;
  std::array<int, 2> groupings{-1, -1};

  void Release() {
    // A body that is switched off takes its constraints out itself, and may be gone by now.
    btDiscreteDynamicsWorld& world = Space::Get().world();
    for (int i = 0; constraint && i < world.getNumConstraints(); ++i) {
      if (world.getConstraint(i) == constraint.get()) world.removeConstraint(constraint.get());
    }
    constraint.reset();
  }
};

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::OnDisable() {
  if (hinge_) hinge_->Release();
  hinge_.reset();
  Joint::OnDisable();
}

void HingeJoint::Apply() {
  const auto poseOf = [](Ref<Body> body) {
    return body ? ToBullet(body->position(), body->rotation()) : btTransform::getIdentity();
  };
  if (!hinge_) {
    // Bullet's hinge turns about the z axis of its frames.
    const btTransform frame = ToBullet(transform().ToWorld(anchor), transform().rotation() * LookRotation(axis));
    hinge_ = std::make_unique<Hinge>(poseOf(body()).inverse() * frame, poseOf(connected).inverse() * frame);
    hinge_->hasPartner = static_cast<bool>(connected);
  }

  RigidBody* own = Simulated(body());
  RigidBody* other = Simulated(connected);
  if (!own || (hinge_->hasPartner && !connected)) return hinge_->Release();
  const btTransform ownFrame = own->centerOfMass.inverse() * hinge_->ownFrame;
  const btTransform otherFrame = (other ? other->centerOfMass.inverse() : poseOf(connected)) * hinge_->otherFrame;

  const std::array groupings{own->grouping, other ? other->grouping : -1};
  if (std::exchange(hinge_->groupings, groupings) != groupings || !hinge_->constraint) {
    hinge_->Release();
    hinge_->constraint = std::make_unique<btHingeConstraint>(
        own->bullet, other ? other->bullet : btTypedConstraint::getFixedBody(), ownFrame, otherFrame);
    Space::Get().world().addConstraint(hinge_->constraint.get(), true);
  }
  hinge_->constraint->setFrames(ownFrame, otherFrame);
}

}  // namespace tumble
