#pragma once

#include <functional>
#include <string>

#include "platform/scene/object.h"

// How the flight reads a plane's objects.
namespace tumble::plane_flight {

/// A part's kind: its name without "(Clone)", trimmed.
std::string ItemTypeOf(const Object& object);

/// Every object below `root`, not `root` itself, depth first. The camera rig and a placement preview that has not
/// gone yet are no part of the plane, and neither is anything inside them.
void ForEachPlaneObject(const Object& root, Search search, const std::function<void(Object&)>& visit);

}  // namespace tumble::plane_flight
