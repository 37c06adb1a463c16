/*
 * Scalar, vector and rotation helpers built on a few guarded primitives. Directions pass through
 * `NormalizedOr`, which turns a vector too short to trust into a fallback, and callers test for
 * that zero instead of dividing by it. Rotations between directions combine `Angle` with
 * `TurningAxis` and end in `AngleAxis`, where a zero axis means no turn.
 */
#include "platform/core/math.h"

#include <limits>

#include "platform/core/color.h"

namespace tumble {
namespace {

constexpr float kShortestVector = 0.00001f;

int WholeToInt(float whole) {
  if (std::isnan(whole)) return 0;
  // Clamped as a double because the largest `int` has no exact float: it would round up to
  // 2147483648 and overflow the cast.
  return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The axis that turns one unit vector towards another. Opposite ones turn about the axis nearest to up.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
  // The cross product vanishes for equal and for opposite vectors. Up, flattened onto the plane
  // across `from`, then serves, unless `from` is itself vertical; that leaves `kRight`.
  for (const Vec3 candidate : {Cross(from, to), ProjectOnPlane(kUp, from)}) {
    if (Length(candidate) > kShortestVector) return Normalized(candidate);
  }
  return kRight;
}

}  // namespace

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return WholeToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return WholeToInt(std::floor(value)); }
int CeilToInt(float value) { return WholeToInt(std::ceil(value)); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on `length` itself: -1e-9 wrapped at 360 comes out as 360 and must become 0.
  // A zero `length` yields not-a-number, which fails both tests and gives 0 too.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

// With length 2, a value of 3 wraps to 3 within 4, lies 1 from the middle, and gives 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

Vec3 Normalized(Vec3 v) { return NormalizedOr(v, Vec3()); }

Vec3 NormalizedOr(Vec3 v, Vec3 fallback) {
  const float length = Length(v);
  return length > kShortestVector ? v / length : fallback;
}

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 Project(Vec3 v, Vec3 direction) {
  const float squared = LengthSquared(direction);
  // Dividing by the squared length lets `direction` have any length. A zero one projects to zero,
  // so `ProjectOnPlane` then returns `v` unchanged.
  return squared > 0 ? direction * (Dot(v, direction) / squared) : Vec3();
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for zero matters when `maxStep` is negative, where equal points would otherwise
  // divide by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Slerp(Vec3 from, Vec3 to, float weight) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  // A zero end has no direction to turn, so only a straight blend is possible.
  if (a == Vec3() || b == Vec3()) return Lerp(from, to, weight);
  return AngleAxis(Angle(a, b) * Clamp01(weight), TurningAxis(a, b)) * a * Lerp(Length(from), Length(to), weight);
}

// The arctangent stays accurate near 0 and 180 degrees, where an arccosine loses digits. Adding
// 0.0f turns a negative zero into a positive one, so a zero vector gives 0 and not 180.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f)); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * (Dot(axis, Cross(from, to)) < 0 ? -1 : 1); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Column 2 is the turned forward axis, and its horizontal length is the cosine of the pitch.
  // Near zero its x and z no longer tell the yaw, which is then read from the turned right axis.
  const float level = std::hypot(m[2].x, m[2].z);
  // Looking straight up or down, yaw and roll are the same turn: all of it counts as yaw.
  const bool vertical = level < 0.0001f;
  const float pitch = std::atan2(-m[2].y, level);
  const float yaw = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
  const float roll = vertical ? 0 : std::atan2(m[0].y, m[1].y);
  return {Repeat(Degrees(pitch), 360), Repeat(Degrees(yaw), 360), Repeat(Degrees(roll), 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(Cross(up, z));
  // Reached when `forward` is zero or parallel to `up`, as neither leaves a sideways axis.
  if (x == Vec3()) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  return AngleAxis(Angle(a, b), TurningAxis(a, b));
}

Quat Slerp(Quat from, Quat to, float weight) { return glm::normalize(glm::slerp(from, to, Clamp01(weight))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // `Slerp` clamps its weight, so a negative limit stays at `from`, unlike the vector
  // `MoveTowards`.
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; taking `w` without its sign picks the
  // shorter turn, at most 180.
  return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

bool IsFinite(Quat rotation) { return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float sector) {
    // `Repeat` lets any hue wrap. For hue 1/3 at full saturation, k is 1, 5 and 3 for red, green
    // and blue, which gives 0, `value` and 0: pure green.
    const float k = Repeat(sector + hue * 6, 6);
    return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace tumble
