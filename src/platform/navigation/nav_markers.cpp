/*
 * Links and holes enlist with Navigation while enabled, and flag a change whenever one comes or
 * goes. A starting link also warns about ends that find no mesh.
 */
#include "platform/navigation/nav_markers.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"

namespace tumble {

void NavLink::OnEnable() {
  Navigation::Get().links_.Add(*this);
  Navigation::Get().changed_ = true;
}

void NavLink::OnStart() {
  const NavMesh* mesh = Navigation::Get().Refreshed();
  if (!mesh) return;
  for (const Vec3 end : {Ends().from, Ends().to}) {
    // An end inside a hole gives no warning, as SetLinks leaves such a link out anyway.
    if (mesh->IsCarved(end) || mesh->Nearest(end, kReach)) continue;
    Log::Warning("{}: no navigation mesh at the link's end ({}, {}, {})", object().Path(), end.x, end.y, end.z);
  }
}

void NavLink::OnDisable() {
  Navigation::Get().links_.Remove(*this);
  Navigation::Get().changed_ = true;
}

LinkEnds NavLink::Ends() const { return {transform().ToWorld(from), transform().ToWorld(to), kReach}; }

void NavHole::OnEnable() {
  Navigation::Get().holes_.Add(*this);
  Navigation::Get().changed_ = true;
}

void NavHole::OnDisable() {
  Navigation::Get().holes_.Remove(*this);
  Navigation::Get().changed_ = true;
}

HoleShape NavHole::Shape() const {
  // Half extents, kept positive for mirrored objects: a size of 1 at a scale of -2 gives 1.
  return {transform().ToWorld(center), glm::abs(size * transform().scale()) * 0.5f,
          LookRotation(Flat(transform().forward()))};
}

}  // namespace tumble
