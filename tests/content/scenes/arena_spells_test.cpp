/*
 * Measures how far the arena's spells reach by standing one dummy inside and one outside a given
 * distance and reading the health each has lost. The fixture boots the arena, looks spells up in
 * its catalogue and spawns their prefabs, either for a single showing or left running. The last
 * test has no dummies: it spawns two spells that change the wizard's own numbers and drives them
 * with level events.
 */
#include "content/scenes/wizard_arena/arena_scenes.h"
#include "content/scenes/wizard_arena/arena_site.h"
#include "course/player/lobby/lobby_controller.h"
#include "platform/navigation/nav_agent.h"
#include "support/test_game.h"

namespace tumble::wizard_arena {
namespace {

/// The start map with its crowd held back, and dummies that stand where they are put and only count their wounds.
class SpellRange : public support::TestGame {
 public:
  SpellRange() : TestGame({.scenes = scenes::ArenaScenes()}) {
    Boot();
    // A full count keeps the first wave away.
    *GlobalEventManager::countEnemy = 100;
    Frames(2);
  }

  static Ref<AbilitiesInfo> Spell(std::string_view key) {
    for (const auto& spell : scenes::arena::SpellCatalogue()) {
      if (spell->name == key) return spell;
    }
    // A misspelt name fails with the name in the message, instead of handing the test an empty
    // reference.
    throw std::runtime_error("no spell " + std::string(key));
  }

  static EnemyAI& Dummy(Vec3 at) {
    const auto& slimes = *Scene::Active().Find<OneEnemyPool>(Search::IncludeInactive);
    Object& dummy = Spawn(slimes._oneEnemy, {.position = at});
    dummy.Get<NavAgent>()->SetEnabled(false);
    EnemyAI& enemy = *dummy.Get<EnemyAI>();
    enemy.SetEnabled(false);
    // Both numbers start equal, so Wounds begins at 0; with Health down to 99940 it reads 60.
    enemy._maxHealth = enemy.Health = 100000;
    return enemy;
  }
  static int Wounds(const EnemyAI& enemy) { return enemy._maxHealth - enemy.Health; }

  /// Shows a popping spell over the wizard, as its cycle would, for the time that it stays out.
  void PopUp(const AbilitiesInfo& spell) {
    Object& copy = Spawn(spell.AbilityPrefab, {.position = Vec3(0, 0, 0)});
    const auto cycle = copy.Get<EndlessAbilities>();
    // The spell's own cycle is disabled so that its timing cannot compete with the showing made by
    // hand below, which lasts 0.1 s longer than _timeToHide.
    cycle->SetEnabled(false);
    cycle->_objectToRespawn->SetActive(true);
    Wait(cycle->_timeToHide + 0.1f);
    copy.Destroy();
    Frames(2);
  }
};

struct Reach {
  const char* spell;
  // The pair brackets the edge of a spell: Blizzard has to hurt at 6 m and leave a dummy at 9 m
  // untouched.
  float inside, outside;  ///< Metres from the wizard.
};

TEST(ArenaSpells, EachPoppingSpellHurtsWhatItsCardSaysAndNoFurther) {
  SpellRange game;
  for (const Reach reach : {Reach{"Blizzard", 6, 9},
                            {"CleaveVolcanic", 3.5f, 6},
                            {"Explosion", 4.5f, 7},
                            {"OrbitalDamage", 2.5f, 5},
                            {"Ritual", 5.5f, 8},
                            {"SnowSpikes", 3.5f, 6},
                            {"ThunderLight", 2.5f, 5},
                            {"WhrilWind", 5, 9},
                            {"Wilds", 7.5f, 10.5f},
                            {"BoneWaves", 8.5f, 11}}) {
    const Ref<AbilitiesInfo> spell = SpellRange::Spell(reach.spell);
    EnemyAI& near = SpellRange::Dummy({reach.inside, 0, 0});
    EnemyAI& far = SpellRange::Dummy({0, 0, reach.outside});
    game.PopUp(*spell);
    // A spell may strike more than once while it is out, so Damage is the least the near dummy
    // loses. The far one must lose exactly nothing.
    EXPECT_GE(SpellRange::Wounds(near), spell->Damage) << reach.spell;
    EXPECT_EQ(SpellRange::Wounds(far), 0) << reach.spell;
    near.object().Destroy();
    far.object().Destroy();
  }
}

TEST(ArenaSpells, ShieldOrbsAndKnivesCircleTheWizardAndCutWhatStandsInTheirPath) {
  SpellRange game;
  for (const Reach reach : {Reach{"Shield", 2.5f, 5}, {"KnifeSpell", 4.5f, 7}}) {
    const Ref<AbilitiesInfo> spell = SpellRange::Spell(reach.spell);
    Object& copy = Spawn(spell->AbilityPrefab, {.position = Vec3(10, 0, 10)});
    EnemyAI& near = SpellRange::Dummy({0, 0, -reach.inside});
    EnemyAI& far = SpellRange::Dummy({0, 0, reach.outside});
    game.Wait(2.2f);
    // It went to the wizard, wherever it was made.
    EXPECT_LT(Distance(copy.transform().position(), Vec3(0, -0.5f, 0)), 0.2f) << reach.spell;
    EXPECT_GE(SpellRange::Wounds(near), spell->Damage) << reach.spell;
    EXPECT_EQ(SpellRange::Wounds(far), 0) << reach.spell;
    // Both dummies and the copy go before the next spell, so its wounds are counted on fresh
    // dummies.
    for (Object* each : {&copy, &near.object(), &far.object()}) each->Destroy();
    game.Frames(2);
  }
}

TEST(ArenaSpells, HeartAndBootsGiveNothingAtFirstAndActOnEachLaterUpgrade) {
  SpellRange game;
  auto& wizard = *Scene::Active().Find<PlayerPosition>();
  auto& walker = *Scene::Active().Find<course::ExampleCharacterController>();
  for (const char* key : {"HealthAdd", "SpeedBonus"}) Spawn(SpellRange::Spell(key)->AbilityPrefab);
  game.Frames(2);
  EXPECT_EQ(wizard.Health, 100);
  EXPECT_FLOAT_EQ(walker.MaxStableMoveSpeed, 6);
  // The event names Blizzard, not either spawned spell, so an upgrade of another spell has to
  // count too. Two of them take health from 100 to 140 and speed from 6 to 6.4.
  for (int upgrade = 0; upgrade < 2; ++upgrade) GlobalEventManager::SendLevelUpdated(*SpellRange::Spell("Blizzard"));
  EXPECT_EQ(wizard.Health, 140);
  EXPECT_FLOAT_EQ(walker.MaxStableMoveSpeed, 6.4f);
}

}  // namespace
}  // namespace tumble::wizard_arena
