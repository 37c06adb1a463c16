/*
 * Runs one field pickup through its spawns: it rolls income and picture, counts down, and hands
 * itself to whoever takes it. `InitializeSpawner` opens a spawn. Expiry, a completed bar and a
 * bot's touch all end it through `Despawn`, which reports to the spawn manager. Progress bars and
 * picture loads can finish after their spawn is over, so each is checked against the spawn number
 * or the picture key before it changes anything.
 */
#include "collect_steal/field/brainrot_spawner.h"

#include <cmath>

#include "collect_steal/bots/bot_hold_manager.h"
#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/short_number.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace tumble::collect_steal {
namespace {

template <class T>
Ref<T> OnOrBelowElseAbove(const Object& object) {
  // Below comes first, including inactive objects; the search goes upwards only when that finds
  // nothing.
  const Ref<T> found = object.GetBelow<T>(Search::IncludeInactive);
  return found ? found : object.GetAbove<T>();
}

}  // namespace

std::string BrainrotSpawner::FormatNumber(float value) { return ShortNumber(value, 1); }

void BrainrotSpawner::OnCreate() {
  auto& trigger = object().GetOrAdd<SphereCollider>();
  trigger.SetTrigger(true);
  trigger.SetRadius(collectionRadius);
  spawnerId = Random::Guid();
}

void BrainrotSpawner::OnStart() { Initialize(); }

void BrainrotSpawner::InitializeSpawner(BrainrotRarity newRarity) {
  // Raised before anything else, so a bar still running from the previous spawn no longer matches.
  // A bar begun at spawn 4 that ends during spawn 5 is turned away in `CompleteFor`.
  ++spawnNumber_;
  isCollected = false;
  currentImageKey.clear();
  rarity = newRarity;
  Initialize();
}

void BrainrotSpawner::ResetCollectParts() {
  if (progressBarFill) progressBarFill->SetFill(0);
  if (collectButton) collectButton->object().SetActive(false);
}

void BrainrotSpawner::ShowBadge() {
  for (int index = 0; index < std::ssize(rarityIndicators); ++index) {
    if (rarityIndicators[index]) rarityIndicators[index]->SetActive(index == static_cast<int>(rarity));
  }
}

void BrainrotSpawner::Initialize() {
  const auto assets = BrainrotAssetManager::Instance;
  config = assets ? assets->GetConfig(rarity) : nullptr;
  if (!config) {
    object().SetActive(false);
    return;
  }
  // No shown second equals -1 at a fresh start, so the first tick writes the timer text even if
  // the last spawn ended on the same number.
  lastDisplayedSecond = -1;
  lifetimeTimer = config->lifetime;
  currentIncomePerSecond = Random::Range(config->minIncomePerSecond, config->maxIncomePerSecond);
  if (incomeText) incomeText->SetText("$" + FormatNumber(currentIncomePerSecond) + "/s");
  ShowBadge();
  ResetCollectParts();
  if (brainrotImage) {
    // Clears the previous spawn's picture, which would otherwise show until the new one arrives.
    brainrotImage->SetSprite({});
    const std::string key = config->GetRandomImageKey();
    // Must be set before the load: a cached picture arrives inside that call, and the callback
    // compares its key with this field.
    currentImageKey = key;
    if (!key.empty()) {
      assets->LoadBrainrotSprite(key, WhileAlive(*this, [this, key](const std::optional<Sprite>& sprite) {
                                   // A roll that has been replaced since keeps its picture to itself.
                                   if (sprite && brainrotImage && currentImageKey == key)
                                     brainrotImage->SetSprite(*sprite);
                                 }));
    }
  }
  // A search of the whole scene, so it is made again only when the player it found has gone.
  if (!playerTransform || playerTransform->tag != playerTag) playerTransform = Scene::Active().FindTagged(playerTag);
  ResetCollectParts();
}

void BrainrotSpawner::TickTimer(float deltaTime) {
  if (isCollected) return;
  lifetimeTimer -= deltaTime;
  // Rounded up, so 59.98 seconds left reads 60 and 0.3 reads 1. The text is written only when the
  // whole second changes, not at each frame.
  const int second = static_cast<int>(std::ceil(lifetimeTimer));
  if (second != lastDisplayedSecond) {
    lastDisplayedSecond = second;
    if (timerText) timerText->SetText(std::to_string(second));
  }
  if (lifetimeTimer <= 0) Despawn();
}

void BrainrotSpawner::SetVisible(bool visible) {
  if (canvas) canvas->SetEnabled(visible);
}

void BrainrotSpawner::OnTriggerEnter(Collider& other) {
  Object& entering = other.object();
  if (entering.tag == playerTag) {
    const Ref<HoldManager> carrier = OnOrBelowElseAbove<HoldManager>(entering);
    // A carrier that is already filling a bar keeps it; this touch starts nothing.
    if (!carrier || carrier->isProgressActive || isCollected) return;
    const int spawn = spawnNumber_;
    // The spawn number is captured by value, as it was when the bar began. The last argument names
    // this pickup as the bar's source, and `OnTriggerExit` cancels with the same pointer.
    carrier->StartProgress(collectionHoldTime,
                           WhileAlive(*this, [this, spawn, carrier] { CompleteFor(spawn, carrier); }), {}, this);
    return;
  }
  if (entering.tag == "Bot") CollectByBot(entering);
}

void BrainrotSpawner::CompleteFor(int spawn, Ref<HoldManager> carrier) {
  // A bar that outlived its spawn, by expiry or by a bot, takes nothing: not the old spawn, nor the one that reused
  // this object meanwhile.
  if (spawn != spawnNumber_ || isCollected || !object().IsActive() || !carrier) return;
  // Marked before the handover, so that a touch during it cannot take the pickup twice. The mark
  // stays until `InitializeSpawner`.
  isCollected = true;
  // The handover comes before `Despawn`, which switches off or destroys the very object that the
  // carrier is given.
  carrier->PickupBrainrot(this);
  Despawn();
}

void BrainrotSpawner::OnTriggerExit(Collider& other) {
  if (other.object().tag != playerTag) return;
  if (const Ref<HoldManager> carrier = OnOrBelowElseAbove<HoldManager>(other.object())) carrier->CancelProgress(this);
}

void BrainrotSpawner::CollectByBot(Object& bot) {
  // A bot may arrive while the player's bar is filling. It wins, and the bar then finds the pickup
  // collected or off.
  if (isCollected) return;
  const Ref<BotHoldManager> carrier = bot.GetAbove<BotHoldManager>();
  if (!carrier) return;
  isCollected = true;
  carrier->PickupBrainrot(this);
  Despawn();
}

void BrainrotSpawner::Despawn() {
  // The manager is told first, while the object still exists. It reads the same
  // `respawnAfterDespawn` flag: what it queues is only switched off here, and what it does not
  // queue is destroyed.
  if (const auto manager = BrainrotSpawnManager::Instance) manager->OnSpawnerDespawned(this);
  if (respawnAfterDespawn) {
    object().SetActive(false);
  } else {
    object().Destroy();
  }
}

void BrainrotSpawner::UpdateBillboard() {
  if (!canvas || !playerTransform) return;
  BrainrotSpawnManager::TurnPanel(canvas->transform(), playerTransform->transform().position(), billboardOnlyY);
}

}  // namespace tumble::collect_steal
