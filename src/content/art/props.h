#pragma once

#include "content/art/palette.h"
#include "content/art/shapes.h"

// Things to dress a scene with. Each stands on its origin unless it says otherwise.
namespace tumble::art::props {

/// Bright colours in turn, none of them the hazard's.
Color Festive(int index);

Model Tree(Color leaves = palette::kLeaf);  ///< 4 m.
Model Palm();                               ///< 5 m.
Model Flower(Color petals);                 ///< 0.5 m.
Model Cloud(int sides = 12);                ///< 8 m wide, about its origin. Far ones need fewer sides.
Model Balloon(Color color);                 ///< 3 m with its string.
Model HotAirBalloon(Color color);           ///< 9 m.
Model Tent(Color color);                    ///< 7 m high and wide.
Model Flag(Color color);                    ///< 3 m.
Model Coin();                               ///< 1 m, upright about its origin, facing z.
/// A sandy shore with a grassy top, 20 m wide and 4 m high.
Model Island(Color top = palette::kGrass);
/// A sagging string of pennants.
Model Bunting(Vec3 from, Vec3 to);

}  // namespace tumble::art::props
