#pragma once

#include "platform/scene/object.h"

namespace tumble {
class AudioClip;
class AudioSource;
}  // namespace tumble
namespace tumble::plane_build {
class MoneyManagerBP;
}

namespace tumble::plane_flight {

/// A coin hanging over the canyon, on a trigger. Only some of a tile's coins are there at all, and a part of the
/// player's plane that touches one banks it. A taken or missing coin stays away for the rest of the scene, also on a
/// tile that comes round again.
class CoinPickup : public Component {
 public:
  int reward = 10;                                ///< Coins paid.
  Ref<AudioClip> pickupClip;                      ///< Played where the coin was.
  Ref<AudioSource> sfxSource;                     ///< Played when there is no clip.
  Template pickupEffect;                          ///< Optional; gone after 2 s.
  float spawnChance = 0.2f;                       ///< 0..1: the chance that the coin is there at all.
  Ref<plane_build::MoneyManagerBP> moneyManager;  ///< The workshop's wallet; found at start.

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tumble::plane_flight
