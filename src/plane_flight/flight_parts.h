#pragma once

#include <functional>
#include <string>

#include "platform/scene/object.h"

namespace tumble {
class Body;
}

// How the flight reads a plane's objects, and parks a plane.
namespace tumble::plane_flight {

/// A part's kind: its name without "(Clone)", trimmed.
std::string ItemTypeOf(const Object& object);

/// Every object below `root`, not `root` itself, depth first. The camera rig and a placement preview that has not
/// gone yet are no part of the plane, and neither is anything inside them.
void ForEachPlaneObject(const Object& root, Search search, const std::function<void(Object&)>& visit);

/// Puts a plane's body there at once and leaves it kinematic, so that physics neither flings it there nor draws it
/// gliding there.
void ParkBody(Body& body, Vec3 position, Quat rotation);

}  // namespace tumble::plane_flight
