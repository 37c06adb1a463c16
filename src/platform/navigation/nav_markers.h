#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/object.h"

namespace tumble {

struct HoleShape;
struct LinkEnds;

/// A two-way jump or climb, of any length, between two places on the navigation mesh. It counts while it is live, so
/// keep it out of sections that are streamed. It does not follow its object: switch it off and on after a move.
class NavLink : public Component {
 public:
  static constexpr float kReach = 1.5f;  ///< Metres from each end within which the mesh has to be.

  Vec3 from;  ///< In its object's space.
  Vec3 to;

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  LinkEnds Ends() const;
};

/// While it is live, carves an upright box out of the navigation mesh, with the bake's margin around it, and cuts the
/// links that end there. It does not follow its object: switch it off and on after a move.
class NavHole : public Component {
 public:
  Vec3 center;   ///< In its object's space.
  Vec3 size{1};  ///< Scaled with its object. It has to touch the floor, or leave too little headroom over it.

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;
  HoleShape Shape() const;
};

}  // namespace tumble
