// The fourteen spells: their cards' texts, their looks and their reach. Most pop up around the wizard for a while;
// those that last move, since only entering one hurts.
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/scenes/wizard_arena/arena_site.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/scene/tween.h"
#include "shell/widgets/motion.h"

namespace tumble::scenes::arena {
namespace {

using namespace art;
using namespace art::palette;
using namespace wizard_arena;

// Box triggers are centred at half of this, 1.5, so they stand on the spell's own ground and reach
// from 0 to 3. The whirlwind's sphere is only raised by that half.
constexpr float kReachHeight = 3;    ///< Metres of every spell's trigger.
// Each spoke runs through the middle and so has two arms: three spokes make six arms, 60 degrees
// apart. The spokes drawn in Look are counted separately and must be kept in step.
constexpr int kSpokes = 3;           ///< Of a turning spell, which cuts each enemy inside it six times a turn.
constexpr float kSpokeWidth = 0.8f;  ///< Metres.

// Decides in SpellCatalogue which template a spell gets; only PopUp spells go through Look,
// AddSound and AddSparks.
enum class Form { PopUp, Shield, Knives, HealthAdd, SpeedBonus };

/// A ring of bones that sweeps out from its middle to its full reach each time it shows, its trigger with it, so that
/// it enters every enemy on the way.
class BoneRing : public Component {
 public:
  float reach = 9;    ///< Metres at the end.
  // PopUp sets this to the time the spell is shown, so the sweep lasts as long as the showing.
  float seconds = 2;  ///< To reach it.
  Ref<BoxCollider> trigger;
  std::vector<Ref<Object>> bones;

