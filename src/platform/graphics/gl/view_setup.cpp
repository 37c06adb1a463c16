/*
 * Turns a camera and an environment into the numbers the shaders read, and fits a shadow map ahead
 * of that camera. DescribeView comes first. AimSunShadow reads the eye and sun direction back from
 * its result, then adds the shadow matrix and texel sizes.
 */
#include "platform/graphics/gl/view_setup.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tumble::gl {
namespace {

/// Seconds. Every speed in the shaders makes whole turns in this time, so wrapping keeps precision without a jump.
constexpr double kAnimationPeriod = 2000;

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }
// Squaring roughly undoes sRGB encoding: 0.5 becomes 0.25.
Vec3 Linear(Color color) { return Channels(color) * Channels(color); }

}  // namespace

ViewUniforms DescribeView(const Viewpoint& camera, const Environment& environment, double seconds) {
  const Sky& sky = environment.sky;
  const Lighting& lighting = environment.lighting;
  const Vec3 toSun = Normalized(lighting.toSun);
  // Fog from 20 to 120 gives rate 0.01 and offset -0.2, so distance times rate plus offset runs
  // from 0 to 1.
  const float fogRate = 1 / std::max(environment.fog.end - environment.fog.start, 0.01f);
  return {
      .worldToClip = camera.worldToClip(),
      .eye = {camera.eye(), std::fmod(seconds, kAnimationPeriod)},
      .toSun = {toSun == Vec3() ? kUp : toSun, 0},
      .sunLight = {Linear(lighting.sun), 0},
      .skyLight = {Linear(lighting.fromSky), lighting.rim},
      .groundLight = {Linear(lighting.fromGround), 0},
      .skyTop = {Channels(sky.top), sky.stars},
      .horizon = {Channels(sky.horizon), std::fmod(seconds * sky.cloudDrift / 360, 1.0)},
      .clouds = {Channels(sky.clouds), sky.clouds.a},
      .fog = {fogRate, -environment.fog.start * fogRate, 0, 0},
  };
}

Viewpoint AimSunShadow(ViewUniforms& view, Vec3 cameraForward, float radius, int texels) {
  radius = std::max(radius, 1.0f);
  const Vec3 toSun(view.toSun);
  // An up vector parallel to the sun's direction would leave the rotation undefined.
  const Quat intoSunSpace = Inverse(LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? kForward : kUp));
  const float texelWidth = 2 * radius / static_cast<float>(texels);
  // Moving by whole texels keeps the edges of shadows from crawling.
  const Vec3 center = intoSunSpace * (Vec3(view.eye) + cameraForward * (radius * 0.65f));
  // With radius 32 and 1024 texels a texel is 0.0625 wide, so 1.04 snaps to 1.0625.
  const Vec3 snapped = glm::round(center / texelWidth) * texelWidth;
  const Mat4 worldToClip =
      glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, 2 * radius) * Compose(-snapped, intoSunSpace);

  // Maps clip space, -1 to 1, onto texture space, 0 to 1.
  view.worldToShadow = Compose(Vec3(0.5f), {}, Vec3(0.5f)) * worldToClip;
  view.toSun.w = texelWidth;
  view.sunLight.w = 1 / static_cast<float>(texels);
  return {Vec3(view.eye), worldToClip};
}

}  // namespace tumble::gl
