#pragma once

#include "platform/core/color.h"
#include "platform/navigation/nav_markers.h"

// Aids for laying out the `NavLink` on their object. They do nothing until they are called.
namespace tumble::course {

/// Shows whether both ends of a link reach the mesh, and can move them onto it.
class NavMeshLinkGizmoColor : public Component {
 public:
  Color connectedColor{0, 1, 0, 1};
  Color disconnectedColor{1, 0, 0, 1};
  float lineWidth = 0.5f;              ///< Metres, like all that follow.
  float sampleRadius = 0.2f;           ///< Round an end, within which the mesh has to be,
  float maxHeightDelta = 1;            ///< and no more than this above or below.
  float snapMaxVerticalDistance = 25;  ///< How far up and down a snap looks for a floor.
  float snapVerticalOffset = 0;
  LayerMask snapRaycastMask = LayerMask::All();

  /// Adds the bar to the scene, or brings it up to date.
  void Draw();
  void SnapStartToNavMesh() { Snap(&NavLink::from); }
  void SnapEndToNavMesh() { Snap(&NavLink::to); }
  void SnapBothEndsToNavMesh() { SnapStartToNavMesh(), SnapEndToNavMesh(); }

 private:
  std::optional<Vec3> MeshPointAt(Vec3 point) const;
  void Snap(Vec3 NavLink::*end);
};

/// A coarser picture: a thin line with a ring at each end, valid when the mesh is within a metre of both.
class NavMeshLinkVisualizer : public Component {
 public:
  Color validLinkColor{0, 1, 0, 1};
  Color invalidLinkColor{1, 0, 0, 1};
  float lineThickness = 0.2f;  ///< Metres: the radius of the rings.

  void Draw();
};

}  // namespace tumble::course