 private:
  // The ring still has the full spread of its last showing, so it is drawn in at once, before the
  // tween's first step.
  void OnEnable() override {
    Spread(0);
    Tween::Run(object(), seconds, [this](float t) { Spread(t); });
  }
  // Takes t from 0 to 1. With a reach of 9, t = 0.5 gives a radius of 4.5 and a trigger 9 wide; t
  // = 0 gives the least radius, 0.5, so that the box never shrinks to nothing.
  void Spread(float t) {
    const float radius = std::max(0.5f, reach * t);
    if (trigger) trigger->SetSize({2 * radius, kReachHeight, 2 * radius});
    for (size_t i = 0; i < bones.size(); ++i) {
      // Fourteen bones stand about 25.7 degrees apart. Only their places change here; the way each
      // faces is set once in PopUp. With no bones the loop, and so the division, is never reached.
      const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(bones.size());
      if (bones[i]) bones[i]->transform().SetLocalPosition(Euler(0, angle, 0) * Vec3(0, 0, radius));
    }
  }
};

// The shaft is 1.1 long about a middle of 0.7 and so runs from 0.15 to 1.25, where the two pairs
// of knobs cap it.
Model Bone(Color color) {
  return Model()
      .Cylinder(0.12f, 1.1f, {.at = {0, 0.7f, 0}, .color = color, .sides = 8})
      .Sphere(0.2f, {.at = {-0.1f, 1.3f, 0}, .color = color, .sides = 8})
      .Sphere(0.2f, {.at = {0.1f, 1.3f, 0}, .color = color, .sides = 8})
      .Sphere(0.2f, {.at = {-0.1f, 0.15f, 0}, .color = color, .sides = 8})
      .Sphere(0.2f, {.at = {0.1f, 0.15f, 0}, .color = color, .sides = 8});
}

struct Spell {
  // Names the cached asset and the template, and is compared as text in Look, AddSound, SparksOf
  // and PopUp. Renaming a spell means changing it in all of them, or the spell falls through to
  // their defaults.
  const char* key;
  const char* title;
  const char* text;
  int damage;
  // A box trigger takes this as half its side, a sphere as its radius. For circling spells it is
  // the size of one orb or blade's trigger, not its distance from the wizard.
  float reach;        ///< Metres of the hit's radius.
  float spawnRadius;  ///< Metres from the wizard.
  // Also times the bones' sweep and the sparks that last. It stays 0 for the forms that do not pop
  // up, which never read it.
  float shown;        ///< Seconds.
  Color color;
  Form form = Form::PopUp;
};

// The numbers run damage, reach, spawn radius, seconds shown: Blizzard does 40 over a reach of 7,
// up to 4 from the wizard, for 5 seconds. The catalogue keeps this order, and keys must differ,
// since two equal ones would share one cached asset.
constexpr std::array kSpells{
    Spell{"Blizzard", "Blizzard", "A storm of snow that stings all inside it", 40, 7, 4, 5, Color::Hex(0xBFE9FF)},
    Spell{"CleaveVolcanic", "Volcanic Cleave", "The ground splits and spits lava", 80, 4, 5, 2, Color::Hex(0xFF6A2B)},
    Spell{"Explosion", "Explosion", "A blast of fire near the wizard", 100, 5, 5, 1, Color::Hex(0xFFB21E)},
    Spell{"OrbitalDamage", "Star Beam", "A beam of starlight falls from the sky", 150, 3, 6, 2, Color::Hex(0xB07CFF)},
    Spell{"Ritual", "Ritual", "A circle of runes around the wizard", 50, 6, 0, 6, Color::Hex(0x52E08A)},
    Spell{"SnowSpikes", "Snow Spikes", "Spikes of ice burst from the ground", 60, 4, 4, 3, Color::Hex(0x7FD8FF)},
    Spell{"ThunderLight", "Thunder", "A bolt of lightning strikes", 120, 3, 5, 1, Color::Hex(0xFFF05A)},
    Spell{"WhrilWind", "Whirlwind", "A little whirlwind circles and cuts", 40, 3, 3, 6, Color::Hex(0xD6D9E8)},
    Spell{"Wilds", "Wild Thorns", "Thorny vines spread far around", 30, 8, 3, 6, Color::Hex(0x6BBF3A)},
    Spell{"BoneWaves", "Bone Wave", "A sweep of bones all around", 50, 9, 0, 2, Color::Hex(0xF4EEDC)},
    Spell{"Shield", "Orb Shield", "Three orbs circle the wizard", 20, 0.6f, 0, 0, Color::Hex(0x4FA8FF), Form::Shield},
    Spell{"KnifeSpell", "Flying Knives", "Two blades circle far around", 30, 0.8f, 0, 0, Color::Hex(0xE6E9F2),
          Form::Knives},
    Spell{"HealthAdd", "Healing Heart", "20 health on each later upgrade", 0, 0, 0, 0, kHazard, Form::HealthAdd},
    Spell{"SpeedBonus", "Swift Boots", "Run faster on each later upgrade", 0, 0, 0, 0, kCoin, Form::SpeedBonus},
};

// The lambda fills the asset on the first request for a key; later requests get the same object
// back, so a change made to it is seen by every holder. The prefab is left empty here, for it
// needs a reference to this asset, and SpellCatalogue adds it.
AbilitiesInfo& Info(const Spell& spell) {
  return Assets::Cached(std::string("arena/spell/") + spell.key, [&spell]() -> AbilitiesInfo& {
    auto& info = Assets::Create<AbilitiesInfo>();
    info.name = spell.key;
    info.AbilityName = {spell.title};
    info.AbilityDescription = {spell.text};
    info.Damage = info.DefaultDamage = spell.damage;
    return info;
  });
}

/// What shows of a spell while it is out, over a disc of its reach.
Model Look(const Spell& spell) {
  // Stays empty if no branch below matches the key. The spell then still hits but shows no model.
  Model model;
  const float r = spell.reach;
  const Color c = spell.color;
  const std::string_view key = spell.key;
  if (key == "Blizzard") {
    // The flattened cloud hangs at 3.4, and the snow of SparksOf starts at 3.3, inside it.
    model.Cylinder(r, 0.05f, {.at = {0, 0.03f, 0}, .color = c.WithAlpha(0.5f), .sides = 28}, 0)
        .Sphere(2.2f, {.at = {0, 3.4f, 0}, .color = kWhite, .scale = {2.2f, 0.5f, 2.2f}});
  } else if (key == "CleaveVolcanic") {
    // Five slabs lie from x = -1.8 to 1.8 and fan out from -24 to 24 degrees. For i = -1 the
    // remainder is -1, which still counts as true, so the colours alternate on both sides of the
    // middle.
    for (int i = -2; i <= 2; ++i)
      model.Box({0.6f, 0.5f, 2 * r},
                {.at = {0.9f * static_cast<float>(i), 0.2f, 0},
                 .color = i % 2 ? c : kHazard,
                 .turn = {0, 12.0f * static_cast<float>(i), 0}},
                0.1f);
  } else if (key == "Explosion") {
    // The white core, 1.75 in radius at a reach of 5, sits inside a see-through ball of 3.
    model.Sphere(r * 0.6f, {.at = {0, 1, 0}, .color = c.WithAlpha(0.6f)})
        .Sphere(r * 0.35f, {.at = {0, 1, 0}, .color = kWhite});
  } else if (key == "OrbitalDamage") {
    // A column 14 high about a middle of 7 stands on the ground. It is narrower than the hit, so
    // the flat disc below it shows the true reach.
    model.Cylinder(r * 0.6f, 14, {.at = {0, 7, 0}, .color = c.WithAlpha(0.55f)}, 0)
        .Cylinder(r, 0.06f, {.at = {0, 0.03f, 0}, .color = c, .sides = 24}, 0);
  } else if (key == "Ritual") {
    model.Ring(r, 0.25f, {.at = {0, 0.05f, 0}, .color = c}).Ring(r * 0.6f, 0.15f, {.at = {0, 0.05f, 0}, .color = c});
    // The spokes of light that cut.
    for (int i = 0; i < 3; ++i) {
      // Turned to 0, 60 and 120 degrees, the same as the trigger spokes in PopUp. Both hang under
      // the same turning object, so what is seen stays over what cuts.
      model.Box({0.3f, 0.06f, 2 * r},
                {.at = {0, 0.06f, 0}, .color = c.WithAlpha(0.8f), .turn = {0, 60.0f * static_cast<float>(i), 0}},
                0.02f);
    }
    // The runes lie on the six arms of the spokes, at 0.8 of the reach, each turned 45 degrees to
    // stand as a diamond.
    for (int i = 0; i < 6; ++i) {
      const float angle = static_cast<float>(i) * 60;
      model.Box({0.5f, 0.1f, 0.5f},
                {.at = Euler(0, angle, 0) * Vec3(0, 0.08f, r * 0.8f), .color = kWhite, .turn = {0, angle + 45, 0}},
                0.05f);
    }
  } else if (key == "SnowSpikes") {
    // Each spike is 40 degrees on from the last and a little further out, which makes a spiral: at
    // a reach of 4 the first stands 1.2 from the middle and the ninth 3.44.
    for (int i = 0; i < 9; ++i) {
      const float angle = static_cast<float>(i) * 40;
      const float out = r * (0.3f + 0.07f * static_cast<float>(i));
      model.Cone(0.35f, 2.2f, {.at = Euler(0, angle, 0) * Vec3(0, 1.1f, out), .color = i % 2 ? c : kWhite});
    }
  } else if (key == "ThunderLight") {
    // A piece 3.5 long, leaning 25 degrees, rises by about 3.17. With its thickness that fills the
    // step of 3.2, so the four pieces join into one zigzag.
    for (int i = 0; i < 4; ++i)
      model.Box({0.4f, 3.5f, 0.4f},
                {.at = {i % 2 ? 0.5f : -0.3f, 1.75f + 3.2f * static_cast<float>(i), 0},
                 .color = c,
                 .turn = {0, 0, i % 2 ? 25.0f : -25.0f}},
                0.05f);
    model.Cylinder(r, 0.05f, {.at = {0, 0.03f, 0}, .color = c.WithAlpha(0.6f), .sides = 20}, 0);
  } else if (key == "WhrilWind") {
    // The cones are turned upside down and grow from 0.5 to 1.9 in radius as they stack, which
    // gives a funnel that widens upwards to a height of 3.
    for (int i = 0; i < 5; ++i)
      model.Cone(0.5f + 0.35f * static_cast<float>(i), 0.6f,
                 {.at = {0, 0.3f + 0.6f * static_cast<float>(i), 0}, .color = i % 2 ? c : kWhite, .turn = {180, 0, 0}});
  } else if (key == "Wilds") {
    // Each vine climbs from 0.1 at the middle to 0.4 at full reach, with a thorn at 0.6 of the
    // way, 4.8 out for a reach of 8.
    for (int i = 0; i < 12; ++i) {
      const float angle = static_cast<float>(i) * 30;
      model.Rod(Vec3(0, 0.1f, 0), Euler(0, angle, 0) * Vec3(0, 0.4f, r), 0.15f, c)
          .Cone(0.2f, 0.5f, {.at = Euler(0, angle, 0) * Vec3(0, 0.5f, r * 0.6f), .color = kLeaf});
    }
  } else if (key == "BoneWaves") {
    // A ghostly ring on the ground under the bones, drawn at full reach.
    model.Ring(r, 0.12f, {.at = {0, 0.06f, 0}, .color = Color::Hex(0xB9A8FF).WithAlpha(0.7f), .sides = 32});
  }
  return model;
}

/// What is heard as a spell shows: each its own clip or pitch.
void AddSound(Object& shown, std::string_view key) {
  // The clip travels as a pointer because the pair is built from several branches. The last line
  // serves the bone wave and any key without a line of its own.
  const auto [clip, pitch] = [key]() -> std::pair<AudioClip*, float> {
    if (key == "Blizzard") return {&sounds::Whoosh(), 0.6f};
    if (key == "CleaveVolcanic") return {&sounds::Boom(), 0.7f};
    if (key == "Explosion") return {&sounds::Boom(), 1.1f};
    if (key == "OrbitalDamage") return {&sounds::Checkpoint(), 1.4f};
    if (key == "Ritual") return {&sounds::Reward(), 0.8f};
    if (key == "SnowSpikes") return {&sounds::Slap(), 1.5f};
    if (key == "ThunderLight") return {&sounds::CannonShot(), 1.3f};
    if (key == "WhrilWind") return {&sounds::Whoosh(), 1.4f};
    if (key == "Wilds") return {&sounds::Slap(), 0.7f};
    return {&sounds::Whoosh(), 0.8f};
  }();
  // The source sits on the child that is switched on for each showing, so being enabled is what
  // plays it and no other call is needed.
  auto& source = shown.Add<AudioSource>();
  source.clip = *clip;
  source.pitch = pitch;
  source.playsWhenEnabled = true;
  source.positional = true;
}

/// The particles that a spell throws while it shows, so that each reads at a glance by its colour and its motion: snow
/// falls, lava spits, fire bursts, starlight pours down, runes rise, ice shatters, sparks fly, dust whirls, petals
/// drift and ghosts sweep out. None keeps more than about ninety in the air.
struct Sparks {
  float height = 0.8f;  ///< Metres above the spell's middle.
  bool falls = false;   ///< Thrown downwards, not upwards.
  bool lasts = false;   ///< Thrown for as long as the spell shows, not in one burst.
  // Particles thrown at once at the start. A recipe with a burst and no rate throws nothing more.
  int burst = 0;
  // Particles a second. Multiplied by the lifetime it gives how many fly at once: the snow's 60
  // for 1.4 seconds keeps 84 in the air.
  float rate = 0;
  Vec3 area{1};
  float lifetime = 0.9f;
  float spread = 70;
  float speed = 5;
  // Below zero it lifts the particles, as for the ritual's runes and the whirlwind's dust.
  float gravity = 3;
  float drag = 1;
  float size = 0.5f;
  float endScale = 0.4f;
  float spin = 0;
  bool flutters = false;
  ParticleShape shape = ParticleShape::Dot;
  std::vector<Color> colors;
};

// Areas that depend on the reach are written as multiples of it, so they follow a change in
// kSpells. Fields that a recipe leaves out keep the defaults of Sparks.
std::optional<Sparks> SparksOf(const Spell& spell) {
  const std::string_view key = spell.key;
  const float r = spell.reach;
  const Color c = spell.color;
  if (key == "Blizzard") {
    return Sparks{.height = 3.3f,
                  .lasts = true,
                  .rate = 60,
                  .area = {1.6f * r, 0.5f, 1.6f * r},
                  .lifetime = 1.4f,
                  .spread = 20,
                  .speed = 0.5f,
                  .gravity = 3,
                  .drag = 0,
                  .size = 0.65f,
                  .endScale = 1,
                  .flutters = true,
                  .colors = {kWhite, kWhite, c}};
  }
  if (key == "CleaveVolcanic") {
    // The one recipe with both a burst and a rate: 30 pieces as the ground splits, then a steady
    // spitting. The area is long in z, as the slabs in Look are.
    return Sparks{.height = 0.4f,
                  .lasts = true,
                  .burst = 30,
                  .rate = 28,
                  .area = {2, 0.2f, 2 * r},
                  .spread = 25,
                  .speed = 8,
                  .gravity = 12,
                  .drag = 0.5f,
                  .size = 0.7f,
                  .endScale = 0.8f,
                  .colors = {kHazard, kCoin, c}};
  }
  if (key == "Explosion") {
    // A spread of 180 throws the fire to all sides, the drag brakes it early, and each piece
    // swells to 1.8 times its size.
    return Sparks{.height = 1,
                  .burst = 50,
                  .area = Vec3(1.5f),
                  .lifetime = 0.9f,
                  .spread = 180,
                  .speed = 20,
                  .gravity = 1,
                  .drag = 2,
                  .size = 1.1f,
                  .endScale = 1.8f,
                  .colors = {kCoin, kHazard, kWhite, c}};
  }
  if (key == "OrbitalDamage") {
    // Without gravity or drag the stars keep their speed: 8 for 0.9 seconds is 7.2, enough to
    // cover the 6 down to the ground.
    return Sparks{.height = 6,
                  .falls = true,
                  .lasts = true,
                  .rate = 40,
                  .area = {2.2f * r, 0.2f, 2.2f * r},
                  .lifetime = 0.9f,
                  .spread = 8,
                  .speed = 8,
                  .gravity = 0,
                  .drag = 0,
                  .size = 0.7f,
                  .endScale = 0.7f,
                  .shape = ParticleShape::Star,
                  .colors = {c, kWhite}};
  }
  if (key == "Ritual") {
    // The area is 1.8 times the reach, 10.8 wide at a reach of 6, which keeps the runes inside the
    // drawn ring of 12.
    return Sparks{.height = 0.1f,
                  .lasts = true,
                  .rate = 40,
                  .area = {1.8f * r, 0.1f, 1.8f * r},
                  .lifetime = 1.2f,
                  .spread = 10,
                  .speed = 2.5f,
                  .gravity = -1,
                  .drag = 0,
                  .size = 0.7f,
                  .endScale = 0.5f,
                  .spin = 180,
                  .shape = ParticleShape::Star,
                  .colors = {c, kWhite}};
  }
  if (key == "SnowSpikes") {
    return Sparks{.height = 0.5f,
                  .burst = 36,
                  .area = {1.2f * r, 0.2f, 1.2f * r},
                  .spread = 60,
                  .speed = 8,
                  .gravity = 10,
                  .size = 0.6f,
                  .endScale = 0.7f,
                  .spin = 400,
                  .shape = ParticleShape::Square,
                  .colors = {c, kWhite}};
  }
  if (key == "ThunderLight") {
    return Sparks{.height = 0.5f,
                  .burst = 40,
                  .lifetime = 0.6f,
                  .spread = 180,
                  .speed = 10,
                  .gravity = 4,
                  .drag = 2,
                  .size = 0.9f,
                  .endScale = 0.5f,
                  .shape = ParticleShape::Star,
                  .colors = {c, kWhite}};
  }
  if (key == "WhrilWind") {
    // The area is 2.4 high about a middle of 1.2, so dust starts along most of the funnel's
    // height. PopUp looks this spell's sparks up by name to move them, so it must keep a recipe.
    return Sparks{.height = 1.2f,
                  .lasts = true,
                  .rate = 30,
                  .area = {1.5f, 2.4f, 1.5f},
                  .lifetime = 0.8f,
                  .spread = 90,
                  .speed = 2,
                  .gravity = -1,
                  .size = 0.55f,
                  .endScale = 1.2f,
                  .colors = {c, kWhite, kSand}};
  }
  if (key == "Wilds") {
    return Sparks{.height = 0.3f,
                  .lasts = true,
                  .rate = 24,
                  .area = {1.6f * r, 0.3f, 1.6f * r},
                  .lifetime = 1.5f,
                  .spread = 60,
                  .speed = 2,
                  .gravity = 1,
                  .drag = 0.5f,
                  .size = 0.7f,
                  .endScale = 1,
                  .spin = 200,
                  .flutters = true,
                  .shape = ParticleShape::Square,
                  .colors = {kPink, kWhite, kCoin}};
  }
  if (key == "BoneWaves") {
    // The burst starts near the middle and spreads without gravity, along with the bones, while
    // the drag slows it.
    return Sparks{.height = 0.3f,
                  .burst = 30,
                  .area = {2, 0.2f, 2},
                  .lifetime = 1.2f,
                  .spread = 85,
                  .speed = 9,
                  .gravity = 0,
                  .drag = 1.5f,
                  .size = 0.6f,
                  .endScale = 2,
                  .colors = {Color::Hex(0xB9A8FF), kWhite}};
  }
  // For a key without a recipe; AddSparks then adds no child at all.
  return std::nullopt;
}

void AddSparks(Object& shown, const Spell& spell) {
  const std::optional<Sparks> sparks = SparksOf(spell);
  if (!sparks) return;
  Object& at = shown.AddChild("Sparks", kUp * sparks->height);
  // Half a turn about x points the emitter's up at the ground.
  if (sparks->falls) at.transform().SetLocalRotation(Euler(180, 0, 0));
  auto& emitter = at.Add<ParticleEmitter>();
  emitter.playsOnEnable = true;
  // Lasting sparks run as long as the spell shows, 6 seconds for the ritual. The others need only
  // a moment for their burst, since their rate is 0.
  emitter.duration = sparks->lasts ? spell.shown : 0.1f;
  emitter.burst = sparks->burst;
  emitter.rate = sparks->rate;
  emitter.area = sparks->area;
  emitter.lifetime = sparks->lifetime;
  emitter.spread = sparks->spread;
  emitter.speed = sparks->speed;
  emitter.gravity = sparks->gravity;
  emitter.drag = sparks->drag;
  emitter.size = sparks->size;
  emitter.endScale = sparks->endScale;
  emitter.fadeOut = 0.5f;
  emitter.spin = sparks->spin;
  emitter.flutters = sparks->flutters;
  emitter.shape = sparks->shape;
  emitter.colors = sparks->colors;
}

/// Makes a spell's look spring up from a fraction of its size each time it shows.
class SpringsUp : public Component {
 public:
  // Must be set before the component is first enabled, because OnEnable uses it without a test.
  Ref<Object> look;
  float from = 0.3f;
  float seconds = 0.25f;
  Ease ease = Ease::OutBack;

