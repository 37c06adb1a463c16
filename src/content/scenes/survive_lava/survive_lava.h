#pragma once

#include "platform/scene/scene.h"

namespace tumble::scenes {

/// Lava Looters: fetch finds from a volcanic field over low lava surges, and climb a zone's tower when its countdown
/// runs, before the zone floods.
void BuildSurviveLava(Scene& scene);

}  // namespace tumble::scenes
