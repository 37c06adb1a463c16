/*
 * Builds the course's furniture from simple shapes and hands each piece back for the caller to
 * wire up. Where a piece reacts to a runner, the returned object is its trigger zone and the
 * visible parts hang below it as children, so a spinning part does not turn the trigger. The chest
 * alone brings its game logic along; a portal or trophy gets its meaning from the caller. The
 * particle bursts are set up idle, and no state is kept between calls.
 */
#include "content/kits/course/course_props.h"

#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/sounds.h"
#include "content/art/ui_theme.h"
#include "content/kits/course/solids.h"
#include "course_modes/treasure.h"
#include "platform/audio/audio_source.h"
#include "platform/effects/particle_emitter.h"
#include "shell/widgets/motion.h"

namespace tumble::kits {

using namespace art;
using namespace art::palette;

// Disc and flag follow `size`, the arrows do not. At 5 m the disc has a radius of 2 m and the flag
// stands at x -2.15, z 2.15, outside the disc in the far left corner.
Model CheckpointMat(float size) {
  Model mat;
  mat.Cylinder(size * 0.4f, 0.06f, {.color = kGo, .sides = 24}, 0.02f)
      .Ring(size * 0.4f, 0.14f, {.color = Lighter(kGo, 0.5f), .sides = 24})
      .Add(props::Flag(kGo), {.at = {-size / 2 + 0.35f, 0, size / 2 - 0.35f}, .turn = {0, 180, 0}});
  for (const float z : {-0.5f, 0.5f}) {
    // Two bars make one arrowhead. The right one is turned by -45 degrees and the left one by 45,
    // so that their far ends meet in the middle and the point looks along +z.
    for (const float side : {-1.0f, 1.0f}) {
      mat.Box({0.3f, 0.1f, 1.15f}, {.at = {0.32f * side, 0.02f, z}, .color = kPanel, .turn = {0, -45 * side, 0}},
              0.03f);
    }
  }
  return mat;
}

Object& AddGate(Object& parent, Vec3 foot, float width, std::string_view text, Color color) {
  constexpr float kHeight = 7;
  Model arch;
  for (const float x : {-width / 2, width / 2}) {
    arch.Cylinder(0.35f, kHeight, {.at = {x, kHeight / 2, 0}, .color = color})
        .Striped(kPanel, 8)
        .Sphere(0.6f, {.at = {x, kHeight + 0.9f, 0}, .color = kCoin});
  }
  arch.Box({width + 1, 1.4f, 0.8f}, {.at = {0, kHeight, 0}, .color = color}, 0.25f);
  Object& gate = AddModel(parent, "Gate", arch, foot);
  // Only the posts are solid. The beam needs no collider, as its underside hangs at 7 - 0.7 = 6.3
  // m.
  for (const float x : {-width / 2, width / 2}) AddSolidBox(gate, {0.6f, kHeight, 0.6f}, {x, kHeight / 2, 0});
  // The beam's near face is at z -0.4, so the sign floats 0.05 m in front of it, towards the
  // approaching runner.
  ui::AddHeadline(ui::AddSign(gate, "Sign", {0, kHeight, -0.45f}, {width * 100, 130}), text, Spot::Fill(), 100);
  return gate;
}

Object& AddPortal(Object& parent, Vec3 foot, std::string_view text, Color color) {
  constexpr Vec3 kUpright{90, 0, 0};
  // Narrower than the ring, 1.6 m against 2.6 m across, so a runner has to go through the middle
  // and not just brush the rim.
  Object& portal = AddZone(parent, "Portal", foot, {1.6f, 2.6f, 0.6f});
  const Model ring = Model()
                         .Ring(1.3f, 0.36f, {.color = color, .turn = kUpright, .sides = 24})
                         .Cylinder(1.2f, 0.08f, {.color = Lighter(color, 0.45f), .turn = kUpright, .sides = 24})
                         .Striped(kPanel, 8);
  AddModel(portal, "Ring", ring, {0, 1.45f, 0}, materials::Glowing()).Add<shell::XYZRotate>().Z = 1;
  ui::AddHeadline(ui::AddSign(portal, "Sign", {0, 3.4f, 0}, {400, 80}), text, Spot::Fill(), 64);
  return portal;
}

Object& AddTrophy(Object& parent, Vec3 foot) {
  Model cup;
  // The cones stack from foot to rim: 0 to 0.5, 0.45 to 0.95 and 0.95 to 1.85. Each starts with
  // the radius that the one below ends with, so a change to one has to be carried to its
  // neighbour.
  cup.Cone(0.6f, 0.5f, {.at = {0, 0.25f, 0}, .color = kCoin}, 0.14f)
      .Cone(0.14f, 0.5f, {.at = {0, 0.7f, 0}, .color = kCoin}, 0.55f)
      .Cone(0.55f, 0.9f, {.at = {0, 1.4f, 0}, .color = kCoin}, 0.8f)
      .Ring(0.8f, 0.16f, {.at = {0, 1.85f, 0}, .color = Lighter(kCoin, 0.4f)});
  for (const float x : {-0.85f, 0.85f})
    cup.Ring(0.33f, 0.13f, {.at = {x, 1.35f, 0}, .color = kCoin, .turn = {90, 0, 0}});

  Object& zone = AddZone(parent, "Prize", foot, {4.5f, 4, 4.5f});
  AddModel(zone, "Plinth", Model().Cylinder(2.2f, 0.1f, {.color = kCoin, .sides = 24}, 0.03f).Striped(kPanel, 12));
  auto& spin = AddModel(zone, "Cup", cup, {0, 2.3f, 1.2f}).Add<shell::RotateObject>();
  spin.Y = 1;
  spin.rotationSpeed = 60;
  return zone;
}

Object& AddChest(Object& parent, Vec3 foot, float yaw) {
  using course_modes::ChestController;
  constexpr Vec3 kBox{1.8f, 0.9f, 1.2f};
  Model box;
  Model lid;
  box.Box(kBox, {.at = kUp * (kBox.y / 2), .color = kWood});
  // The lid is modelled with its back edge at the origin, reaching from z 0 to 1.2, because it
  // turns about the hinge there and not about its own middle.
  lid.Box({kBox.x, 0.45f, kBox.z}, {.at = {0, 0.22f, kBox.z / 2}, .color = Lighter(kWood, 0.15f)}, 0.2f)
      .Sphere(0.16f, {.at = {0, 0.05f, kBox.z}, .color = kCoin});
  for (const float x : {-0.55f, 0.55f}) {
    box.Box({0.2f, kBox.y, kBox.z + 0.08f}, {.at = {x, kBox.y / 2 - 0.02f, 0}, .color = kCoin}, 0.03f);
    lid.Box({0.2f, 0.5f, kBox.z + 0.08f}, {.at = {x, 0.24f, kBox.z / 2}, .color = kCoin}, 0.08f);
  }

  Object& zone = AddZone(parent, "Chest", foot, {4, 2, 4});
  zone.transform().Rotate({0, yaw, 0});
  AddSolidBox(AddModel(zone, "Box", box), kBox, kUp * (kBox.y / 2));
  auto& chest = zone.Add<ChestController>();
  chest.isReusable = true;
  chest.lidTransform = zone.AddChild("Hinge", {0, kBox.y, -kBox.z / 2});
  // The hinge starts at the closed angle and the lid is turned back by the same amount, so the two
  // cancel out and the closed lid lies level on the box.
  chest.lidTransform->transform().Rotate({ChestController::kClosedAngle, 0, 0});
  AddModel(*chest.lidTransform, "Lid", lid).transform().Rotate({-ChestController::kClosedAngle, 0, 0});
  const Model heap = Model().Sphere(0.5f, {.color = kCoin, .scale = {1.5f, 0.5f, 1}});
  // Centred on the rim, the heap reaches up to 0.9 + 0.25 = 1.15 m and the gleam to 1.3 m. Both
  // stay hidden under the closed lid, whose top is at about 1.35 m.
  chest.LootGM = AddModel(zone, "Heap", heap, kUp * kBox.y);
  chest.LightGM = AddModel(zone, "Gleam", Model().Sphere(0.2f, {.color = kPanel}), kUp * 1.1f, materials::Glowing());
  chest.openSound = zone.Add<AudioSource>();
  chest.openSound->clip = sounds::Reward();

  // A child of the zone, so the direction of the throw turns with the chest's `yaw`.
  chest.targetPoint = zone.AddChild("Target", {0, 9, 4});
  chest.scatterRadius = 2;
  chest.loot.assign(5, {"Loot", [](Object& coin) {
                          // A layer that neither the player nor the camera bumps into.
                          coin.SetLayer(Layer::Named("Loot"));
                          Show(coin, props::Coin());
                          coin.Add<BoxCollider>(Vec3(0.9f, 0.9f, 0.2f));
                        }});
  return zone;
}

Object& AddConfetti(Object& parent) {
  Object& confetti = parent.AddChild("Confetti");
  confetti.SetActive(false);
  // An emitter has one shape, hence two of them: 70 small fluttering squares and 16 larger stars.
  for (const ParticleShape shape : {ParticleShape::Square, ParticleShape::Star}) {
    auto& burst = confetti.Add<ParticleEmitter>();
    burst.shape = shape;
    burst.playsOnEnable = false;
    burst.duration = 0.1f;
    burst.lifetime = 1.8f;
    burst.burst = shape == ParticleShape::Square ? 70 : 16;
    burst.colors = {kPink, kCoin, kWater, kGo, kPanel};
    burst.spread = 85;
    burst.speed = 9;
    burst.gravity = 6;
    burst.drag = 2;
    burst.size = shape == ParticleShape::Square ? 0.24f : 0.5f;
    burst.spin = 300;
    burst.flutters = shape == ParticleShape::Square;
  }
  return confetti;
}

ParticleEmitter& AddShatter(Object& tile, float width, std::vector<Color> colors) {
  auto& bits = tile.Add<ParticleEmitter>();
  bits.playsOnEnable = false;
  bits.shape = ParticleShape::Square;
  bits.duration = 0.05f;
  bits.burst = 44;
  // Bits start up to 0.2 m inside the tile's edges: a 4 m tile throws them from a square of 3.6 m.
  bits.area = {width - 0.4f, 0.1f, width - 0.4f};
  bits.lifetime = 1.5f;
  bits.spread = 110;
  bits.speed = 5;
  bits.gravity = 22;
  bits.size = 0.3f;
  bits.spin = 450;
  bits.colors = std::move(colors);
  return bits;
}

}  // namespace tumble::kits
