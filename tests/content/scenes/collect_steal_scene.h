#pragma once

#include <algorithm>

#include "collect_steal/carrying/hold_manager.h"
#include "collect_steal/field/brainrot_spawn_manager.h"
#include "collect_steal/field/brainrot_spawner.h"
#include "support/test_game.h"

namespace tumble::scenes {

/// Stands the player on the field's nearest find until it is picked up, after the field has had time to fill.
inline collect_steal::HoldManager& FetchTheNearestFind(support::TestGame& game) {
  using collect_steal::BrainrotSpawner;
  game.Wait(3);
  const std::vector<Ref<BrainrotSpawner>> live = collect_steal::BrainrotSpawnManager::Instance->GetActiveSpawners();
  EXPECT_FALSE(live.empty());
  auto& hands = *game.Player()->Get<collect_steal::HoldManager>();
  if (live.empty()) return hands;
  const Ref<BrainrotSpawner> nearest = *std::ranges::min_element(
      live, {}, [](const Ref<BrainrotSpawner>& each) { return each->transform().position().z; });
  game.PlacePlayer(nearest->transform().position());
  game.Wait(1.5f);
  return hands;
}

}  // namespace tumble::scenes