 private:
  // Shrinks the look before the tween starts, so that it does not flash at the full size of its
  // last showing. Only the look is scaled: the trigger beside it has its full reach from the first
  // moment.
  void OnEnable() override {
    Transform& grown = look->transform();
    grown.SetLocalScale(Vec3(from));
    // Halfway, at t = 0.5, a look that starts at 0.3 stands at 0.65. The default ease carries t
    // past 1 for a while, so the look overshoots its size and then settles.
    Tween::Run(object(), seconds, [&grown, from = from](float t) {
      grown.SetLocalScale(Vec3(Lerp(from, 1.0f, t)));
    }).With(ease);
  }
};

/// A spell that pops up: its child is shown, a trigger of the spell's reach with its damage.
Template PopUp(const Spell& spell, const Ref<AbilitiesInfo>& info) {
  // The builder keeps its own copy of the row and a reference to the asset, as it runs later, when
  // the template is used. The ability goes on the root, which stays on while the child under it is
  // shown and hidden.
  return {spell.key, [spell, info](Object& root) {
            Object& shown = root.AddChild("Shown");
            // Switched off before anything is added to it: the sound, sparks, spring and bone ring
            // all start on being enabled, and some get their references only after they are added.
            shown.SetActive(false);
            const std::string_view key = spell.key;
            Object& reach = shown.AddChild("Reach");
            if (key == "Ritual" || key == "Wilds") {
              // Turning spokes, each across the whole circle: a square would reach further at its corners.
              for (int i = 0; i < kSpokes; ++i) {
                Object& spoke = reach.AddChild("Spoke");
                // Half a turn is shared out, not a whole one, since a spoke covers both of its
                // ends: 0, 60 and 120 degrees.
                spoke.transform().SetLocalRotation(Euler(0, 180.0f * static_cast<float>(i) / kSpokes, 0));
                spoke.Add<BoxCollider>(Vec3(kSpokeWidth, kReachHeight, 2 * spell.reach), kUp * (kReachHeight / 2))
                    .SetTrigger(true);
                // Every spoke deals damage for itself, so an enemy is hit anew as the next spoke
                // enters it.
                spoke.Add<SpellDamage>()._ability = info;
              }
            } else if (key == "WhrilWind") {
              // Round, since it circles: a box's corners would cut beyond its reach.
              reach.Add<SphereCollider>(spell.reach, kUp * (kReachHeight / 2)).SetTrigger(true);
              reach.Add<SpellDamage>()._ability = info;
            } else {
              // For Blizzard this is a box of 14 by 3 by 14, resting on the ground.
              reach.Add<BoxCollider>(Vec3(2 * spell.reach, kReachHeight, 2 * spell.reach), kUp * (kReachHeight / 2))
                  .SetTrigger(true);
              reach.Add<SpellDamage>()._ability = info;
            }
            Object& look = AddModel(shown, "Look", Look(spell), {}, materials::Glowing());
            AddSound(shown, key);
            AddSparks(shown, spell);
            // The bones sweep out by themselves; a blast swells behind its sparks.
            if (key != "BoneWaves") {
              auto& springs = shown.Add<SpringsUp>();
              springs.look = look;
              if (key == "Explosion") {
                // Starts smaller and takes half of the second that the blast is shown. This ease
                // slows to a stop without overshooting.
                springs.from = 0.15f;
                springs.seconds = 0.5f;
                springs.ease = Ease::OutQuad;
              }
            }
            // Those that stay out move, for only an entry hurts.
            if (key == "WhrilWind" || key == "Ritual" || key == "Wilds") {
              // Turns the shown child as a whole, and with it the triggers, the look and the
              // sparks.
              auto& spin = shown.Add<shell::RotateObject>();
              spin.Y = 1;
              spin.rotationSpeed = key == "WhrilWind" ? 240 : 60;
            }
            if (key == "WhrilWind") {
              // It circles 3 m out.
              reach.transform().SetLocalPosition({0, 0, 3});
              for (const char* part : {"Look", "Sparks"}) {
                Transform& moved = shown.Find(part)->transform();
                // Adds to the present place instead of setting it, because the sparks already hang
                // 1.2 up and would drop to the ground.
                moved.SetLocalPosition(moved.localPosition() + Vec3(0, 0, 3));
              }
            }
            if (key == "BoneWaves") {
              auto& ring = shown.Add<BoneRing>();
              ring.reach = spell.reach;
              ring.seconds = spell.shown;
              // The bone wave took the plain branch above, so its one box lies on this object
              // itself; the ring resizes it during the sweep.
              ring.trigger = reach.Get<BoxCollider>();
              for (int i = 0; i < 14; ++i) {
                Object& bone = AddModel(shown, "Bone", Bone(spell.color));
                // Turns each bone to its own direction on the ring. The index order must match
                // that of BoneRing, which places bone i at the same angle.
                bone.transform().SetLocalRotation(Euler(0, 360.0f * static_cast<float>(i) / 14, 0));
                ring.bones.push_back(bone);
              }
            }
            // Each key has its own component type, handed back as their common base so that the
            // settings below are written once. A new pop-up spell needs a line here, or it becomes
            // a bone wave.
            auto& ability = [&]() -> EndlessAbilities& {
              if (key == "Blizzard") return root.Add<Blizzard>();
              if (key == "CleaveVolcanic") return root.Add<CleaveVolcanic>();
              if (key == "Explosion") return root.Add<Explosion>();
              if (key == "OrbitalDamage") return root.Add<OrbitalDamage>();
              if (key == "Ritual") return root.Add<Ritual>();
              if (key == "SnowSpikes") return root.Add<SnowSpikes>();
              if (key == "ThunderLight") return root.Add<ThunderLight>();
              if (key == "WhrilWind") return root.Add<WhrilWind>();
              if (key == "Wilds") return root.Add<Wilds>();
              return root.Add<BoneWaves>();
            }();
            ability._objectToRespawn = shown;
            // These are alike for all pop-up spells; only the time shown and the distance come
            // from the row.
            ability._spawnInterval = 1;
            ability._timeToHide = spell.shown;
            ability._spawnRadius = spell.spawnRadius;
            ability._positionY = 0;
          }};
}

/// Orbs or blades that circle the wizard for good.
Template Circling(const Spell& spell, const Ref<AbilitiesInfo>& info, int count, float radius, float speed) {
  // Nothing here is shown and hidden: the pieces hang on a ring that turns for as long as the
  // spell exists. Knives carry the Shield component too, with their own on top.
  return {spell.key, [spell, info, count, radius, speed](Object& root) {
            root.Add<Shield>();
            if (spell.form == Form::Knives) root.Add<KnifeSpell>();
            Object& ring = root.AddChild("Ring", {0, 1.5f, 0});
            auto& spin = ring.Add<shell::RotateObject>();
            spin.Y = 1;
            spin.rotationSpeed = speed;
            for (int i = 0; i < count; ++i) {
              // Three orbs stand at 0, 120 and 240 degrees, two knives at 0 and 180.
              const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count);
              Object& piece = ring.AddChild("Piece", Euler(0, angle, 0) * Vec3(0, 0, radius));
              // Turned by the same angle as its place, so that a piece's z axis, along which the
              // blade is modelled, points away from the wizard.
              piece.transform().SetLocalRotation(Euler(0, angle, 0));
              // Hits only in a band around the circle: orbs of 0.6 at 2.5 cover from 1.9 to 3.1,
              // knives of 0.8 at 4.5 from 3.7 to 5.3. Nearer enemies are not touched.
              piece.Add<SphereCollider>(spell.reach).SetTrigger(true);
              piece.Add<SpellDamage>()._ability = info;
              Model look;
              if (spell.form == Form::Knives) {
                // A broad blade flying edge first, with a golden guard and grip.
                look.Box({0.5f, 0.1f, 1.7f}, {.at = {0, 0, 0.35f}, .color = spell.color}, 0.04f)
                    .Box({0.36f, 0.1f, 0.36f}, {.at = {0, 0, 1.2f}, .color = spell.color, .turn = {0, 45, 0}}, 0.03f)
                    .Box({0.9f, 0.18f, 0.18f}, {.at = {0, 0, -0.55f}, .color = kCoin}, 0.05f)
                    .Box({0.16f, 0.16f, 0.6f}, {.at = {0, 0, -0.9f}, .color = kWood}, 0.04f);
              } else {
                // Drawn exactly as large as its trigger.
                look.Sphere(spell.reach, {.color = spell.color});
              }
              AddModel(piece, "Look", look, {}, materials::Glowing());
            }
          }};
}

}  // namespace

