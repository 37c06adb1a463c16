// What flies about in the canyon: the blasts of rockets, cannon balls and a crashing plane, and the balloon that holds
// an empty plane up.
#include "content/art/scenery.h"
#include "content/scenes/plane_workshop/workshop_site.h"
#include "plane_flight/plane/flight_props.h"
#include "platform/effects/particle_emitter.h"

namespace tumble::scenes::workshop {

using namespace art;
using namespace art::palette;

Template Blast(std::string name, float size) {
  return {std::move(name), [size](Object& root) {
            auto& fire = root.Add<ParticleEmitter>();
            fire.duration = 0.05f;
            fire.burst = 40;
            fire.area = Vec3(size * 0.5f);
            fire.lifetime = 0.9f;
            fire.spread = 180;
            fire.speed = 6 * size;
            fire.drag = 3;
            fire.size = 1.4f * size;
            fire.endScale = 2.2f;
            fire.fadeOut = 0.6f;
            fire.colors = {kCoin, kHazard, kWhite, Color::Hex(0x5A4A44)};

            // Bits of rock and metal that sink and sway away.
            static RandomStream scatter(17);
            const std::array<Color, 3> shades{kStone, Color::Hex(0x5A4A44), kHazard};
            for (int i = 0; i < 5; ++i) {
              const Vec3 out = scatter.OnUnitSphere() * (0.6f * size);
              Model chunk;
              const float edge = scatter.Range(0.25f, 0.6f) * size;
              chunk.Box(Vec3(edge), {.color = shades[i % shades.size()], .turn = scatter.OnUnitSphere() * 90.0f},
                        0.05f * size);
              Object& bit = AddModel(root, "Debris", chunk, out);
              const Vec3 sway{out.x * 6, 0, out.z * 6};
              bit.Add<plane_flight::PartFaller>().Init(sway, scatter.Range(4, 9), scatter.Range(1.2f, 1.9f));
            }
          }};
}

Template Breakaway() {
  return {"Breakaway", [](Object& root) {
            // Sparks first, then a grey puff: one of these goes up at every part of a crashing plane.
            auto& sparks = root.Add<ParticleEmitter>();
            sparks.duration = 0.05f;
            sparks.burst = 10;
            sparks.lifetime = 0.4f;
            sparks.speed = 9;
            sparks.drag = 2;
            sparks.gravity = 12;
            sparks.size = 0.25f;
            sparks.endScale = 0.3f;
            sparks.shape = ParticleShape::Star;
            sparks.colors = {kCoin, kWhite, kHazard};
            auto& smoke = root.AddChild("Smoke").Add<ParticleEmitter>();
            smoke.duration = 0.05f;
            smoke.burst = 6;
            smoke.area = Vec3(0.6f);
            smoke.lifetime = 0.8f;
            smoke.speed = 1.5f;
            smoke.drag = 1;
            smoke.size = 0.9f;
            smoke.endScale = 2;
            smoke.fadeOut = 0.7f;
            smoke.colors = {kStone, Color::Hex(0x5A4A44), kWhite};
            root.Destroy(1);
          }};
}

Template Balloon() {
  return {"Balloon", [](Object& root) {
            auto& balloon = root.Add<plane_flight::BalloonController>();
            Model stick;
            stick.Cylinder(0.04f, 1.4f, {.at = {0, 0.7f, 0}, .color = kWhite}, 0.01f);
            Object& stem = AddModel(root, "Stick", stick);
            Model oval;
            oval.Sphere(0.6f, {.at = {0, 0, 0}, .color = kPink, .scale = {1, 1.25f, 1}, .sides = 14})
                .Cone(0.12f, 0.2f, {.at = {0, -0.8f, 0}, .color = kPink});
            // On the stick's tip, so that it leans with it.
            Object& top = AddModel(stem, "Oval", oval, {0, 2, 0});
            balloon.stickRoot = stem;
            balloon.ovalRoot = top;
          }};
}

}  // namespace tumble::scenes::workshop
