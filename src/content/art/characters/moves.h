#pragma once

#include "platform/animation/animation_graph.h"

namespace tumble::art {

/// How every skin moves. It lasts for the whole game.
///
/// Layer 0 starts in "Idle", and has "Run" by the float "forward" (metres a second; "runSpeedMult" sets its pace),
/// "Sherif_Jump" and then "Land" by the flag "isJump", and "Climb_Idle", "Climb_Up", "Climb_Down" and "kover" by flags
/// of the same names. Climbing raises the cues "playkanat" and "playmetal".
/// Layer 1, "SlapLayer", plays "SlapAnimation" once for each "SlapTrigger".
AnimationGraph& CharacterMoves();

}  // namespace tumble::art
