#pragma once

#include "content/art/shapes.h"

// A small diorama of each mode, for its tile. They are seen from -z.
namespace tumble::scenes::menu::pictures {

art::Model PlaneWorkshop();
art::Model WaveDash();
art::Model SlapSummit();
art::Model SpiralSpire();
art::Model LavaLooters();
art::Model RopeRun();
art::Model BootQuest();
art::Model GlassWalk();
art::Model SpeedLane();
art::Model ColourDrop();
art::Model JumpTowers();
art::Model LavaClimb();
art::Model ToyTrials();

}  // namespace tumble::scenes::menu::pictures
