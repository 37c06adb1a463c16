/*
 * Constructing the site runs the whole set-up: the game's builder calls Build, which lays out the
 * objects and wires their fields, then the test's tune function may change them, and two frames
 * let the components start. A test then moves time on through game and reads or pokes the scene
 * through the Ref fields that Build filled. The builder captures the site's address, so a site has
 * to stay where it was made.
 */
#pragma once

#include "course/player/lobby/lobby_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/character_motor.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/test_game.h"
#include "wizard_arena/bootstrap.h"
#include "wizard_arena/enemies.h"
#include "wizard_arena/menus.h"
#include "wizard_arena/player.h"
#include "wizard_arena/spells.h"

namespace tumble::wizard_arena::testing {

/// An arena scene as the maps wire one, without looks: the services on one object each, a player standing on a
/// floor, enemies without agents (they stand where they spawn), and plain spells.
struct ArenaSite {
  // Anything a component reads as it starts, such as difficulty->Level, has to be set in tune;
  // after the constructor returns, the two frames have already run.
  explicit ArenaSite(std::function<void(ArenaSite&, Scene&)> tune = {}, int spells = 3)
      : game([this, tune, spells](Scene& scene) {
          Build(scene, spells);
          // Runs after Build, so the fields are filled when tune reaches through them.
          if (tune) tune(*this, scene);
        }) {
    game.Frames(2);
  }

  // The health is captured by value because the template's function runs later, for each copy a
  // pool makes. With stopDistance 2.5 an enemy placed 2 m from the player is already close enough
  // to hit.
  static Template Enemy(int health) {
    return {"Slime", [health](Object& root) {
              root.SetLayer(Layer::Named("Damageable"));
              root.Add<BoxCollider>(Vec3(1));
              root.Add<Body>().SetKinematic(true);
              auto& enemy = root.Add<EnemyAI>();
              enemy._maxHealth = health;
              enemy.stopDistance = 2.5f;
              enemy.damage = 4;
            }};
  }

  /// The enemies out in the field now.
  static std::vector<Ref<EnemyAI>> Living() {
    // The pools keep their spare copies inactive. The count relies on this search passing them
    // over, so its size is the number of enemies out and not the size of the pools.
    std::vector<Ref<EnemyAI>> living;
    for (const Ref<EnemyAI>& enemy : Scene::Active().FindAll<EnemyAI>()) living.push_back(enemy);
    return living;
  }

  Ref<Bootstrap> bootstrap;
  Ref<AbilitySystem> spells;
  Ref<LevelOfDifficulty> difficulty;
  Ref<OneEnemyPool> one;
  Ref<TwoEnemyPool> two;
  Ref<ThreeEnemyPool> three;
  Ref<FourEnemyPool> four;
  Ref<DeathPool> deaths;
  Ref<FireBallPool> fireballs;
  Ref<PickUpPool> pickups;
  Ref<BackSettings> menu;
  Ref<PlayerPosition> player;
  Ref<PlayerController> walker;
  Ref<course::ExampleCharacterController> lobbyWalker;
  Ref<Group> cards;
  Ref<Object> endMenu;
  std::vector<Ref<AbilitiesInfo>> catalogue;
  // Declared last because members are constructed in order: the Refs above exist before the
  // builder writes to them, and the game goes first on destruction.
  support::TestGame game;

