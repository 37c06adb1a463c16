#include "content/scenes/plane_workshop/catalogue.h"

#include "content/art/characters/character.h"
#include "content/art/palette.h"
#include "content/art/plane_parts.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/kits/built_when_shown.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_build/part_color_handler.h"
#include "plane_flight/part_markers.h"
#include "plane_flight/plane/flight_props.h"
#include "plane_flight/plane/pilot_figure.h"
#include "plane_flight/plane/propeller_spinner.h"
#include "plane_flight/plane/rocket.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/ribbons.h"
#include "platform/physics/collider.h"
#include "shell/sound.h"

namespace tumble::scenes::workshop {
namespace {

using namespace art;
using namespace art::palette;
using plane_build::ItemConfig;
namespace keys = plane_build::parts;

struct Kind {
  std::string_view key;
  Vec3 size;
  float speed = 0;
  float fall = 0;  ///< Negative: it slows the fall.
  float fuel = 0;
  float yawSpeed = 0, yawSmoothness = 0, rollSpeed = 0, rollSmoothness = 0;
};

constexpr std::array kKinds{
    Kind{.key = keys::kCube, .size = {1, 1, 1}},
    Kind{.key = keys::kSeat, .size = {1, 1, 1}},
    Kind{.key = keys::kBotSeat, .size = {1, 1, 1}},
    Kind{.key = keys::kPropeller1, .size = {1, 1, 1}, .speed = 10},
    Kind{.key = keys::kPropeller2, .size = {1, 1, 1}, .speed = 25},
    Kind{.key = keys::kBenzin1, .size = {1, 1, 1}, .fuel = 30},
    Kind{.key = keys::kBenzin2, .size = {1, 1, 1}, .fuel = 60},
    Kind{.key = keys::kBenzin3, .size = {1, 1, 2}, .fuel = 120},
    Kind{.key = keys::kTurbo, .size = {1, 1, 2}},
    Kind{.key = keys::kKrilo1, .size = {3, 1, 1}, .fall = -0.05f},
    Kind{.key = keys::kKrilo2, .size = {4, 1, 2}, .fall = -0.1f},
    Kind{.key = keys::kRocket, .size = {1, 1, 3}},
    Kind{.key = keys::kKompensator, .size = {1, 1, 1}},
    Kind{.key = keys::kKil1,
         .size = {1, 1, 1},
         .yawSpeed = 5,
         .yawSmoothness = -0.02f,
         .rollSpeed = 4,
         .rollSmoothness = -0.02f},
    Kind{.key = keys::kKil2,
         .size = {1, 2, 1},
         .yawSpeed = 10,
         .yawSmoothness = -0.04f,
         .rollSpeed = 8,
         .rollSmoothness = -0.04f},
};

/// The pilot who takes the seat in flight: a toy figure in a leather cap and goggles, hidden while building.
Model Pilot() {
  constexpr Color kSkin = Color::Hex(0xFFD3A8);
  constexpr Color kJacket = Color::Hex(0x8A5A3C);
  return Model()
      .Capsule(0.22f, 0.5f, {.at = {0, 0.12f, -0.08f}, .color = kJacket})
      .Sphere(0.22f, {.at = {0, 0.52f, -0.04f}, .color = kSkin})
      .Dome(0.235f, {.at = {0, 0.55f, -0.05f}, .color = kJacket})
      .Box({0.34f, 0.09f, 0.1f}, {.at = {0, 0.6f, 0.15f}, .color = kInk}, 0.03f)
      .Sphere(0.06f, {.at = {-0.08f, 0.6f, 0.2f}, .color = kWater})
      .Sphere(0.06f, {.at = {0.08f, 0.6f, 0.2f}, .color = kWater})
      .Box({0.5f, 0.06f, 0.08f}, {.at = {0, 0.32f, 0.02f}, .color = kHazard}, 0.02f);
}

/// The player's pilot, in each skin that the wardrobe sells, by the skin's number: at half a walker's size, hips on the
/// cushion and legs inside it, the head is above the seat's back. Only the one that is shown is ever modelled.
std::vector<Ref<Object>> PilotsInEverySkin(Object& seat, Vec3 centre) {
  constexpr float kSitting = 0.5f;  ///< Of a walker's size.
  constexpr float kHips = 0.58f;    ///< Metres above a walker's feet.
  std::vector<Ref<Object>> pilots;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    Object& pilot = seat.AddChild(fmt::format("Pilot{}", skin), centre + Vec3(0, -kHips * kSitting, -0.02f));
    pilot.transform().SetLocalScale(Vec3(kSitting));
    pilot.Add<kits::BuiltWhenShown>([skin](Object& self) { AddSkin(self, skin); });
    pilot.SetActive(false);
    pilots.emplace_back(pilot);
  }
  return pilots;
}

/// The smoke that a fired rocket draws across the sky: a band that fades from its flame, and puffs that swell and thin
/// behind it. Unlit while the rocket rides on the plane; at the burst it stays where it is and thins away, while the
/// hidden wreck flies on.
class RocketSmoke : public Component {
 public:
  static constexpr float kThinsAway = 1.5f;  ///< Seconds, longer than any puff lasts.

