#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Metres and degrees, left-handed: x right, y up, z forward. Yaw 90 faces +x; positive pitch looks down.
namespace tumble {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;  ///< Starts as no rotation.
using Mat4 = glm::mat4;  ///< Starts as the identity.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Unlike `std::clamp`, defined for crossed limits: `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 for zero too, so that every value has a side.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

/// The weight is clamped to 0..1, here and in every other interpolation.
template <class T>
constexpr T Lerp(T from, std::type_identity_t<T> to, float weight) {
  return from + (to - from) * Clamp01(weight);
}
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float weight) {
  const float t = Clamp01(weight);
  return t * t * (3 - 2 * t);
}
/// The weight that closes a gap at the same pace whatever the frame rate.
inline float Damping(float sharpness, float seconds) { return 1 - std::exp(-sharpness * seconds); }

/// Halves go to the even neighbour. The three conversions saturate, and give 0 for not-a-number.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Stops at the ends of `int` instead of wrapping round.
constexpr int Saturated(int64_t value) { return static_cast<int>(Clamp(value, INT_MIN, INT_MAX)); }
constexpr int SaturatedSum(int a, int b) { return Saturated(int64_t{a} + b); }

float MoveTowards(float from, float to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back.
float PingPong(float value, float length);
/// The shorter turn, in (-180, 180].
float DeltaAngle(float from, float to);
/// Equal but for rounding.
bool Approximately(float a, float b);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// Without its vertical part.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Zero for a vector shorter than 0.00001.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// `fallback` for a vector shorter than 0.00001.
Vec3 NormalizedOr(Vec3 v, Vec3 fallback);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Turns the direction and interpolates the length.
Vec3 Slerp(Vec3 from, Vec3 to, float weight);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 v);

/// Applied z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// Each in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Slerp(Quat from, Quat to, float weight);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
bool IsFinite(Quat rotation);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

}  // namespace tumble