 private:
  void Build(Scene& scene, int spellCount) {
    // The box is 1 m thick and centred at -0.5, so its top lies at y = 0. It reaches 100 m each
    // way, well past the -32 to 31 in which enemies spawn.
    Object& floor = scene.Add("Floor", {0, -0.5f, 0});
    floor.Add<BoxCollider>(Vec3(200, 1, 200));

    // The name matters: a potion goes by it to tell the player from other objects that touch it.
    Object& wizard = scene.Add("PlayerController");
    player = wizard.Add<PlayerPosition>();
    walker = wizard.Add<PlayerController>();
    walker->cameraPosition = wizard.AddChild("Eyes", {0, 1.6f, 0});

    Object& canvas = scene.Add("Canvas");
    canvas.Add<Canvas>();
    Object& cardPanel = canvas.AddChild("Cards");
    cards = cardPanel.Add<Group>();
    cards->SetAlpha(0);
    cards->blocksInput = false;

    Object& services = scene.Add("Services");
    // Takes the component type from the field itself: *field on a Ref<DeathPool> is a DeathPool&,
    // and without the reference that is the type to add. A new service needs just its field and
    // one line here.
    const auto pool = [&](auto& field, const char* name) {
      field = services.AddChild(name).template Add<std::remove_reference_t<decltype(*field)>>();
    };
    pool(spells, "Spells");
    pool(difficulty, "Difficulty");
    pool(one, "One");
    pool(two, "Two");
    pool(three, "Three");
    pool(four, "Four");
    pool(deaths, "Deaths");
    pool(fireballs, "Fireballs");
    pool(pickups, "Pickups");
    pool(menu, "Menu");
    Object& lobby = scene.Add("LobbyWalker", {50, 0, 50});
    lobby.Add<CharacterMotor>();
    lobbyWalker = lobby.Add<course::ExampleCharacterController>();
    lobbyWalker->MeshRoot = lobby.AddChild("Mesh");

    // Settings common to the four kinds, reached through their base class. Copies may grow past
    // three, so a long fight does not run a pool dry.
    for (const auto& enemies :
         {Ref<EnemyPool>(*one), Ref<EnemyPool>(*two), Ref<EnemyPool>(*three), Ref<EnemyPool>(*four)}) {
      enemies->_oneEnemy = Enemy(50);
      enemies->_poolCount = 3;
      enemies->_autoExpand = true;
    }
    // Has to follow the loop, which would set it back to 3. Six copies match the six enemies of
    // the first wave.
    one->_poolCount = 6;
    deaths->_effectDeath = {"Puff", [](Object& root) { root.Add<Disappearance>(); }};
    deaths->_autoExpand = true;
    fireballs->_fireBall = {"Fireball", [](Object& root) { root.Add<WizardBall>(); }};
    fireballs->_pointToShoot = wizard.AddChild("Staff", {0, 1, 1});
    pickups->_pickUp = {"Potion", [](Object& root) {
                          root.Add<SphereCollider>(1.2f).SetTrigger(true);
                          root.Add<RandomPickup>();
                        }};
    pickups->_height = 1;

    // A kill gives 10 mana, so the fifth one fills this bar.
    difficulty->_requirementMana = 50;
    difficulty->_spellsCanvas = cards;
    difficulty->_abilitySystem = spells;
    difficulty->_requirementLevel = 5;
    difficulty->_textNewLocation = canvas.AddChild("NewLocation");
    difficulty->_textNewLocation->SetActive(false);

    for (int i = 0; i < spellCount; ++i) {
      auto& spell = Assets::Create<AbilitiesInfo>();
      spell.AbilityName = {fmt::format("Spell {}", i)};
      spell.AbilityDescription = {fmt::format("Does thing {}", i)};
      // Both start equal, since a reset puts Damage back to DefaultDamage; a test can change
      // Damage and look for 20 again.
      spell.DefaultDamage = spell.Damage = 20;
      spell.AbilityPrefab = {fmt::format("Spell{}", i), [](Object&) {}};
      catalogue.emplace_back(spell);
    }
    // The list is copied but its Refs lead to the same assets, so a change made through catalogue
    // is seen by the ability system too.
    spells->abilities = catalogue;
    spells->_placeToSpell = scene.Add("SpellPlace");
    spells->_canvasGroup = cards;
    for (auto* label : {&spells->_firstCard, &spells->_secondCard}) *label = cardPanel.AddChild("Title").Add<Label>();

    endMenu = canvas.AddChild("Menu");
    endMenu->SetActive(false);
    menu->_canvasMainMenu = endMenu;
    menu->_mapOne = canvas.AddChild("MapOne").Add<Button>();
    menu->_mapTwo = canvas.AddChild("MapTwo").Add<Button>();
    // Both buttons start closed, so one found open was opened by the code under test.
    menu->_mapOne->SetInteractable(false);
    menu->_mapTwo->SetInteractable(false);

    Object& start = scene.Add("Bootstrap");
    // Added once the services it points to exist and are set up.
    bootstrap = start.Add<Bootstrap>();
    bootstrap->_abilitySystem = spells;
    bootstrap->_exampleCharacterController = lobbyWalker;
    bootstrap->_fireBallPool = fireballs;
    bootstrap->_oneEnemyPool = one;
    bootstrap->_levelOfDifficulty = difficulty;
    bootstrap->_twoEnemyPool = two;
    bootstrap->_playerPosition = player;
    bootstrap->_deathPool = deaths;
    bootstrap->_threeEnemyPool = three;
    bootstrap->_fourEnemyPool = four;
    bootstrap->_backSettings = menu;
    bootstrap->_pickUpPool = pickups;
    start.Add<StartGame>();
  }
};

}  // namespace tumble::wizard_arena::testing
