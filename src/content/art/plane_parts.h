#pragma once

#include <string_view>

#include "content/art/shapes.h"

// The parts that planes are built of, each filling its cells: one cell is a metre, and the model is centred on its
// footprint. Planes fly along +z.
namespace tumble::art::plane_parts {

/// Everything but a propeller's blades, which spin on their own.
Model Look(std::string_view key);
/// Two blades about z, in the plane of x and y.
Model Blades(std::string_view key);
/// A flame that leaves a booster backwards, along -z, from its origin.
Model Flame();

}  // namespace tumble::art::plane_parts
