#pragma once

#include "platform/scene/object.h"

namespace tumble::course_modes {
class LavaController;
}

namespace tumble::course {

/// A trigger that kills the player and the bots. After a player's entry it ignores the player for 2 s.
class KillZone : public Component {
 protected:
  bool KillOnlyPlayer = false;  ///< Bots pass unharmed. Only some of the family offer it.
  /// Adds the first of the two hits, which together kill from full health. Forced on at start, whatever the scene
  /// says. Only some of the family offer it.
  bool IsAbsoluteKiller = true;
  /// Starts again from the bottom once a player's death has played out. Only some of the family offer it.
  Ref<course_modes::LavaController> lavaController;

 private:
  void OnEnable() override { busyUntil_ = 0; }
  void OnStart() override { IsAbsoluteKiller = true; }
  void OnTriggerEnter(Collider& other) override;
  void RestartLava();

  double busyUntil_ = 0;
};

class kill : public KillZone {
 public:
  using KillZone::IsAbsoluteKiller;
  using KillZone::KillOnlyPlayer;
  using KillZone::lavaController;
};

class KillWave : public KillZone {
 public:
  using KillZone::KillOnlyPlayer;
};

class kill_palka : public KillZone {};
class kill1 : public KillZone {
 public:
  using KillZone::lavaController;
};

}  // namespace tumble::course
