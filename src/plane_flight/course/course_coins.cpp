/*
 * Decides once, when the coin starts, whether it is there at all. A later touch by a plane part
 * then pays the wallet, plays the sound and effect, and switches the coin off.
 */
#include "plane_flight/course/course_coins.h"

#include "plane_build/economy/plane_wallet.h"
#include "plane_flight/part_markers.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace tumble::plane_flight {

void CoinPickup::OnStart() {
  // Drawn before the wallet search, so a coin that drops out never looks for it.
  if (Random::Value() > spawnChance) {
    object().SetActive(false);
    return;
  }
  if (!moneyManager) moneyManager = Scene::Active().Find<plane_build::MoneyManagerBP>();
  if (!moneyManager) {
    Log::Error("{}: MoneyManager не найден в сцене — монеты не смогут начислять награду", object().Path());
  }
}

void CoinPickup::OnTriggerEnter(Collider& other) {
  // Without a wallet the coin stays hanging: a touch neither pays nor removes it.
  if (!moneyManager || !other.object().Get<PlayerPart>()) return;
  moneyManager->AddCurrency(reward);

  const Vec3 where = transform().position();
  if (pickupClip) {
    PlayClipAtPoint(pickupClip, where);
  } else if (sfxSource) {
    sfxSource->Play();
  }
  if (pickupEffect) Spawn(pickupEffect, {.position = where, .rotation = Quat(1, 0, 0, 0)}).Destroy(2);
  object().SetActive(false);
}

}  // namespace tumble::plane_flight
