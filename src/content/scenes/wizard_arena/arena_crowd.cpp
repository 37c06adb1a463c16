// The crowd: four kinds of enemy in their pools, the puffs that they leave, the wizard's fireballs and the potions.
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/scenes/wizard_arena/arena_site.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/ribbons.h"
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
  float height;         ///< Metres, for the collider.
  bool throws = false;  ///< Its hits come as flames thrown from its hand.
};

constexpr std::array kKinds{
    Kind{"Slime", Slime, 50, 3, 2.5f, 4, 1, 1.1f},
    Kind{"Skeleton", Skeleton, 100, 4, 2.5f, 6, 1, 1.9f},
    Kind{"Imp", Imp, 75, 2.5f, 5, 5, 1.5f, 1.5f, true},
    Kind{"Golem", Golem, 300, 2, 3, 15, 2, 2.8f},
};

/// An imp's throw, which is only shown: the hit itself is the enemy's own, when its cooldown runs out. Within reach the
/// imp leans back while a flame grows in its hand, then lets it fly on an arc so that it lands on the wizard just as
/// the hit does.
class ImpThrow : public Component {
 public:
  static constexpr float kWindUp = 0.35f;            ///< Seconds before the flame leaves the hand.
  static constexpr float kFlight = 0.3f;             ///< Seconds from the hand to the wizard.
  static constexpr Vec3 kHand{0.45f, 0.85f, 0.25f};  ///< Where its right hand's flame is on the imp's figure.
  static constexpr float kChest = 1.1f;              ///< Metres above the wizard's feet, just below the view.
  static constexpr float kShort = 0.8f;              ///< Metres before the wizard where it bursts, clear of the camera.
  static constexpr float kArc = 0.6f;                ///< Metres that the flight rises above the straight line.
  static constexpr float kLeanBack = -18, kFollowThrough = 14;  ///< Degrees.

  Ref<EnemyAI> enemy;
  Ref<Object> look;   ///< The imp's figure, which leans.
  Ref<Object> ember;  ///< Hidden unless in the hand or in flight.

 private:
  void OnEnable() override { lastTimer_ = enemy->attackTimer; }
  void OnDisable() override { Rest(); }

  void OnLateFrame() override {
    const Ref<PlayerPosition> player = enemy->_player;
    if (!player) return;
    const float timer = enemy->attackTimer;
    const bool hit = timer < lastTimer_;
    lastTimer_ = timer;
    if (hit && !std::exchange(thrown_, false)) Throw();  // A cooldown too short to wind up for.
    const Vec3 feet = player->transform().position();
    if (flying_) {
      const Vec3 towards = Normalized(Vec3(transform().position().x - feet.x, 0, transform().position().z - feet.z));
      return Fly(feet + kUp * kChest + towards * kShort);
    }

    const float release = enemy->attackCooldown - kFlight;
    if (Distance(transform().position(), feet) > enemy->stopDistance || thrown_) return Rest();
    if (timer >= release) {
      thrown_ = true;
      return Throw();
    }
    const float wound = Clamp01((timer - (release - kWindUp)) / kWindUp);
    if (wound <= 0) return Rest();
    ember->SetActive(true);
    ember->transform().SetPosition(Hand() + kUp * (0.3f * wound));
    ember->transform().SetLocalScale(Vec3(0.3f + 0.7f * wound));
    Lean(kLeanBack * wound);
  }

  Vec3 Hand() const { return look->transform().ToWorld(kHand); }
  void Lean(float degrees) {
    if (std::exchange(lean_, degrees) != degrees) look->transform().SetLocalRotation(Euler(degrees, 0, 0));
  }

  void Throw() {
    from_ = ember->activeSelf() ? ember->transform().position() : Hand();
    flown_ = 0;
    flying_ = true;
    ember->SetActive(true);
    ember->transform().SetLocalScale(Vec3(1));
    ember->Get<AudioSource>()->Play();
  }

  void Fly(Vec3 target) {
    flown_ += Time::Delta();
    const float t = Clamp01(flown_ / kFlight);
    ember->transform().SetPosition(Lerp(from_, target, t) + kUp * (kArc * 4 * t * (1 - t)));
    Lean(kFollowThrough * (1 - t));
    if (t >= 1) Rest();
  }

  void Rest() {
    flying_ = false;
    if (ember && ember->activeSelf()) ember->SetActive(false);
    if (look) Lean(0);
  }

  float lastTimer_ = 0;
  bool thrown_ = false;  ///< This cooldown's flame has left the hand.
  bool flying_ = false;
  float flown_ = 0;
  float lean_ = 0;
  Vec3 from_;
};

/// The flame that an imp throws: a hot core, a glow and a short fiery tail, with a whoosh as it leaves.
void AddThrow(Object& root, EnemyAI& enemy, Object& look) {
  Model flame;
  flame.Sphere(0.15f, {.color = kCoin}).Sphere(0.24f, {.color = kHazard.WithAlpha(0.55f)});
  Object& ember = AddModel(root, "Ember", flame, {}, materials::Glowing());
  auto& tail = ember.Add<RibbonTrail>();
  tail.lifetime = 0.15f;
  tail.startWidth = 0.4f;
  tail.endWidth = 0;
  tail.spacing = 0.15f;
  tail.colors = {kCoin, kHazard.WithAlpha(0.8f), kHazard.WithAlpha(0)};
  auto& whoosh = ember.Add<AudioSource>();
  whoosh.clip = sounds::Whoosh();
  whoosh.pitch = 1.7f;
  whoosh.volume = 0.5f;
  whoosh.positional = true;
  ember.SetActive(false);
  auto& thrower = root.Add<ImpThrow>();
  thrower.enemy = enemy;
  thrower.look = look;
  thrower.ember = ember;
}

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
            Object& look = AddModel(root, "Look", kind.look());
            if (kind.throws) AddThrow(root, enemy, look);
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
