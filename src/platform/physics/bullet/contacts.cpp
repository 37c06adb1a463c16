/*
 * Turns touching colliders into enter, stay and exit callbacks. Update first assumes that a kept
 * pair with a changed collider has ended; Check and CheckPath then test the changed colliders
 * again, and Touch writes back the pairs they find, so what is not confirmed is told as an exit.
 * This depends on reading the `unchecked` flags before TakeChanged clears them. Tell runs last, on
 * copies, once for each side of a pair.
 */
#include "platform/physics/bullet/contacts.h"

#include "platform/physics/body.h"
#include "platform/physics/character_motor.h"

namespace tumble {
namespace {

/// Slower movers cannot jump over a trigger between two steps.
constexpr float kLongStep = 0.2f;

bool IsMover(const Collider& collider) { return collider.body() || ProxyOf(collider).hasMotor; }
bool SetsOffTriggers(const Collider& collider) { return collider.body() || ProxyOf(collider).isCapsule; }
bool EitherIsTrigger(const Collider& a, const Collider& b) { return a.isTrigger() || b.isTrigger(); }

bool RaiseEvents(const Collider& a, const Collider& b) {
  // Without the null test, two colliders that have no body would count as parts of the same one.
  if (&a.object() == &b.object() || (a.body() && a.body() == b.body())) return false;
  const bool matters = EitherIsTrigger(a, b) ? SetsOffTriggers(a) || SetsOffTriggers(b) : IsMover(a) || IsMover(b);
  return matters && !Space::Get().AreIgnored(a, b);
}

Vec3 VelocityOf(const Collider& collider) {
  if (ProxyOf(collider).hasMotor) return collider.object().Get<CharacterMotor>()->baseVelocity;
  return collider.body() ? collider.body()->velocity : Vec3();
}

}  // namespace

bool ContactDispatcher::Pair::IsIntact() const {
  // Space::Remove raises `life`, so a collider that was switched off and on again no longer
  // matches, though its reference still holds.
  const auto intact = [this](size_t side) { return colliders[side] && ProxyOf(*colliders[side]).life == lives[side]; };
  return intact(0) && intact(1);
}

bool ContactDispatcher::Pair::CanTell() const {
  return colliders[0] && colliders[1] && colliders[0]->IsLive() && colliders[1]->IsLive();
}

void ContactDispatcher::Update() {
  Space& space = Space::Get();
  space.Sync();
  // Has to come before the loop below, which dereferences both colliders of every pair.
  std::erase_if(pairs_, [](const auto& entry) { return !entry.second.IsIntact(); });
  for (auto& [key, pair] : pairs_) {
    const bool inDoubt = ProxyOf(*pair.colliders[0]).unchecked || ProxyOf(*pair.colliders[1]).unchecked;
    pair.phase = inDoubt ? Phase::Exit : Phase::Stay;
  }
  // Taking the list empties it, so what CheckPath marks during this loop is kept for the next
  // step.
  for (const auto& collider : space.TakeChanged()) {
    if (collider && ProxyOf(*collider).group != 0) Check(*collider);
  }

  std::vector<Pair> events;
  for (const auto& [key, pair] : pairs_) events.push_back(pair);
  // Ended pairs go before any component is told, so callbacks run with `pairs_` already settled.
  std::erase_if(pairs_, [](const auto& entry) { return entry.second.phase == Phase::Exit; });
  // Whoever steps from one volume into the next leaves the first before entering the second.
  std::ranges::stable_partition(events, [](const Pair& pair) { return pair.phase == Phase::Exit; });
  for (const Pair& pair : events) {
    Tell(pair, 0);
    Tell(pair, 1);
  }
}

void ContactDispatcher::Check(Collider& collider) {
  const Placed own = ProxyOf(collider).placed();
  const Bounds box = own.Around();
  const auto matters = [&](const Collider& other) { return RaiseEvents(collider, other); };
  for (Collider* other : Space::Get().Near({box.min - kReach, box.max + kReach}, matters)) {
    const float reach = EitherIsTrigger(collider, *other) ? 0 : kReach;
    if (const auto gap = GapBetween(own, ProxyOf(*other).placed(), reach)) Touch(collider, *other, *gap);
  }
  // Taken out, so that one move is swept only once. The shape that a sweep moves has to be convex.
  const auto travelled = std::exchange(ProxyOf(collider).travelled, std::nullopt);
  if (travelled && Length(*travelled) > kLongStep && own.shape->isConvex()) CheckPath(collider, *travelled);
}

void ContactDispatcher::CheckPath(Collider& collider, Vec3 travelled) {
  Space& space = Space::Get();
  const auto matters = [&](const Collider& other) {
    return EitherIsTrigger(collider, other) && RaiseEvents(collider, other);
  };
  // The shape is set back to where the move began and swept forward: a move from x = 0 to x = 1
  // finds a thin trigger at 0.5 that neither end touches.
  for (const Hit& hit :
       space.Sweep(ProxyOf(collider).placed().Moved(-travelled), travelled, Length(travelled), matters)) {
    Touch(collider, *hit.collider, {0, hit.normal, hit.point});
    // If it has passed right through, the next step finds it gone.
    space.MarkChanged(collider);
  }
}

void ContactDispatcher::Touch(Collider& first, Collider& second, const Gap& gap) {
  const Key key = std::minmax({first.serial(), second.serial()});
  const auto known = pairs_.find(key);
  // When both colliders have changed, the pair can be found twice in one update; the second find
  // keeps Enter. A pair marked Exit goes back to Stay.
  const Phase phase = known == pairs_.end() || known->second.phase == Phase::Enter ? Phase::Enter : Phase::Stay;
  // All fields are replaced together, because the normal points out of whichever collider is
  // second in this call.
  pairs_.insert_or_assign(key, Pair{{first, second},
                                    {ProxyOf(first).life, ProxyOf(second).life},
                                    {first.body(), second.body()},
                                    gap,
                                    EitherIsTrigger(first, second),
                                    phase});
}

void ContactDispatcher::Tell(const Pair& pair, size_t side) {
  constexpr std::array kTriggerCallbacks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                         &Component::OnTriggerExit};
  constexpr std::array kCollisionCallbacks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                           &Component::OnCollisionExit};
  if (!pair.CanTell()) return;
  Collider& own = *pair.colliders[side];
  Collider& other = *pair.colliders[1 - side];
  const auto phase = static_cast<size_t>(pair.phase);

  const auto tellAll = [&](const Object& object, const auto& call) {
    // Size and activity are read again each time, since a callback may add components or switch
    // the object off.
    for (size_t i = 0; i < object.components().size() && object.IsActive(); ++i) {
      Component& component = *object.components()[i];
      if (component.created_) Guarded(component, [&] { call(component); });
    }
  };
  if (pair.isTrigger) return tellAll(own.object(), [&](Component& it) { (it.*kTriggerCallbacks[phase])(other); });

  const Collision collision{own,
                            other,
                            pair.gap.point,
                            side == 0 ? pair.gap.normal : -pair.gap.normal,
                            VelocityOf(other) - VelocityOf(own),
                            pair.bodies[1 - side]};
  const auto collide = [&](Component& it) { (it.*kCollisionCallbacks[phase])(collision); };
  const Ref<Body> body = pair.bodies[side];
  tellAll(own.object(), collide);
  // A collider on another object than its body reports to the body's object too; if both are one
  // object, it is not told twice.
  if (body && &body->object() != &own.object()) tellAll(body->object(), collide);
}

}  // namespace tumble
