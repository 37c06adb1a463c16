/*
 * Runs the loop of enemies and mana. An enemy walks to the player, hits on a timer and, when its
 * health runs out, announces its death, which feeds the mana bar, and then asks the pools for
 * replacements. The pools reuse inactive enemies and put them at random points. All of them work
 * against one shared count of living enemies, which decides whether a death brings more.
 */
#include "wizard_arena/enemies.h"

#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "wizard_arena/player.h"
#include "wizard_arena/spells.h"

namespace tumble::wizard_arena {
namespace {

constexpr int kManaPerKill = 10;
constexpr int kManaStep = 20;        ///< More mana for each level-up than for the last.
constexpr int kCrowdLimit = 13;      ///< Above this many living enemies a death brings no others.
constexpr int kFirstWaveLimit = 14;  ///< The first wave fills up to this many.
constexpr float kFirstWaveDelay = 3;

}  // namespace

// Enemies.

void EnemySystem::TakeDamage(int damage) {
  if (!object().IsActive()) return;
  Health -= damage;
  if (Health <= 0) Die();
}

void EnemyAI::OnStart() {
  Health = _maxHealth;
  _player = ServiceLocator::Current().Get<PlayerPosition>();
  agent = object().Get<NavAgent>();
}

void EnemyAI::OnFrame() {
  if (!_player) return;
  const Vec3 target = _player->transform().position();
  if (Distance(transform().position(), target) > stopDistance) {
    if (agent) {
      agent->SetStopped(false);
      agent->WalkTo(target);
    }
    // Out of range the timer stands still, so only time spent close to the player counts towards a
    // hit.
    return;
  }
  if (agent) agent->SetStopped(true);
  attackTimer += Time::Delta();
  if (attackTimer >= attackCooldown) {
    GlobalEventManager::SendPlayerAttacked(damage);
    // Time beyond the cooldown is dropped. With a cooldown of 1 and frames of 0.3 s, the timer
    // reads 0.3, 0.6, 0.9, 1.2, and the hit lands at 1.2 s.
    attackTimer = 0;
  }
}

void EnemyAI::Attack() { GlobalEventManager::SendPlayerAttacked(damage); }

void EnemyAI::Die() {
  const Vec3 at = transform().position();
  GlobalEventManager::SendEnemyUpdate(-1);
  // Inactive before the pools are asked below, so this same enemy can be the free one they hand
  // out.
  object().SetActive(false);
  GlobalEventManager::SendEnemyKilled();

  const ServiceLocator& services = ServiceLocator::Current();
  services.Get<DeathPool>()->CreateParticle(at);
  // Compared after this death was reported: a count of 13 still brings replacements, 14 does not.
  if (*GlobalEventManager::countEnemy > kCrowdLimit) return;
  services.Get<OneEnemyPool>()->CreateEnemy();
  // The thresholds add up. A death at level 5 brings a slime, a skeleton and an imp, so the crowd
  // grows by two; from level 15 all four pools spawn.
  const int level = services.Get<LevelOfDifficulty>()->Level;
  if (level >= 1) services.Get<TwoEnemyPool>()->CreateEnemy();
  if (level >= 5) services.Get<ThreeEnemyPool>()->CreateEnemy();
  if (level >= 15) services.Get<FourEnemyPool>()->CreateEnemy();
}

// Mana.

void LevelOfDifficulty::OnEnable() {
  GlobalEventManager::OnEnemyKilled->Subscribe(*this, &LevelOfDifficulty::OnEnemyKilled);
}

void LevelOfDifficulty::OnDisable() { GlobalEventManager::OnEnemyKilled->Unsubscribe(*this); }

// The bar is drawn before the mana is checked, so it shows full while the cards are up and falls
// back only at the next kill.
void LevelOfDifficulty::OnEnemyKilled() {
  _manaCount += kManaPerKill;
  UpdateManaBar();
  CheckMana();
  AccessToLocation();
}

void LevelOfDifficulty::UpdateManaBar() {
  if (_requirementMana > 0 && _image) {
    _image->SetFill(static_cast<float>(_manaCount) / static_cast<float>(_requirementMana));
  }
}

void LevelOfDifficulty::CheckMana() {
  if (_manaCount < _requirementMana) return;
  GlobalEventManager::SendUpdateLevel();
  SelectNewSpell();
}

void LevelOfDifficulty::SelectNewSpell() {
  // With no ability to offer, the mana and the requirement stay as they are, so each later kill
  // raises the level event and tries again.
  if (!_abilitySystem || !_abilitySystem->GetRandomAbility()) return;
  // Mana over the requirement is lost. From a requirement of 20, the second kill fills the bar,
  // the count returns to 0 and the next bar needs 40, or four kills.
  _manaCount = 0;
  _requirementMana += kManaStep;
  if (_spellsCanvas) {
    _spellsCanvas->SetAlpha(1);
    _spellsCanvas->interactable = true;
    _spellsCanvas->blocksInput = true;
  }
  // The cards are pressed: a pointer locked by the last choice is let go.
  Input::SetPointerLocked(false);
  Time::SetScale(0);
}

void LevelOfDifficulty::AccessToLocation() {
  if (Level >= _requirementLevel && _textNewLocation) _textNewLocation->SetActive(true);
}

// Pools.

void EnemyPool::Init() {
  pool.emplace(_oneEnemy, _poolCount, object());
  pool->autoExpand = _autoExpand;
}

EnemyAI& EnemyPool::Place(Span alongZ, bool restoreByReset) {
  EnemyAI& enemy = pool->GetFreeElement();
  if (restoreByReset) {
    enemy.ResetEnemy();
  } else {
    enemy.Health = enemy._maxHealth;
  }
  // The order of the draws is part of a seeded game: z, then x.
  const int z = alongZ.Pick();
  const Vec3 at(static_cast<float>(kField.Pick()), static_cast<float>(_height), static_cast<float>(z));
  // Its agent settles on the mesh there: a move of more than a metre places it afresh.
  enemy.transform().SetPosition(at);
  // `agent` is filled in by the enemy's OnStart; a copy that has not started yet is moved by its
  // transform alone.
  if (enemy.agent) enemy.agent->PlaceAt(at);
  return enemy;
}

void OneEnemyPool::Init() {
  EnemyPool::Init();
  CallAfter(kFirstWaveDelay, &OneEnemyPool::CreateOverTime);
}

void OneEnemyPool::CreateOverTime() {
  // Makes a fixed number of attempts and reads the count afresh for each, since every spawn
  // changes it. Attempts over the limit are skipped, not put off.
  for (int attempt = 0; attempt < _poolCount; ++attempt) {
    poolCountGlobal = *GlobalEventManager::countEnemy;
    if (*GlobalEventManager::countEnemy <= kFirstWaveLimit) CreateEnemy();
  }
}

void OneEnemyPool::CreateEnemy() {
  poolCountGlobal = *GlobalEventManager::countEnemy;
  Place(kField, false);
  GlobalEventManager::SendEnemyUpdate(1);
}

void TwoEnemyPool::CreateEnemy() {
  Place(kField, true);
  ++*GlobalEventManager::countEnemy;
}

void ThreeEnemyPool::CreateEnemy() {
  Place(kField, true);
  ++*GlobalEventManager::countEnemy;
}

void FourEnemyPool::CreateEnemy() {
  // Only z uses the longer span, -45 to 44; x is still drawn from `kField`.
  Place(kLongField, false);
  GlobalEventManager::SendEnemyUpdate(1);
}

}  // namespace tumble::wizard_arena
