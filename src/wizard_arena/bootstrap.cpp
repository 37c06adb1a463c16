/*
 * Registers the arena's twelve services as the scene is created, then initialises nine of them in
 * a fixed order at start. The two passes matter because one service may look up another:
 * BackSettings, for one, reads LevelOfDifficulty inside its Init.
 */
#include "wizard_arena/bootstrap.h"

#include "course/player/lobby/lobby_controller.h"
#include "wizard_arena/enemies.h"
#include "wizard_arena/menus.h"
#include "wizard_arena/player.h"
#include "wizard_arena/spells.h"

namespace tumble::wizard_arena {

void Bootstrap::OnCreate() {
  // The last game's count would hold this one's crowd back.
  *GlobalEventManager::countEnemy = 0;
  // Must come before the first Register, which needs the current locator.
  ServiceLocator::Initialize();
  ServiceLocator& services = ServiceLocator::Current();
  services.Register(_abilitySystem.Get());
  services.Register(_exampleCharacterController.Get());
  services.Register(_fireBallPool.Get());
  services.Register(_oneEnemyPool.Get());
  services.Register(_levelOfDifficulty.Get());
  services.Register(_twoEnemyPool.Get());
  services.Register(_playerPosition.Get());
  services.Register(_deathPool.Get());
  services.Register(_threeEnemyPool.Get());
  services.Register(_fourEnemyPool.Get());
  services.Register(_backSettings.Get());
  services.Register(_pickUpPool.Get());
}

void Bootstrap::OnStart() {
  const ServiceLocator& services = ServiceLocator::Current();
  services.Get<AbilitySystem>()->Init();
  services.Get<FireBallPool>()->Init();
  services.Get<OneEnemyPool>()->Init();
  services.Get<TwoEnemyPool>()->Init();
  services.Get<DeathPool>()->Init();
  services.Get<ThreeEnemyPool>()->Init();
  services.Get<FourEnemyPool>()->Init();
  services.Get<BackSettings>()->Init();
  services.Get<PickUpPool>()->Init();
}

// The end menu stops time, and its two map launches load a scene without starting it again, so the
// loaded map does that here.
void StartGame::OnStart() { Time::SetScale(1); }

}  // namespace tumble::wizard_arena
