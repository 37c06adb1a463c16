/*
 * Offers two spells at a time, turns a choice into a new spell or an upgrade, and runs what the
 * spells do. A first choice spawns the spell's template; a repeated one raises the level and the
 * damage and sends the level event, which the health and speed bonuses answer. Levels and damage
 * live in shared spell assets, so a spell already in play hits with the upgraded damage.
 */
#include "wizard_arena/spells.h"

#include "course/player/lobby/lobby_controller.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "wizard_arena/enemies.h"
#include "wizard_arena/player.h"

namespace tumble::wizard_arena {
namespace {

constexpr int kDamagePerUpgrade = 10;

/// A uniform point inside the unit disc.
Vec2 InsideUnitCircle() {
  // Draws from the square and rejects its corners, which keeps the spread even: (0.9, 0.9) has a
  // squared length of 1.62 and is drawn again.
  while (true) {
    const Vec2 point(Random::Range(-1, 1), Random::Range(-1, 1));
    if (point.x * point.x + point.y * point.y <= 1) return point;
  }
}

// The view points into the spell's own text, so it must be used while that text stands unchanged.
std::string_view FirstOf(const std::vector<std::string>& texts) {
  return texts.empty() ? std::string_view() : std::string_view(texts.front());
}

}  // namespace

// The cards.

void AbilitySystem::Init() {
  if (_firstButton) _firstButton->Bind(*this, &AbilitySystem::SelectAbilityFirst);
  if (_secondButton) _secondButton->Bind(*this, &AbilitySystem::SelectAbilitySecond);
  if (_randomSpell) _randomSpell->Bind(*this, &AbilitySystem::RandomSpell);
  GetRandomAbility();
}

bool AbilitySystem::GetRandomAbility() {
  const int count = static_cast<int>(abilities.size());
  // With a single spell both draws would be 0, and the search for a different second one would
  // never end.
  if (count < 2) {
    Log::Error("{}: the spell cards need two spells at least, and the catalogue has {}", object().Path(), count);
    return false;
  }
  const int first = Random::Int(0, count);
  int second = Random::Int(0, count);
  while (second == first) second = Random::Int(0, count);
  // Both entries must be filled, for the cards dereference them.
  abilityFirst = abilities[first];
  abilitySecond = abilities[second];
  ShowAbilitiesUI(*abilityFirst, *abilitySecond);
  return true;
}

void AbilitySystem::ShowAbilitiesUI(const AbilitiesInfo& first, const AbilitiesInfo& second) {
  if (_firstCard) _firstCard->SetText(FirstOf(first.AbilityName));
  if (_secondCard) _secondCard->SetText(FirstOf(second.AbilityName));
  if (_firstDescription) _firstDescription->SetText(FirstOf(first.AbilityDescription));
  if (_secondDescription) _secondDescription->SetText(FirstOf(second.AbilityDescription));
  // The picture slots would show the spells' templates; the cards show text only.
}

// Chooses between the two cards on offer, not from the whole catalogue.
void AbilitySystem::RandomSpell() { HandleAbilitySelection(Random::Value() > 0.5f ? abilityFirst : abilitySecond); }

void AbilitySystem::HandleAbilitySelection(Ref<AbilitiesInfo> selectedAbility) {
  Input::SetPointerLocked(true);
  if (!selectedAbility) return;
  // Owned means that this very asset is in the arsenal; equal names do not count.
  if (std::ranges::find(playerArsenal, selectedAbility) != playerArsenal.end()) {
    UpgradeAbility(*selectedAbility);
  } else {
    // A first choice leaves the level as it is and sends no event. It counts as owned even when
    // there is no template to spawn.
    playerArsenal.push_back(selectedAbility);
    if (selectedAbility->AbilityPrefab && _placeToSpell) {
      Spawn(selectedAbility->AbilityPrefab,
            {.parent = _placeToSpell, .position = _placeToSpell->transform().position(), .rotation = Quat()});
    }
  }
  HideAndReset();
}

void AbilitySystem::UpgradeAbility(AbilitiesInfo& ability) {
  ++ability.AbilityLevel;
  // Sent between the two changes, so listeners see the new level with the old damage: from level 0
  // and 20 they get 1 and 20, and the spell ends at 30.
  GlobalEventManager::SendLevelUpdated(ability);
  ability.Damage += kDamagePerUpgrade;
}

void AbilitySystem::HideAndReset() {
  if (_canvasGroup) {
    // Transparency alone would leave unseen cards that still take clicks, so input is switched off
    // as well.
    _canvasGroup->SetAlpha(0);
    _canvasGroup->interactable = false;
    _canvasGroup->blocksInput = false;
  }
  Time::SetScale(1);
}

// Undoes the upgrades: a spell with a default of 20 goes from level 3 and 50 back to 0 and 20.
void AbilitySystem::ResetData() {
  for (const Ref<AbilitiesInfo>& ability : abilities) {
    if (!ability) continue;
    ability->AbilityLevel = 0;
    ability->Damage = ability->DefaultDamage;
  }
}

// Spells.

void EndlessAbilities::OnStart() {
  if (const Ref<PlayerPosition> player = ServiceLocator::Current().Get<PlayerPosition>())
    playerTransform = player->object();
  if (!playerTransform) return;
  StartRoutine(PopUp());
}

Routine EndlessAbilities::PopUp() {
  // Read once a round, so clearing the flag lets the current showing finish and hide.
  while (_isEndless) {
    // Tested each round, because either object may go during the waits.
    if (!playerTransform || !_objectToRespawn) co_return;
    const Vec3 player = playerTransform->transform().position();
    const Vec2 offset = InsideUnitCircle() * _spawnRadius;
    // The disc lies flat: with a radius of 4, the point (0.5, -0.5) lands 2 metres along x and -2
    // along z from the player, at a fixed height.
    _objectToRespawn->transform().SetPosition({player.x + offset.x, _positionY, player.z + offset.y});
    _objectToRespawn->SetActive(true);
    co_await Seconds(_timeToHide);
    if (_objectToRespawn) _objectToRespawn->SetActive(false);
    co_await Seconds(Random::Range(_spawnInterval, kLongestPause));
  }
}

void BoneWaves::OnEnable() {
  GlobalEventManager::OnLevelUpdated->Subscribe(*this, [](const AbilitiesInfo&) {});
}

void BoneWaves::OnDisable() { GlobalEventManager::OnLevelUpdated->Unsubscribe(*this); }

// Replaces the base start without calling it, so the popping routine never runs for a shield.
void Shield::OnStart() {
  const Ref<PlayerPosition> player = ServiceLocator::Current().Get<PlayerPosition>();
  if (!player) return;
  playerTransform = player->object();
  object().SetParent(*playerTransform, Keep::WorldPose);
  // Set after the parent, so that the offset is measured from the player.
  transform().SetLocalPosition({0, -0.5f, 0});
}

void HealthAdd::OnEnable() {
  GlobalEventManager::OnLevelUpdated->Subscribe(
      *this, [](const AbilitiesInfo&) { ServiceLocator::Current().Get<PlayerPosition>()->Health += kHealth; });
}

void HealthAdd::OnDisable() { GlobalEventManager::OnLevelUpdated->Unsubscribe(*this); }

void SpeedBonus::OnEnable() {
  GlobalEventManager::OnLevelUpdated->Subscribe(*this, [](const AbilitiesInfo&) {
    // The walker must be registered before an upgrade comes, since the lookup throws for an
    // unknown name. The gains add up: five upgrades make 1 metre a second.
    ServiceLocator::Current().Get<course::ExampleCharacterController>()->MaxStableMoveSpeed += kSpeed;
  });
}

void SpeedBonus::OnDisable() { GlobalEventManager::OnLevelUpdated->Unsubscribe(*this); }

void SpellDamage::OnTriggerEnter(Collider& other) {
  if (!_ability) return;
  // Without an `EnemySystem` the pointer is null, the cast keeps it null, and the object is passed
  // over.
  if (auto* enemy = dynamic_cast<IDamageable*>(other.object().Get<EnemySystem>().Get()))
    enemy->TakeDamage(_ability->Damage);
}

}  // namespace tumble::wizard_arena
