#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace tumble::gl {

/// What all shaders know about the picture being drawn; the block `View` in their text. Lights are linear, the sky's
/// colours sRGB.
struct ViewUniforms {
  Mat4 worldToClip;
  Mat4 worldToShadow;  ///< To 0..1 in the shadow map.
  Vec4 eye;            ///< w: seconds.
  Vec4 toSun;          ///< w: metres that one texel of the shadow map covers.
  Vec4 sunLight;       ///< w: one texel of the shadow map, in its own coordinates.
  Vec4 skyLight;       ///< w: strength of the rim.
  Vec4 groundLight;
  Vec4 skyTop;   ///< w: brightness of the stars.
  Vec4 horizon;  ///< w: turns that the clouds have drifted.
  Vec4 clouds;
  Vec4 fog;  ///< The fog is distance times x, plus y.
};

struct ShaderText {
  std::string_view vertex;
  std::string_view fragment;
  std::string_view shared = {};  ///< Goes before each stage's own text.
};

/// Goes before each of the others.
extern const std::string_view kShaderPrelude;
extern const ShaderText kSurfaceShader;
extern const ShaderText kDepthShader;
extern const ShaderText kSkyShader;
extern const ShaderText kOverlayShader;
extern const ShaderText kSmoothingShader;

}  // namespace tumble::gl
