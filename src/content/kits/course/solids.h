#pragma once

#include "content/art/shapes.h"
#include "platform/physics/collider.h"

namespace tumble::kits {

BoxCollider& AddSolidBox(Object& object, Vec3 size, Vec3 center = {});
/// A trigger that stands on a new child's origin.
Object& AddZone(Object& parent, std::string name, Vec3 localPosition, Vec3 size);

/// A glowing trigger in the hazard's colour. It is a little smaller than it looks, so that a near miss is a miss.
Object& AddHazard(Object& parent, std::string name, Vec3 foot, Vec3 size);
/// A thick platform with a lighter top, whose top face is at the origin.
art::Model PlatformModel(Vec2 size, Color color, float thickness = 0.9f);
/// A new child that shows such a platform and is solid.
BoxCollider& AddPlatform(Object& parent, Vec3 top, Vec2 size, Color color, float thickness = 0.9f);

/// A board on a post, to be read by someone looking along `yaw`.
Object& AddSignpost(Object& parent, Vec3 foot, float yaw, std::string_view text, Color color);

}  // namespace tumble::kits
