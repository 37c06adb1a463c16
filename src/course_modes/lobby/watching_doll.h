#pragma once

#include "platform/scene/object.h"

namespace tumble {
class AudioSource;
}
namespace tumble::course {
class BotManagerInPoints;
}

namespace tumble::course_modes {

class playerCheck;

/// The doll of the doll level. It sings with its back to the field, turns round, and watches: whoever moves while it
/// watches is caught. It plays while shown.
class WatchingDoll : public Component {
 public:
  float shortestAway = 3;     ///< Seconds with its back turned, singing.
  float longestAway = 5;      ///< Seconds.
  float turnDuration = 0.7f;  ///< Seconds, each way.
  float lookDuration = 3;     ///< Seconds. Longer than the 2 s that a move takes to count, or nobody is caught.

  Ref<playerCheck> player;
  Ref<course::BotManagerInPoints> bots;  ///< Optional; they stop while it watches.
  Ref<Object> head;            ///< Faces along the parent's +z while watching, and the other way while singing.
  Ref<Object> eyes;            ///< Optional; shown, glowing, while it watches.
  Ref<AudioSource> tune;       ///< Optional; a loop, while it sings.
  Ref<AudioSource> turnSound;  ///< Optional; as it turns to watch.
  Ref<Object> runSign;         ///< Optional; shown while it sings.
  Ref<Object> freezeSign;      ///< Optional; shown from the turn until it has turned away again.

  bool IsWatching() const { return watching_; }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Play();
  Routine Turn(float yaw);
  void Watch(bool watching);

  bool watching_ = false;
};

}  // namespace tumble::course_modes
