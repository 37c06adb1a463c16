#pragma once

#include "platform/scene/object.h"

namespace tumble::course {

/// A trigger that kills the player and the bots. After a player's entry it ignores the player for 2 s.
class KillZone : public Component {
 protected:
  bool KillOnlyPlayer = false;  ///< Bots pass unharmed. Only some of the family offer it.

 private:
  void OnEnable() override { busyUntil_ = 0; }
  void OnTriggerEnter(Collider& other) override;

  double busyUntil_ = 0;
};

class kill : public KillZone {
 public:
  using KillZone::KillOnlyPlayer;
};

class KillWave : public KillZone {
 public:
  using KillZone::KillOnlyPlayer;
};

class kill_palka : public KillZone {};
class kill1 : public KillZone {};

}  // namespace tumble::course
