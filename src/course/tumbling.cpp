/*
 * Moves objects over several frames as coroutines that advance once a frame by the time passed.
 * Each loop ends just short of its goal, so the exact goal is set after it, which also covers a
 * duration of 0. FlyAndLand runs FlyAndSpin to its end and then corrects the resting pose.
 */
#include "course/tumbling.h"

#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace tumble::course {
namespace {

float GroundHeightAt(Vec3 point) {
  // Starting 10 above the point finds ground that rises over it; the ray's 100 then reach 90 below
  // it.
  const auto hit = Physics::Raycast({point + kUp * 10.0f, kDown}, 100, {.layers = Layer()});
  return hit ? hit->point.y : 0;
}

}  // namespace

Routine FlyAndSpin(Ref<Object> body, Flight flight) {
  constexpr float kFastestSpin = 1800;
  const Vec3 start = body->transform().position();
  const Vec3 goal = start + Euler(0, Random::Range(0, 360), 0) * kForward * flight.distance;
  Vec3 spin;
  for (int axis = 0; axis < 3; ++axis) spin[axis] = Random::Range(-kFastestSpin, kFastestSpin);

  for (float elapsed = 0; elapsed < flight.seconds; elapsed += Time::Delta()) {
    const float t = elapsed / flight.seconds;
    body->transform().SetPosition(Lerp(start, goal, t) + kUp * (flight.height * Arc(t)));
    body->transform().SetLocalRotation(Euler(spin * elapsed));
    co_await NextFrame();
  }
  body->transform().SetPosition(goal);
}

Routine FlyAndLand(Ref<Object> body, Flight flight) {
  co_await FlyAndSpin(body, flight);
  Transform& pose = body->transform();
  const Vec3 goal = pose.position();
  // The flight ends at its starting height, so sloping ground needs this correction.
  pose.SetPosition({goal.x, GroundHeightAt(goal), goal.z});
  pose.SetLocalRotation(Euler(90, 0, 0));
}

Routine TurnTo(Ref<Object> object, Quat rotation, float seconds) {
  const Quat start = object->transform().rotation();
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    object->transform().SetRotation(Slerp(start, rotation, elapsed / seconds));
    co_await NextFrame();
  }
  object->transform().SetRotation(rotation);
}

}  // namespace tumble::course
