#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/navigation/nav_markers.h"

// A designer's aids, beside a `NavLink`, for finding a link that misses the mesh. They take no part in play.
namespace tumble::course {

/// Draws the link as a bar that tells whether bots can use it, and snaps its ends onto the mesh.
class NavMeshLinkGizmoColor : public Component {
 public:
  Ref<NavLink> link;  ///< Without one, that on its own object.
  Color connectedColor{0, 1, 0};
  Color disconnectedColor{1, 0, 0};
  float lineWidth = 0.5f;              ///< Metres.
  float sampleRadius = 0.2f;           ///< Metres around an end within which there has to be mesh,
  float maxHeightDelta = 1;            ///< and how far above or below the end that may lie.
  float snapMaxVerticalDistance = 25;  ///< Metres up and down that a snap looks for ground.
  LayerMask snapRaycastMask = LayerMask::All();
  float snapVerticalOffset = 0;  ///< Metres added to a snapped end.

  void Draw(Object& sketch) const;
  /// An end with no mesh above or below it stays as it is.
  void SnapStartToNavMesh() { Snap(&NavLink::from); }
  void SnapEndToNavMesh() { Snap(&NavLink::to); }
  void SnapBothEndsToNavMesh();

 private:
  Ref<NavLink> Link() const { return link ? link : object().Get<NavLink>(); }
  std::optional<Vec3> MeshAt(Vec3 point) const;
  std::optional<Vec3> MeshAlong(Vec3 point, Vec3 direction) const;
  void Snap(Vec3 NavLink::*end);
};

/// Draws the link on its object as a line between two spheres, coloured by whether there is mesh near both.
class NavMeshLinkVisualizer : public Component {
 public:
  Color validLinkColor{0, 1, 0};
  Color invalidLinkColor{1, 0, 0};
  float lineThickness = 0.2f;  ///< Metres; the spheres' radius.

  void Draw(Object& sketch) const;
};

}  // namespace tumble::course
