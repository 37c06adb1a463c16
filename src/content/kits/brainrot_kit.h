#pragma once

#include "collect_steal/catalogue/brainrot_catalogue.h"
#include "platform/scene/scene.h"

namespace tumble::kits {

/// The collect-and-steal catalogue: the eight rarities with their incomes and lifetimes, the three collectibles of
/// each, and their pictures. Author it before the house and the field, which ask it for pictures at start.
collect_steal::BrainrotAssetManager& AddBrainrotCatalogue(Scene& scene);

}  // namespace tumble::kits
