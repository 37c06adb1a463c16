#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/bake_settings.h"
#include "platform/navigation/nav_path.h"
#include "platform/scene/live_list.h"

namespace tumble {

class NavAgent;
class NavHole;
class NavLink;
class NavMesh;

/// The scene's navigation mesh: where bots can walk. Without one, every agent is off the mesh.
class Navigation : public Current<Navigation> {
 public:
  /// Makes the mesh from world triangles, three corners each, wound as in mesh.h. Pass floors and what blocks them, and
  /// no scenery: the time goes with the area. It replaces an earlier mesh, and lasts until the scene changes.
  static void Bake(std::vector<Vec3> triangles, const BakeSettings& settings = {});

  /// The mesh's nearest point, if there is one within `reach` metres.
  static std::optional<Vec3> NearestPoint(Vec3 point, float reach);
  /// Over links too. `from` has to be within 3 m of the mesh.
  static NavPath FindPath(Vec3 from, Vec3 to);

  // For the frame loop.
  void Advance();

 private:
  friend class NavAgent;
  friend class NavHole;
  friend class NavLink;

  /// The mesh with its holes and links up to date, or null.
  NavMesh* Refreshed();

  Ref<NavMesh> mesh_;
  LiveList<NavAgent> agents_;
  LiveList<NavHole> holes_;
  LiveList<NavLink> links_;
  bool changed_ = false;
  uint32_t revision_ = 0;  ///< Rises whenever earlier paths may no longer hold.
};

}  // namespace tumble
