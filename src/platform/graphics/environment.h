#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace tumble {

struct Sky {
  Color top = Color::Hex(0x3FA9F5);
  Color horizon = Color::Hex(0xCFF1FF);  ///< Also the fog, and all that is below the horizon.
  Color clouds = kWhite;                 ///< Alpha 0 for a clear sky.
  float cloudDrift = 0.35f;              ///< Degrees a second.
  float stars = 0;                       ///< Brightness, 0..1.
};

/// With the defaults, level ground in the sun shows just the colour it was painted.
struct Lighting {
  Vec3 toSun{-0.5f, 0.78f, -0.38f};  ///< Any length.
  Color sun = Color::Hex(0xDCC99A);
  Color fromSky = Color::Hex(0xA6B8E3);  ///< The colour of shadows.
  Color fromGround = Color::Hex(0xC9B2B0);
  float rim = 0.22f;        ///< Strength of the light along outlines.
  float shadowRadius = 26;  ///< Metres of sun shadow around the player. More is blurrier and slower.
};

struct Fog {
  float start = 45;  ///< Metres from the camera.
  float end = 420;   ///< Keep it within the camera's far plane, or the world has an edge.
};

/// A scene's sky, sun and fog. Of the live ones, the one activated last counts; with none it is a clear noon.
class Environment : public Component {
 public:
  Sky sky;
  Lighting lighting;
  Fog fog;

  static Ref<Environment> Main();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tumble
