// The fourteen spells: their cards' texts, their looks and their reach. Most pop up around the wizard for a while;
// those that last move, since only entering one hurts.
#include "content/art/scenery.h"
#include "content/scenes/wizard_arena/arena_site.h"
#include "platform/effects/particle_emitter.h"
#include "platform/physics/collider.h"
#include "shell/widgets/motion.h"

namespace tumble::scenes::arena {
namespace {

using namespace art;
using namespace art::palette;
using namespace wizard_arena;

constexpr float kReachHeight = 3;  ///< Metres of every spell's trigger.

enum class Form { PopUp, Shield, Knives, HealthAdd, SpeedBonus };

struct Spell {
  const char* key;
  const char* title;
  const char* text;
  int damage;
  float reach;        ///< Metres of the hit's radius.
  float spawnRadius;  ///< Metres from the wizard.
  float shown;        ///< Seconds.
  Color color;
  Form form = Form::PopUp;
};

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
  Model model;
  const float r = spell.reach;
  const Color c = spell.color;
  const std::string_view key = spell.key;
  if (key == "Blizzard") {
    model.Cylinder(r, 0.05f, {.at = {0, 0.03f, 0}, .color = c.WithAlpha(0.5f), .sides = 28}, 0)
        .Sphere(2.2f, {.at = {0, 3.4f, 0}, .color = kWhite, .scale = {2.2f, 0.5f, 2.2f}});
  } else if (key == "CleaveVolcanic") {
    for (int i = -2; i <= 2; ++i)
      model.Box({0.6f, 0.5f, 2 * r},
                {.at = {0.9f * static_cast<float>(i), 0.2f, 0},
                 .color = i % 2 ? c : kHazard,
                 .turn = {0, 12.0f * static_cast<float>(i), 0}},
                0.1f);
  } else if (key == "Explosion") {
    model.Sphere(r * 0.6f, {.at = {0, 1, 0}, .color = c.WithAlpha(0.6f)})
        .Sphere(r * 0.35f, {.at = {0, 1, 0}, .color = kWhite});
  } else if (key == "OrbitalDamage") {
    model.Cylinder(r * 0.6f, 14, {.at = {0, 7, 0}, .color = c.WithAlpha(0.55f)}, 0)
        .Cylinder(r, 0.06f, {.at = {0, 0.03f, 0}, .color = c, .sides = 24}, 0);
  } else if (key == "Ritual") {
    model.Ring(r, 0.25f, {.at = {0, 0.05f, 0}, .color = c}).Ring(r * 0.6f, 0.15f, {.at = {0, 0.05f, 0}, .color = c});
    for (int i = 0; i < 6; ++i) {
      const float angle = static_cast<float>(i) * 60;
      model.Box({0.5f, 0.1f, 0.5f},
                {.at = Euler(0, angle, 0) * Vec3(0, 0.08f, r * 0.8f), .color = kWhite, .turn = {0, angle + 45, 0}},
                0.05f);
    }
  } else if (key == "SnowSpikes") {
    for (int i = 0; i < 9; ++i) {
      const float angle = static_cast<float>(i) * 40;
      const float out = r * (0.3f + 0.07f * static_cast<float>(i));
      model.Cone(0.35f, 2.2f, {.at = Euler(0, angle, 0) * Vec3(0, 1.1f, out), .color = i % 2 ? c : kWhite});
    }
  } else if (key == "ThunderLight") {
    for (int i = 0; i < 4; ++i)
      model.Box({0.4f, 3.5f, 0.4f},
                {.at = {i % 2 ? 0.5f : -0.3f, 1.75f + 3.2f * static_cast<float>(i), 0},
                 .color = c,
                 .turn = {0, 0, i % 2 ? 25.0f : -25.0f}},
                0.05f);
    model.Cylinder(r, 0.05f, {.at = {0, 0.03f, 0}, .color = c.WithAlpha(0.6f), .sides = 20}, 0);
  } else if (key == "WhrilWind") {
    for (int i = 0; i < 5; ++i)
      model.Cone(0.5f + 0.35f * static_cast<float>(i), 0.6f,
                 {.at = {0, 0.3f + 0.6f * static_cast<float>(i), 0}, .color = i % 2 ? c : kWhite, .turn = {180, 0, 0}});
  } else if (key == "Wilds") {
    for (int i = 0; i < 12; ++i) {
      const float angle = static_cast<float>(i) * 30;
      model.Rod(Vec3(0, 0.1f, 0), Euler(0, angle, 0) * Vec3(0, 0.4f, r), 0.15f, c)
          .Cone(0.2f, 0.5f, {.at = Euler(0, angle, 0) * Vec3(0, 0.5f, r * 0.6f), .color = kLeaf});
    }
  } else if (key == "BoneWaves") {
    for (int i = 1; i <= 6; ++i)
      model.Box({0.5f, 0.9f, 0.3f}, {.at = {0, 0.45f, r * static_cast<float>(i) / 6}, .color = c}, 0.12f);
  }
  return model;
}

/// A spell that pops up: its child is shown, a trigger of the spell's reach with its damage.
Template PopUp(const Spell& spell, const Ref<AbilitiesInfo>& info) {
  return {spell.key, [spell, info](Object& root) {
            Object& shown = root.AddChild("Shown");
            shown.SetActive(false);
            Object& reach = shown.AddChild("Reach");
            reach.Add<BoxCollider>(Vec3(2 * spell.reach, kReachHeight, 2 * spell.reach), kUp * (kReachHeight / 2))
                .SetTrigger(true);
            reach.Add<SpellDamage>()._ability = info;
            AddModel(shown, "Look", Look(spell), {}, materials::Glowing());
            const std::string_view key = spell.key;
            // Those that stay out move, for only an entry hurts.
            if (key == "WhrilWind" || key == "BoneWaves" || key == "Ritual" || key == "Wilds") {
              auto& spin = shown.Add<shell::RotateObject>();
              spin.Y = 1;
              spin.rotationSpeed = key == "BoneWaves" ? 360 : key == "WhrilWind" ? 240 : 60;
            }
            if (key == "WhrilWind") {
              // It circles 3 m out.
              reach.transform().SetLocalPosition({0, 0, 3});
              shown.Find("Look")->transform().SetLocalPosition({0, 0, 3});
            }
            if (key == "BoneWaves") {
              // A sweeping arm of bones: the trigger lies along it.
              reach.transform().SetLocalPosition({0, 0, spell.reach / 2});
              reach.Get<BoxCollider>()->SetSize({1.2f, kReachHeight, spell.reach});
            }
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
            ability._spawnInterval = 1;
            ability._timeToHide = spell.shown;
            ability._spawnRadius = spell.spawnRadius;
            ability._positionY = 0;
          }};
}

/// Orbs or blades that circle the wizard for good.
Template Circling(const Spell& spell, const Ref<AbilitiesInfo>& info, int count, float radius, float speed) {
  return {spell.key, [spell, info, count, radius, speed](Object& root) {
            root.Add<Shield>();
            if (spell.form == Form::Knives) root.Add<KnifeSpell>();
            Object& ring = root.AddChild("Ring", {0, 1.5f, 0});
            auto& spin = ring.Add<shell::RotateObject>();
            spin.Y = 1;
            spin.rotationSpeed = speed;
            for (int i = 0; i < count; ++i) {
              const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count);
              Object& piece = ring.AddChild("Piece", Euler(0, angle, 0) * Vec3(0, 0, radius));
              piece.transform().SetLocalRotation(Euler(0, angle, 0));
              piece.Add<SphereCollider>(spell.reach).SetTrigger(true);
              piece.Add<SpellDamage>()._ability = info;
              Model look;
              if (spell.form == Form::Knives) {
                look.Box({0.12f, 0.08f, 1.1f}, {.color = spell.color}, 0.02f)
                    .Box({0.4f, 0.12f, 0.12f}, {.at = {0, 0, -0.5f}, .color = kWood}, 0.02f);
              } else {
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
    if (!info.AbilityPrefab) {
      switch (spell.form) {
        case Form::PopUp: info.AbilityPrefab = PopUp(spell, info); break;
        case Form::Shield: info.AbilityPrefab = Circling(spell, info, 3, 2.5f, 180); break;
        case Form::Knives: info.AbilityPrefab = Circling(spell, info, 2, 4.5f, 150); break;
        case Form::HealthAdd: info.AbilityPrefab = {spell.key, [](Object& root) { root.Add<HealthAdd>(); }}; break;
        case Form::SpeedBonus: info.AbilityPrefab = {spell.key, [](Object& root) { root.Add<SpeedBonus>(); }}; break;
      }
    }
    catalogue.emplace_back(info);
  }
  return catalogue;
}

}  // namespace tumble::scenes::arena
