#pragma once

#include <vector>

#include "plane_build/parts.h"

namespace tumble::shell {
class SoundManager;
}

// The fifteen kinds of part, shared by the builder and the plane's stats, and a picture of each for the panels.
namespace tumble::scenes::workshop {

/// Every kind, each with its template, size and figures. A fired rocket bursts with a bang through `sound`.
std::vector<Ref<plane_build::ItemConfig>> MakeCatalogue(shell::SoundManager* sound = nullptr);

/// The kind's looks alone, blades included, centred on the origin: for pictures and the part in the walker's hands.
Template PartPicture(std::string_view key);

}  // namespace tumble::scenes::workshop
