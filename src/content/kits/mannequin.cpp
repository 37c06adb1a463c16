/*
 * Builds a dummy figure from primitive shapes and gives its ObjectManager the hair and skin tones
 * to choose from. The body and the face are one mesh on the root, while the bare head and each
 * hair style are separate objects, so that looks can change without touching the body.
 */
#include "content/art/palette.h"
#include "content/art/shapes.h"
#include "content/kits/bot_kit.h"
#include "course/bots/random_outfits.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"

namespace tumble::kits {
namespace {

using namespace art;
using namespace art::palette;

constexpr float kHeadRadius = 0.42f;
// Measured from the foot. The head object stands here, and the face is placed around the same
// point.
constexpr Vec3 kHeadCenter{0, 1.95f, 0};

// The eyes and mouth belong to the root's mesh, so they are placed from kHeadCenter. An eye lies
// about 0.41 from that centre, just inside the 0.42 radius, and its own 0.055 makes it stand out
// from the skin.
Model Dummy() {
  Model model;
  model.Cylinder(0.7f, 0.2f, {.at = kUp * 0.1f, .color = kPink})
      .Rod(kUp * 0.2f, kUp * 0.8f, 0.07f, kWood)
      .Box({0.75f, 0.8f, 0.5f}, {.at = kUp * 1.15f, .color = kBlue}, 0.18f);
  for (const float side : {-1.0f, 1.0f}) {
    model.Capsule(0.12f, 0.65f, {.at = {side * 0.52f, 1.2f, 0}, .color = kPanel, .turn = {0, 0, side * 25}})
        .Sphere(0.055f, {.at = kHeadCenter + Vec3(side * 0.15f, 0, -0.38f), .color = kInk, .sides = 8});
  }
  return model.Box({0.16f, 0.04f, 0.04f}, {.at = kHeadCenter + Vec3(0, -0.16f, -0.38f), .color = kInk}, 0.015f);
}

/// Hair that covers the crown, with a tuft at each of these points of the head.
Object& AddHair(Object& head, Color color, std::initializer_list<Vec3> tufts) {
  Model model;
  // The dome is 0.04 wider than the head, which keeps the skin from showing through it.
  model.Dome(kHeadRadius + 0.04f, {.color = color, .turn = {20, 0, 0}}, 85);
  for (const Vec3 tuft : tufts) model.Sphere(0.17f, {.at = tuft, .color = color, .sides = 10});
  Object& hair = head.AddChild("Hair");
  hair.Add<MeshRenderer>(model.ToMesh());
  return hair;
}

}  // namespace

Object& AddMannequin(Object& parent, Vec3 foot) {
  const Authoring authoring;
  Object& root = parent.AddChild("Mannequin", foot);
  root.Add<MeshRenderer>(Dummy().ToMesh());
  // The capsule reaches from the foot to 2.4, just over the top of the head at 1.95 + 0.42 = 2.37.
  root.Add<CapsuleCollider>(0.5f, 2.4f, kUp * 1.2f);
  Object& head = root.AddChild("Head", kHeadCenter);

  auto& looks = root.Add<course::ObjectManager>();
  looks.headRenderer = head.Add<MeshRenderer>(Model().Sphere(kHeadRadius).ToMesh());
  looks.BoysHairs = {AddHair(head, kWood, {{0, 0.38f, -0.24f}}), AddHair(head, kInk, {})};
  looks.GirlsHairs = {AddHair(head, kCoin, {{-0.48f, 0.15f, 0.1f}, {0.48f, 0.15f, 0.1f}}),
                      AddHair(head, kPink, {{0, 0.54f, 0.1f}})};
  for (const Color tone : {Color::Hex(0xFFD2A8), Color::Hex(0xD99A66), Color::Hex(0x96603C)}) {
    // Both lists grow together, so an index means the same base tone in either.
    looks.Head_Materials_Boys.emplace_back(Assets::Create<Material>(tone));
    looks.Head_Materials_Girls.emplace_back(Assets::Create<Material>(Lerp(tone, kPink, 0.1f)));
  }
  return root;
}

}  // namespace tumble::kits
