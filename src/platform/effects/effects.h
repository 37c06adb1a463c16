#pragma once

#include "platform/graphics/overlay.h"
#include "platform/scene/live_list.h"

namespace tumble {

class Effect;

/// Steps the live particles and trails, and turns them and the lines into meshes for the camera.
class Effects : public Current<Effects> {
 public:
  // For the frame loop.
  void Advance();
  /// The meshes are good until the next frame.
  void AddTo(Overlays& overlays);

 private:
  friend class Effect;

  LiveList<Effect> live_;
};

}  // namespace tumble
