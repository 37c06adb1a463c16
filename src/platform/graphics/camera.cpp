/*
 * Keeps the enabled cameras in order of activation and converts between world and screen. Screen
 * rays and screen points share one measure of the view, so each conversion undoes the other for
 * points in front of the camera.
 */
#include "platform/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/screen.h"

namespace tumble {
namespace {

PerGame<std::vector<Ref<Camera>>> liveCameras;

// Half the width and height seen at distance 1: at 90 degrees the tangent is 1, so the half height
// is 1 and the half width is the aspect.
Vec2 HalfViewAtOneMetre(float fieldOfView) { return Vec2(Screen::Aspect(), 1) * std::tan(Radians(fieldOfView) / 2); }

}  // namespace

Ref<Camera> Camera::Main() { return liveCameras->empty() ? nullptr : liveCameras->back(); }

Mat4 Camera::View() const {
  const Quat inverse = Inverse(transform().rotation());
  return Compose(inverse * -transform().position(), inverse);
}

Mat4 Camera::Projection(float aspect) const {
  return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Vec2 fromCenter = screenPoint / Vec2(Screen::Size()) * 2.0f - 1.0f;
  const Vec3 direction(fromCenter * HalfViewAtOneMetre(fieldOfView), 1);
  return {transform().position(), transform().rotation() * Normalized(direction)};
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
  const Vec3 seen = TransformPoint(View(), worldPoint);
  // A point in the camera's own plane has no screen position, and dividing by its depth would
  // fail; it gives all zeros.
  if (seen.z == 0) return {};
  const Vec2 fromCenter = Vec2(seen) / (HalfViewAtOneMetre(fieldOfView) * seen.z);
  return {(fromCenter + 1.0f) * 0.5f * Vec2(Screen::Size()), seen.z};
}

void Camera::OnEnable() { liveCameras->push_back(*this); }

void Camera::OnDisable() { std::erase(*liveCameras, Ref(*this)); }

}  // namespace tumble
