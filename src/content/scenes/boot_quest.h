/*
 * Declares one scene builder, which takes the caller's Scene by mutable reference.
 */
#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

void BuildBootQuest(Scene& scene);

}  // namespace tumble::scenes
