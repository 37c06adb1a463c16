// The crowd: four kinds of enemy in their pools, the puffs that they leave, the wizard's fireballs and the potions.
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/scenes/wizard_arena/arena_site.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_emitter.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace tumble::scenes::arena {
namespace {

using namespace art;
using namespace art::palette;
using namespace wizard_arena;

struct Kind {
  const char* name;
  Model (*look)();
  int health;
  float speed, stop;
  int damage;
  float cooldown;
  float height;  ///< Metres, for the collider.
};

constexpr std::array kKinds{
    Kind{"Slime", Slime, 50, 3, 2.5f, 4, 1, 1.1f},
    Kind{"Skeleton", Skeleton, 100, 4, 2.5f, 6, 1, 1.9f},
    Kind{"Imp", Imp, 75, 2.5f, 5, 5, 1.5f, 1.5f},
    Kind{"Golem", Golem, 300, 2, 3, 15, 2, 2.8f},
};

Template EnemyTemplate(const Kind& kind) {
  return {kind.name, [kind](Object& root) {
            // One collider, on the enemy's own object, which blasts and spells look for.
            root.SetLayer(Layer::Named("Damageable"));
            root.Add<CapsuleCollider>(0.5f, kind.height, kUp * (kind.height / 2));
            root.Add<Body>().SetKinematic(true);
            auto& agent = root.Add<NavAgent>();
            agent.speed = kind.speed;
            agent.radius = 0.5f;
            auto& enemy = root.Add<EnemyAI>();
            enemy._maxHealth = kind.health;
            enemy.stopDistance = kind.stop;
            enemy.damage = kind.damage;
            enemy.attackCooldown = kind.cooldown;
            AddModel(root, "Look", kind.look());
          }};
}

/// A puff of the wizard's sparks where an enemy was, gone within a second.
Template Puff() {
  return {"Puff", [](Object& root) {
            root.Add<Disappearance>();
            // A bright pop with each kill, for the mana that it brings.
            auto& pop = root.Add<AudioSource>();
            pop.clip = sounds::Reward();
            pop.pitch = 1.6f;
            pop.volume = 0.6f;
            pop.playsWhenEnabled = true;
            pop.positional = true;
            auto& burst = root.Add<ParticleEmitter>();
            burst.duration = 0.05f;
            burst.burst = 26;
            burst.area = {0.8f, 1, 0.8f};
            burst.lifetime = 0.8f;
            burst.spread = 180;
            burst.speed = 4;
            burst.gravity = -2;
            burst.drag = 2;
            burst.size = 0.35f;
            burst.endScale = 0.2f;
            burst.shape = ParticleShape::Star;
            burst.colors = {kVip, kWhite, Color::Hex(0x7CF3FF)};
          }};
}

Template Fireball(Ref<AbilitiesInfo> ability) {
  return {"Fireball", [ability](Object& root) {
            auto& ball = root.Add<WizardBall>();
            ball._lifeTime = 1;
            Object& flame = root.AddChild("Flame");
            flame.Add<SphereCollider>(0.5f).SetTrigger(true);
            flame.Add<SpellDamage>()._ability = ability;
            Model look;
            look.Sphere(0.35f, {.color = kCoin}).Sphere(0.5f, {.color = kHazard.WithAlpha(0.5f)});
            AddModel(flame, "Look", look, {}, materials::Glowing());
            ball.flight = flame;
          }};
}

Template Potion() {
  return {"Potion", [](Object& root) {
            root.Add<SphereCollider>(1.2f).SetTrigger(true);
            root.Add<RandomPickup>();
            Model bottle;
            // Green, as every reward is: red that glows would read as danger.
            bottle.Sphere(0.3f, {.at = {0, 0, 0}, .color = kGo})
                .Cylinder(0.1f, 0.25f, {.at = {0, 0.35f, 0}, .color = kWhite})
                .Box({0.3f, 0.06f, 0.3f}, {.at = {0, 0.02f, 0}, .color = kWhite}, 0.02f);
            AddModel(root, "Bottle", bottle, {}, materials::Glowing());
          }};
}

template <class Pool>
Pool& AddPool(Scene& scene, const char* name, int count) {
  auto& pool = scene.Add(name).Add<Pool>();
  pool._poolCount = count;
  // Without growth, a pool of three throws within four kills.
  pool._autoExpand = true;
  return pool;
}

}  // namespace

void AddEnemies(const Site& site) {
  Scene& scene = site.scene;
  Bootstrap& bootstrap = site.bootstrap;
  auto& one = AddPool<OneEnemyPool>(scene, "SlimePool", site.map.firstWave);
  auto& two = AddPool<TwoEnemyPool>(scene, "SkeletonPool", 8);
  auto& three = AddPool<ThreeEnemyPool>(scene, "ImpPool", 8);
  auto& four = AddPool<FourEnemyPool>(scene, "GolemPool", 8);
  one._oneEnemy = EnemyTemplate(kKinds[0]);
  two._oneEnemy = EnemyTemplate(kKinds[1]);
  three._oneEnemy = EnemyTemplate(kKinds[2]);
  four._oneEnemy = EnemyTemplate(kKinds[3]);
  bootstrap._oneEnemyPool = one;
  bootstrap._twoEnemyPool = two;
  bootstrap._threeEnemyPool = three;
  bootstrap._fourEnemyPool = four;

  auto& deaths = AddPool<DeathPool>(scene, "PuffPool", 16);
  deaths._effectDeath = Puff();
  bootstrap._deathPool = deaths;

  auto& fireball = Assets::Cached("arena/Fireball", []() -> AbilitiesInfo& {
    auto& spell = Assets::Create<AbilitiesInfo>();
    spell.Damage = spell.DefaultDamage = 25;
    return spell;
  });
  auto& fireballs = AddPool<FireBallPool>(scene, "FireballPool", 4);
  fireballs._fireBall = Fireball(fireball);
  fireballs._pointToShoot = site.view.AddChild("PointToShoot", {0.3f, -0.2f, 1});
  bootstrap._fireBallPool = fireballs;

  auto& potions = AddPool<PickUpPool>(scene, "PotionPool", 3);
  potions._pickUp = Potion();
  potions._height = 1;
  bootstrap._pickUpPool = potions;
}

}  // namespace tumble::scenes::arena
