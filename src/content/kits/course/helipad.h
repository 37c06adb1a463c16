#pragma once

#include "content/art/ui_theme.h"
#include "course/trigger_props.h"

namespace tumble::course {
class PlayerCheck;
}

namespace tumble::kits {

/// A deck of its own, 10 m square, with a helicopter behind a fence that coins remove. Its near edge is at the origin
/// of `site`, and it lies along that object's z. `courseAxis` is the way in which the course's checkpoints follow.
void AddHelipad(Scene& scene, Object& site, Rect& hud, course::PlayerCheck& player,
                course::HelicopterCheck::Axis courseAxis);

}  // namespace tumble::kits