std::vector<Ref<AbilitiesInfo>> SpellCatalogue() {
  std::vector<Ref<AbilitiesInfo>> catalogue;
  for (const Spell& spell : kSpells) {
    AbilitiesInfo& info = Info(spell);
    // The assets outlast a map, so a prefab is built on the first call only and later maps reuse
    // it.
    if (!info.AbilityPrefab) {
      switch (spell.form) {
        // The numbers after the asset are the count of pieces, their distance from the wizard and
        // the speed of the turn.
        case Form::PopUp: info.AbilityPrefab = PopUp(spell, info); break;
        case Form::Shield: info.AbilityPrefab = Circling(spell, info, 3, 2.5f, 180); break;
        case Form::Knives: info.AbilityPrefab = Circling(spell, info, 2, 4.5f, 150); break;
        // This form and the next place nothing in the world: their templates add a single
        // component, and the zeros in their rows are not read for a trigger.
        case Form::HealthAdd: info.AbilityPrefab = {spell.key, [](Object& root) { root.Add<HealthAdd>(); }}; break;
        case Form::SpeedBonus: info.AbilityPrefab = {spell.key, [](Object& root) { root.Add<SpeedBonus>(); }}; break;
      }
    }
    catalogue.emplace_back(info);
  }
  return catalogue;
}

}  // namespace tumble::scenes::arena
