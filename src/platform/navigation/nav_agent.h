#pragma once

#include <optional>

#include "platform/navigation/nav_path.h"
#include "platform/navigation/nav_spot.h"
#include "platform/scene/object.h"

namespace tumble {

class NavMesh;

/// Walks its object over the navigation mesh. Commands to a disabled or off-mesh agent do nothing.
/// Enabling it, or moving its object by more than a metre, acts as `PlaceAt` there: disable it to move the object
/// freely.
class NavAgent : public Component {
 public:
  static constexpr float kSnapReach = 3;  ///< Metres within which a placed agent finds the mesh.

  float speed = 3.5f;          ///< Metres a second.
  float acceleration = 8;      ///< Metres a second squared.
  float turnSpeed = 360;       ///< Degrees a second. Only its facing turns this slowly, not its course.
  float stoppingDistance = 0;  ///< Metres before the path's end at which it has arrived.
  float radius = 0.5f;         ///< Metres that other agents try to keep clear of. At 0 it avoids nobody.
  float heightOffset = 0;      ///< Metres from the mesh up to the object's origin.
  bool brakes = true;          ///< Slows down before the path's end.
  bool turnsItself = true;     ///< Faces where it walks.
  bool crossesLinks = true;    ///< In a straight line. Otherwise it halts at a link until `FinishLink`.

  /// Also while it is on a link.
  bool IsOnMesh();
  /// Moves it to the mesh's nearest point and forgets path and link. Works off the mesh too; false if it is off it now.
  bool PlaceAt(Vec3 point);

  /// Finds a path at once; false if the command did nothing. A stopped agent stays stopped.
  bool WalkTo(Vec3 point);
  /// Also zeroes its velocity. Arrival does the same.
  void ClearPath();
  /// A stopped agent keeps its path and stands still; its velocity is zero at once.
  void SetStopped(bool stopped);
  bool stopped() const { return stopped_; }
  Vec3 velocity() const { return velocity_; }

  /// The last point given to `WalkTo` since it was placed; else where it was placed.
  Vec3 destination() const { return destination_; }
  /// What is left to walk. The first corner is where the agent is.
  const NavPath& path() const { return path_; }
  bool HasPath() const { return path_.status != PathStatus::None; }
  /// Along the whole path; 0 without one.
  float RemainingDistance() const { return path_.Length(); }

  bool IsOnLink() const { return linkEnd_.has_value(); }
  /// The far end, on the mesh, of the link that it is on. Throws when it is on none.
  Vec3 LinkEnd() const { return linkEnd_.value(); }
  /// Puts it at the link's far end, from where it walks on.
  void FinishLink();

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  /// Catches up with changes to the mesh and with moves of its object. Null when it is off the mesh.
  const NavMesh* Settle();
  void Snap(Vec3 point);
  void Plan(const NavMesh& mesh);
  void Forget();
  void Advance(float seconds);
  void Walk(const NavMesh& mesh, float seconds);
  void CrossLink(float seconds);
  /// The velocity with which it gives way to the others.
  Vec3 Avoidance() const;
  void MoveObject();

  NavSpot spot_;
  Vec3 objectPosition_;  ///< As last seen, to notice when others move the object.
  Vec3 destination_;
  Vec3 velocity_;
  NavPath path_;
  std::optional<Vec3> linkEnd_;
  float pace_ = 0;  ///< Metres a second along the path.
  uint32_t revision_ = 0;
  bool stopped_ = false;
};

}  // namespace tumble
