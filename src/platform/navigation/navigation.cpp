/*
 * Keeps the current mesh and brings it up to date only when someone asks for it. Bake swaps the
 * mesh and raises `changed_`; the next query goes through Refreshed, which applies holes and links
 * before it hands the mesh out. Several changes between two queries therefore cost one update.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_markers.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/path_search.h"

namespace tumble {

void Navigation::Bake(std::vector<Vec3> triangles, const BakeSettings& settings) {
  Navigation& self = Get();
  // The new mesh is made before the old one is destroyed, so if its constructor throws, the
  // earlier mesh stays in use.
  NavMesh& mesh = Assets::Create<NavMesh>(std::move(triangles), settings);
  if (self.mesh_) Assets::Destroy(*self.mesh_);
  self.mesh_ = mesh;
  self.changed_ = true;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float reach) {
  const NavMesh* mesh = Get().Refreshed();
  const NavSpot spot = mesh ? mesh->Nearest(point, reach) : NavSpot();
  return spot ? std::optional(spot.position) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
  const NavMesh* mesh = Get().Refreshed();
  // A start out of reach gives a spot that reads as false, which SearchPath answers with an empty
  // path.
  return mesh ? SearchPath(*mesh, mesh->Nearest(from, NavAgent::kSnapReach), to) : NavPath();
}

void Navigation::Advance() {
  if (Time::Delta() <= 0) return;
  for (const Ref<NavAgent>& agent : agents_) Guarded(*agent, [&] { agent->Advance(Time::Delta()); });
}

NavMesh* Navigation::Refreshed() {
  if (!mesh_ || !changed_) return mesh_.Get();
  changed_ = false;
  ++revision_;

  std::vector<HoleShape> holes;
  for (const Ref<NavHole>& hole : holes_) holes.push_back(hole->Shape());
  mesh_->SetHoles(std::move(holes));
  std::vector<LinkEnds> links;
  for (const Ref<NavLink>& link : links_) links.push_back(link->Ends());
  mesh_->SetLinks(links);
  return mesh_.Get();
}

}  // namespace tumble
