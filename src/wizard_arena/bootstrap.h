#pragma once

#include "platform/scene/component.h"

namespace tumble::course {
class ExampleCharacterController;
}

// What each arena scene starts with: its services registered and started in a fixed order.
namespace tumble::wizard_arena {

class AbilitySystem;
class BackSettings;
class DeathPool;
class FireBallPool;
class FourEnemyPool;
class LevelOfDifficulty;
class OneEnemyPool;
class PickUpPool;
class PlayerPosition;
class ThreeEnemyPool;
class TwoEnemyPool;

/// Registers the scene's services as it is created, and starts them once every object of the scene stands. Each
/// arena scene begins with a count of no living enemies, whatever the last one left.
class Bootstrap : public Component {
 public:
  Ref<AbilitySystem> _abilitySystem;
  Ref<course::ExampleCharacterController> _exampleCharacterController;
  Ref<FireBallPool> _fireBallPool;
  Ref<OneEnemyPool> _oneEnemyPool;
  Ref<LevelOfDifficulty> _levelOfDifficulty;
  Ref<TwoEnemyPool> _twoEnemyPool;
  Ref<PlayerPosition> _playerPosition;
  Ref<DeathPool> _deathPool;
  Ref<ThreeEnemyPool> _threeEnemyPool;
  Ref<FourEnemyPool> _fourEnemyPool;
  Ref<BackSettings> _backSettings;
  Ref<PickUpPool> _pickUpPool;

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// Lets a map that the end menu loaded, frozen, run.
class StartGame : public Component {
 private:
  void OnStart() override;
};

}  // namespace tumble::wizard_arena