  Ref<plane_flight::RocketController> rocket;
  Ref<Object> smoke;

 private:
  void OnFrame() override {
    if (!smoke || !rocket->IsLaunched()) return;
    if (!smoke->activeSelf()) smoke->SetActive(true);
    if (!rocket->exploded) return;
    smoke->SetParent(nullptr, Keep::WorldPose);
    smoke->Get<ParticleEmitter>()->Stop();
    smoke->Destroy(kThinsAway);
    smoke = nullptr;
  }
};

/// Behind a rocket's tail, pointing back, with its band and its puffs: about 70 of them at once in the air.
Object& AddRocketSmoke(Object& root, Vec3 tail) {
  Object& smoke = root.AddChild("Smoke", tail);
  smoke.transform().SetLocalRotation(Euler(-90, 0, 0));
  auto& band = smoke.Add<RibbonTrail>();
  band.lifetime = 0.45f;
  band.startWidth = 0.7f;
  band.endWidth = 1.6f;
  band.spacing = 2;
  // A short flame at the head, then smoke.
  band.colors = {kCoin, kWhite.WithAlpha(0.9f), kWhite.WithAlpha(0.75f), kWhite.WithAlpha(0.45f), kWhite.WithAlpha(0)};
  auto& puffs = smoke.Add<ParticleEmitter>();
  puffs.loops = true;
  puffs.rate = 80;
  puffs.lifetime = 0.9f;
  puffs.spread = 25;
  puffs.speed = 4;
  puffs.drag = 2;
  puffs.size = 0.9f;
  puffs.endScale = 3;
  puffs.fadeOut = 0.7f;
  puffs.colors = {kWhite, kWhite, Color::Hex(0xD9D4E6)};
  smoke.SetActive(false);
  return smoke;
}

/// A part's root: one box over its cells, the marker that the course's coins look for, and its looks in a child
/// centred on the cells, which cancels the half cell by which the pivot stands off them.
Template PartTemplate(const Kind& kind, shell::SoundManager* sound) {
  return {std::string(kind.key), [kind, sound](Object& root) {
            const bool wing = keys::IsWing(kind.key);
            const Vec3 centre = wing ? Vec3(0.5f, 0, 0) : Vec3(0.5f, kind.size.y / 2, 0.5f);
            root.Add<BoxCollider>(kind.size, centre);
            root.Add<plane_flight::PlayerPart>();
            // One material for every part, by which the plane's meshes merge.
            Object& body = AddModel(root, "Body", plane_parts::Look(kind.key), centre, materials::Painted());
            if (kind.key == keys::kSeat) {
              root.Add<plane_flight::PlayerMeshController>().playerMeshes = PilotsInEverySkin(root, centre);
            } else if (kind.key == keys::kBotSeat) {
              auto& pilot = root.Add<plane_flight::PlayerMeshController>();
              pilot.isBot = true;
              pilot.playerMeshes = {AddModel(root, "Pilot", Pilot(), centre, materials::Painted())};
            } else if (kind.key == keys::kPropeller1 || kind.key == keys::kPropeller2) {
              // In front of the hub, which points along +z.
              Object& blades = AddModel(root, "Blades", plane_parts::Blades(kind.key), centre + Vec3(0, 0, 0.48f),
                                        materials::Painted());
              blades.Add<plane_flight::RotateObject2>().rotationSpeed = 1500;
              auto& tint = root.Add<plane_build::PartColorHandler>();
              tint.renderers = {body.Get<MeshRenderer>(), blades.Get<MeshRenderer>()};
            } else if (kind.key == keys::kTurbo) {
              // Its flame, hidden until the turbo fires; particles are never merged into the plane's meshes.
              Object& nozzle = root.AddChild("Flame", centre + Vec3(0, 0, -kind.size.z / 2 - 0.1f));
              nozzle.transform().SetLocalRotation(Euler(-90, 0, 0));
              auto& flame = nozzle.Add<ParticleEmitter>();
              flame.loops = true;
              flame.rate = 60;
              flame.lifetime = 0.35f;
              flame.spread = 12;
              flame.speed = 6;
              flame.size = 0.35f;
              flame.endScale = 0.2f;
              flame.colors = {kCoin, kHazard, kWhite};
              root.Add<plane_flight::EffectActivate>().effect = nozzle;
            } else if (kind.key == keys::kRocket) {
              // Its nose along +z, the way that it flies once fired.
              auto& rocket = root.Add<plane_flight::RocketController>();
              rocket.MR = body.Get<MeshRenderer>();
              rocket.explosionFx = Blast("RocketBlast", 2);
              rocket.explosionSfx = sounds::Boom();
              if (sound) rocket.soundManager = *sound;
              auto& smoke = root.Add<RocketSmoke>();
              smoke.rocket = rocket;
              smoke.smoke = AddRocketSmoke(root, centre + Vec3(0, 0, -kind.size.z / 2 - 0.1f));
            } else if (kind.key == keys::kKompensator) {
              root.Add<plane_flight::CompensatorPivot>().balloonLocalOffset = centre + Vec3(0, 0.5f, 0);
            }
          }};
}

/// A short burst where a part arrives or leaves, which clears itself away.
Template Puff(std::string name, ParticleShape shape, std::vector<Color> colors) {
  return {std::move(name), [shape, colors](Object& root) {
            auto& puff = root.Add<ParticleEmitter>();
            puff.shape = shape;
            puff.duration = 0.05f;
            puff.burst = 24;
            puff.area = {0.8f, 0.2f, 0.8f};
            puff.lifetime = 0.6f;
            puff.spread = 80;
            puff.speed = 3;
            puff.gravity = 6;
            puff.size = 0.3f;
            puff.spin = 300;
            puff.colors = colors;
            root.Destroy(1);
          }};
}

}  // namespace

