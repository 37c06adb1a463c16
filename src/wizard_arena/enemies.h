#pragma once

#include "platform/scene/component.h"
#include "wizard_arena/field.h"
#include "wizard_arena/pool.h"
#include "wizard_arena/services.h"

namespace tumble {
class Group;
class Image;
class NavAgent;
}  // namespace tumble

// The crowd that chases the wizard, and the mana that its deaths bring.
namespace tumble::wizard_arena {

class AbilitySystem;
class OneEnemyPool;
class PlayerPosition;

/// What a blast or a spell can hurt.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(int damage) = 0;
};

/// Health, and a death when it runs out.
class EnemySystem : public Component, public IDamageable {
 public:
  int _maxHealth = 100;
  int Health = 0;
  Ref<OneEnemyPool> Pool;  ///< Nothing sets or reads it.

  /// An enemy already dead, and so back in its pool, takes no more: two hits in one step kill it once.
  void TakeDamage(int damage) override;
  void ResetEnemy() { Health = _maxHealth; }

 protected:
  virtual void Die() = 0;
};

/// Walks at the player and, once close enough, hits at its own pace.
class EnemyAI : public EnemySystem {
 public:
  float stopDistance = 5;    ///< Metres.
  float attackCooldown = 1;  ///< Seconds between hits.
  int damage = 0;
  Ref<NavAgent> agent;
  float attackTimer = 0;  ///< Seconds gathered towards the next hit; it survives walking away.
  Ref<PlayerPosition> _player;

  /// Hits at once. For animation cues; no code calls it.
  void Attack();

 protected:
  void Die() override;

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// The map's difficulty and the mana bar that each kill fills. A full bar pauses the game for the spell cards.
class LevelOfDifficulty : public Component, public IService {
 public:
  int Level = 1;  ///< The map's; nothing changes it in play.
  int _manaCount = 0;
  int _requirementMana = 0;
  Ref<Image> _image;  ///< The mana bar.
  Ref<Group> _spellsCanvas;
  Ref<AbilitySystem> _abilitySystem;
  int _requirementLevel = 0;  ///< From this level on the new-location notice shows.
  Ref<Object> _textNewLocation;

  void OnEnemyKilled();
  void UpdateManaBar();
  void CheckMana();
  void SelectNewSpell();
  void AccessToLocation();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// What the four enemy pools share: a pool of `EnemyAI` copies made under the component at `Init`.
class EnemyPool : public Component, public IService {
 public:
  int _poolCount = 3;
  bool _autoExpand = false;
  Template _oneEnemy;
  int _height = 0;  ///< Metres: where spawned enemies stand.
  std::optional<PoolMono<EnemyAI>> pool;

  virtual void Init();

 protected:
  /// A free enemy at a whole-metre point of the ground, across the field and `alongZ`, its health restored by a reset
  /// or else by a refill.
  EnemyAI& Place(Span alongZ, bool restoreByReset);
};

/// The slimes: the first wave, and one more at every death.
class OneEnemyPool : public EnemyPool {
 public:
  int poolCountGlobal = 0;  ///< The count of living enemies at the last spawn.

  /// Also brings the first enemies 3 s later.
  void Init() override;
  void CreateOverTime();
  void CreateEnemy();
};

/// The skeletons, from level 1.
class TwoEnemyPool : public EnemyPool {
 public:
  void CreateEnemy();
};

/// The imps, from level 5.
class ThreeEnemyPool : public EnemyPool {
 public:
  void CreateEnemy();
};

/// The golems, from level 15, over a longer hall.
class FourEnemyPool : public EnemyPool {
 public:
  void CreateEnemy();
};

}  // namespace tumble::wizard_arena
