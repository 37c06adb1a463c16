/*
 * Turns a player's entry into a LavaController call: restart or stop.
 */
#include "content/scenes/lava_climb/lava_doors.h"

#include "course_modes/lava/rising_lava.h"

namespace tumble::scenes {

void LavaDoor::OnPlayerEnter() { lava->RestartLava(); }

void LavaSummit::OnPlayerEnter() { lava->StopLava(); }

}  // namespace tumble::scenes
