#pragma once

#include "platform/graphics/drawing/viewpoint.h"
#include "platform/graphics/environment.h"
#include "platform/graphics/gl/shaders.h"

namespace tumble::gl {

/// The uniforms of a picture without a sun shadow.
ViewUniforms DescribeView(const Viewpoint& camera, const Environment& environment, double seconds);

/// Aims a shadow map of `texels` a side at what lies just ahead of the camera, and returns the sun's viewpoint.
Viewpoint AimSunShadow(ViewUniforms& view, Vec3 cameraForward, float radius, int texels);

}  // namespace tumble::gl
