#pragma once

#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "wizard_arena/services.h"

namespace tumble {
class Button;
class Group;
class Label;
}  // namespace tumble

// The spells that a full mana bar offers, two cards at a time, and what the chosen ones do.
namespace tumble::wizard_arena {

/// One spell. Shared by the maps: levels and damage last across scene loads until `ResetData` at a game's end.
class AbilitiesInfo : public Asset {
 public:
  std::vector<std::string> AbilityName;         ///< By language; the first is shown.
  std::vector<std::string> AbilityDescription;  ///< Likewise.
  Template AbilityPrefab;                       ///< Hung under the player's spell place when first chosen.
  Ref<Object> Icon;                             ///< Nothing reads it.
  int AbilityLevel = 0;
  int Damage = 0;
  int DefaultDamage = 0;
};

/// The two cards on offer, the choice, and the spells that the player owns.
class AbilitySystem : public Component, public IService {
 public:
  std::vector<Ref<AbilitiesInfo>> abilities;  ///< The catalogue; two at least.
  Ref<Object> _placeToSpell;
  Ref<Group> _canvasGroup;
  Ref<Label> _firstCard, _secondCard;
  Ref<Label> _firstDescription, _secondDescription;
  Ref<Object> _firstImage, _secondImage;
  Ref<Label> _levelFirstCard, _levelSecondCard;  ///< Nothing fills them.
  Ref<Button> _firstButton, _secondButton, _randomSpell;
  Ref<AbilitiesInfo> abilityFirst, abilitySecond;
  std::vector<Ref<AbilitiesInfo>> playerArsenal;

  void Init();
  /// Two different spells of the catalogue on the cards. With fewer than two in it, logs an error and offers none:
  /// false.
  bool GetRandomAbility();
  void ShowAbilitiesUI(const AbilitiesInfo& first, const AbilitiesInfo& second);
  void SelectAbilityFirst() { HandleAbilitySelection(abilityFirst); }
  void SelectAbilitySecond() { HandleAbilitySelection(abilitySecond); }
  void RandomSpell();
  void HandleAbilitySelection(Ref<AbilitiesInfo> selectedAbility);
  void UpgradeAbility(AbilitiesInfo& ability);
  void HideAndReset();
  void ResetData();
  int SwipeLanguage() const { return 0; }
};

/// Pops its object up around the player for a while, then hides it for a while, for ever.
class EndlessAbilities : public Component {
 public:
  static constexpr float kLongestPause = 15;  ///< Seconds.

  Ref<Object> _objectToRespawn;
  float _spawnInterval = 1;  ///< The shortest pause, in seconds.
  bool _isEndless = true;
  float _timeToHide = 1;  ///< Seconds shown.
  float _spawnRadius = 0;
  float _positionY = 0;
  Ref<Object> playerTransform;

 protected:
  void OnStart() override;

 private:
  Routine PopUp();
};

class Blizzard : public EndlessAbilities {};
class CleaveVolcanic : public EndlessAbilities {};
class Explosion : public EndlessAbilities {};
class OrbitalDamage : public EndlessAbilities {};
class Ritual : public EndlessAbilities {};
class SnowSpikes : public EndlessAbilities {};
class ThunderLight : public EndlessAbilities {};
class WhrilWind : public EndlessAbilities {};
class Wilds : public EndlessAbilities {};

/// Pops up like the others, and listens to upgrades without acting on them.
class BoneWaves : public EndlessAbilities {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Goes with the player instead of popping up: it hangs half a metre below the player's origin.
class Shield : public EndlessAbilities {
 private:
  void OnStart() override;
};

/// Each later upgrade of any spell gives the player 20 health, above the maximum if need be.
class HealthAdd : public Component {
 public:
  static constexpr int kHealth = 20;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Each later upgrade of any spell raises the walker's top speed by 0.2 m/s.
class SpeedBonus : public Component {
 public:
  static constexpr float kSpeed = 0.2f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// No behaviour of its own: its blades circle by their templates.
class KnifeSpell : public Component {};

/// Hurts what enters its trigger by its spell's damage now.
class SpellDamage : public Component, public IService {
 public:
  Ref<AbilitiesInfo> _ability;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tumble::wizard_arena
