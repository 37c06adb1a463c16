#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace tumble::plane_flight {

class CameraController;

/// The pilot on a plane's seat: one figure a character skin, of which it shows at most one. The plane's mesh batching
/// leaves the figure and everything under it out.
class PlayerMeshController : public Component {
 public:
  std::vector<Ref<Object>> playerMeshes;     ///< The figures, by skin number.
  bool isBot = false;                        ///< A rival's pilot always wears the first figure.
  std::vector<Ref<Object>> detachedObjects;  ///< Pieces thrown off by `DetachAndExplode`, removed with the figure.

  /// Shows the figure of the skin in use, or the first for a rival, and hides the others.
  void EnablePlayerMesh();
  void DisablePlayerMesh();
  /// At a crash: only hides the figures. The camera and the crash's normal are not needed for that.
  void Explode(Ref<CameraController> cam = nullptr, Vec3 crashNormal = {});
  /// Throws the figure's pieces apart and removes the figure 5 s later.
  void DetachAndExplode();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine ScatterPieces();
};

}  // namespace tumble::plane_flight
