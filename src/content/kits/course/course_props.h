#pragma once

#include <vector>

#include "content/art/shapes.h"
#include "platform/scene/object.h"

// The furniture of every course. All face a runner who looks along +z.
namespace tumble {
class ParticleEmitter;
}

namespace tumble::kits {

/// A green mat with a flag at one corner and arrows that point on, lying on the floor at the origin.
art::Model CheckpointMat(float size);
/// An arch to run through, with a word on it.
Object& AddGate(Object& parent, Vec3 foot, float width, std::string_view text, Color color);
/// An upright, turning ring with a sign. Returns its trigger.
Object& AddPortal(Object& parent, Vec3 foot, std::string_view text, Color color);
/// A turning cup on a plinth. Returns the trigger round it.
Object& AddTrophy(Object& parent, Vec3 foot);
/// A chest that throws coins towards a point four metres along its z.
Object& AddChest(Object& parent, Vec3 foot, float yaw);
/// An inactive object with two bursts of paper.
Object& AddConfetti(Object& parent);
/// The burst of bits that a breaking tile of that width throws up, waiting to be played.
ParticleEmitter& AddShatter(Object& tile, float width, std::vector<Color> colors);

}  // namespace tumble::kits
