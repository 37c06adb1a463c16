#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/object.h"

namespace tumble {

/// Looks along its forward axis. Of the live cameras, the one activated last draws.
class Camera : public Component {
 public:
  float fieldOfView = 60;  ///< Degrees, vertical.
  float nearPlane = 0.2f;  ///< Metres.
  float farPlane = 1000;
  LayerMask visibleLayers = LayerMask::All();

  /// The camera that draws; there may be none.
  static Ref<Camera> Main();

  /// From the world to the camera's space, in which it looks along +z.
  Mat4 View() const;
  /// To clip space, for a picture of this width over height.
  Mat4 Projection(float aspect) const;

  Ray RayThrough(Vec2 screenPoint) const;
  /// x and y are the screen point; z is the distance in front of the camera, negative behind it.
  Vec3 ToScreen(Vec3 worldPoint) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tumble
