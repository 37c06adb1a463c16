#pragma once

#include "platform/navigation/nav_path.h"
#include "platform/navigation/nav_spot.h"

namespace tumble {

class NavMesh;

/// The way over polygons and links to `destination`, or as near to it as they lead. Private to this folder.
NavPath SearchPath(const NavMesh& mesh, NavSpot start, Vec3 destination);

}  // namespace tumble