std::vector<Ref<ItemConfig>> MakeCatalogue(shell::SoundManager* sound) {
  const Template arrival = Puff("PartArrives", ParticleShape::Star, {kCoin, kWhite, kGo});
  const Template departure = Puff("PartLeaves", ParticleShape::Dot, {kStone, kWhite});
  std::vector<Ref<ItemConfig>> catalogue;
  for (const Kind& kind : kKinds) {
    auto& config = Assets::Create<ItemConfig>();
    config.itemType = kind.key;
    config.size = kind.size;
    config.prefab = PartTemplate(kind, sound);
    config.speedBoost = kind.speed;
    config.fallReduction = kind.fall;
    config.fuelAmount = kind.fuel;
    config.yawSpeedBoost = kind.yawSpeed;
    config.yawSmoothnessDelta = kind.yawSmoothness;
    config.rollSpeedBoost = kind.rollSpeed;
    config.rollSmoothnessDelta = kind.rollSmoothness;
    config.spawnSound = sounds::Checkpoint();
    config.deleteSound = sounds::Whoosh();
    config.spawnEffect = arrival;
    config.deleteEffect = departure;
    catalogue.emplace_back(config);
  }
  return catalogue;
}

Template PartPicture(std::string_view key) {
  return {std::string(key) + " picture", [key = std::string(key)](Object& root) {
            Show(root, plane_parts::Look(key));
            if (key == keys::kPropeller1 || key == keys::kPropeller2) {
              AddModel(root, "Blades", plane_parts::Blades(key), {0, 0, 0.48f});
            }
          }};
}

}  // namespace tumble::scenes::workshop
