/*
 * Reads a plane's parts, by cleaning their names and by walking the tree below the root, and sets
 * a plane's body down without motion. The flight's count of propellers and wings uses both readers
 * together.
 */
#include "plane_flight/flight_parts.h"

#include "plane_build/parts.h"
#include "platform/physics/body.h"
#include "platform/physics/step_smoothing.h"

namespace tumble::plane_flight {
namespace {

void VisitBelow(const Object& parent, Search search, const std::function<void(Object&)>& visit) {
  for (Object* child : parent.children()) {
    // An inactive child closes its whole branch to an active-only search.
    if (search == Search::ActiveOnly && !child->IsActive()) continue;
    if (child->tag == plane_build::tags::kFlightCamera || child->tag == plane_build::tags::kPreview) continue;
    visit(*child);
    VisitBelow(*child, search, visit);
  }
}

}  // namespace

std::string ItemTypeOf(const Object& object) {
  std::string type = plane_build::WithoutClone(object.name);
  const auto first = type.find_first_not_of(" \t");
  // A blank name gives an empty type. Past this check both ends exist: " Krilo " has its first
  // letter at 1 and its last at 5, so 5 characters are kept.
  if (first == std::string::npos) return {};
  return type.substr(first, type.find_last_not_of(" \t") - first + 1);
}

void ForEachPlaneObject(const Object& root, Search search, const std::function<void(Object&)>& visit) {
  VisitBelow(root, search, visit);
}

void ParkBody(Body& body, Vec3 position, Quat rotation) {
  body.SetKinematic(true);
  body.transform().SetPose(position, rotation);
  if (const auto smoothing = body.object().Get<StepSmoothing>()) smoothing->Teleport(position, rotation);
}

}  // namespace tumble::plane_flight
