#pragma once

#include "platform/scene/object.h"

namespace tumble {
class Rect;
class Scene;
}  // namespace tumble

namespace tumble::course_modes {
class LavaManager;
class LavaModule;
}  // namespace tumble::course_modes

// What the scenes that flood on one clock share.
namespace tumble::kits {

/// A zone that floods: its size on the ground, the height that the lava leaps to, and the glow of its warning.
struct Flood {
  Vec2 size;
  float height = 4;           ///< Metres above the zone's floor.
  float warningAlpha = 0.3f;  ///< How strongly the warning shows the height to come.
};

/// A zone named "LavaZone" that floods on `manager`'s clock, at `center` in `parent`: the glowing warning, and the lava
/// that leaps up to it. What burns in the lava (`module.lava`) is the scene's to add.
course_modes::LavaModule& AddFloodingZone(Object& parent, Vec3 center, course_modes::LavaManager& manager,
                                          const Flood& flood);

/// The countdown while the warning rises, and a banner of the difficulty while the lava stands.
void AddLavaHud(Rect& hud, course_modes::LavaManager& manager);

/// Music of its own while the player stands where lava comes, on the manager's object, in place of the scene's.
void AddLavaMusic(Scene& scene, course_modes::LavaManager& manager, float pitch);

}  // namespace tumble::kits
