#pragma once

#include "content/art/shapes.h"
#include "platform/scene/object.h"

// `foot` is local to `parent`: on the floor, at the face of a wall that lies towards +z and is `height` high.
// The working parts are unseen; place the models at `foot` among the scenery.
namespace tumble::kits {

/// Walking into it climbs it. `parent` is unscaled and never streamed out, since the climber becomes its descendant.
void AddRope(Object& parent, Vec3 foot, float height);
/// Taken with the ladder key or button.
void AddLadder(Object& parent, Vec3 foot, float height);

art::Model RopeModel(float height);
art::Model LadderModel(float height);

}  // namespace tumble::kits
