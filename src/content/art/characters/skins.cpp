/*
 * Builds the models of the playable skins and their footwear out of simple coloured shapes. A
 * skin's function fills a `Doll` with colours and with its own additions to the head, torso and
 * tail. `Doll::Assemble` then adds the shared body and ties every piece to a bone. `SkinModel`
 * looks the function up by index and runs both steps afresh at each call, so no built model is
 * kept here. Footwear is built apart from the dolls but repeats the foot positions of `Assemble`,
 * so the two must change together. Characters face +z: faces lie in front and tails at negative z.
 */
#include "content/art/characters/skins.h"

#include "content/art/characters/figure.h"

namespace tumble::art {
namespace {

using namespace figure;
using namespace palette;

// Colours the cheeks, and also the tongue of the open mouth and the inside of Bunny's ears, so a
// change shows in all of these places.
constexpr Color kBlush = Color::Hex(0xFF9DB0);

// The defaults copy members declared above them, so the order matters: `head` and `shirt` have to
// come first. Fox names head, shirt, hands and shoes, and its trousers and sleeves turn out
// `kOrange` from the shirt.
struct Colors {
  Color head;
  Color shirt;
  Color trousers = shirt;
  Color sleeves = shirt;
  Color hands = head;
  Color shoes = kWhite;
};

/// The body that all skins share. A skin adds what sets it apart to the head, the torso and the tail.
struct Doll {
  // Stays the first member, because the skins open with `Doll doll{{...}}`, where the inner braces
  // fill it and leave the three clays empty.
  Colors colors;
  Clay head;
  Clay torso;
  Clay tail;

  Model Assemble() const;
};

// Works on copies of the head and the torso, so the doll itself is left unchanged. The skin's
// additions go in first and the common shapes after them.
Model Doll::Assemble() const {
  // Sets nothing but the bone. The shapes are already placed where they belong on the standing
  // figure, so they need no offset here.
  const auto following = [](Bone bone) { return Part{.bone = static_cast<int>(bone)}; };
  Model model;
  model.Add(Clay(head).Ball(kHeadCenter, kHeadRadii, colors.head, 20), following(Bone::Head));
  // Two half balls meet at the waist, the lower one turned upside down, which lets shirt and
  // trousers differ in colour. A dome of radius 1 takes its real size from `scale`, so the radii
  // can be passed as they are.
  model.Add(
      Model(torso)
          .Dome(1, {.at = kWaist, .color = colors.shirt, .scale = kChestRadii, .sides = 14})
          .Dome(1, {.at = kWaist, .color = colors.trousers, .turn = {180, 0, 0}, .scale = kHipRadii, .sides = 14}),
      following(Bone::Body));
  // The tail stays empty for Pip, Poppy and Astronaut, and nothing shows for it then.
  model.Add(tail, following(Bone::Tail));
  // The sign of `side` picks the bone and mirrors x, so one description serves both halves of the
  // body.
  for (const float side : kSides) {
    const Bone arm = side < 0 ? Bone::LeftArm : Bone::RightArm;
    const Vec3 hand = kHand * Vec3(side, 1, 1);
    // The sleeve stops 70% of the way from shoulder joint to hand. The hand's ball, 0.125 in
    // radius against 0.105 for the sleeve, closes the end.
    model.Add(Clay()
                  .Limb(JointOf(arm).position, Lerp(JointOf(arm).position, hand, 0.7f), 0.105f, colors.sleeves)
                  .Ball(hand, Vec3(0.125f), colors.hands, 10),
              following(arm));
    const Bone leg = side < 0 ? Bone::LeftLeg : Bone::RightLeg;
    // `FootwearModel` repeats the 0.18 to the side and the 0.06 forward. Moving the feet here
    // alone would leave them sticking out of the footwear.
    const Vec3 sole(side * 0.18f, 0, 0.06f);
    // The leg ends at a height of 0.2, just under the shoe's top at 0.22, so no gap opens between
    // them.
    model.Add(Clay()
                  .Limb(JointOf(leg).position, {sole.x, 0.2f, 0}, 0.125f, colors.trousers)
                  .Dome(1, {.at = sole, .color = colors.shoes, .scale = {0.165f, 0.22f, 0.25f}, .sides = 12}),
              following(leg));
  }
  return model;
}

// What may differ from one skin's face to another. The defaults give a closed smile without
// lashes, which is what Pip and Astronaut use.
struct Expression {
  float mouthHeight = -0.18f;
  bool open = false;
  bool lashes = false;
  Color ink = kInk;
  // Set it when the face is laid over other flat patches, such as Panda's eye patches. It lifts
  // the whole face by 0.012, since two patches at the same depth would flicker through each other.
  bool overMarkings = false;
};

// Draws the face flat around the origin, with z pointing out of the head, and leaves it to the
// caller to put it in place with `OnHead`. Small steps in z keep the order of the layers: the ink
// of an eye at `lift`, the lashes 0.005 above it and the highlight 0.009 above it.
Clay Face(const Expression& look = {}) {
  const float lift = look.overMarkings ? 0.012f : 0;
  Clay face;
  for (const float side : kSides) {
    const Vec3 eye(side * kEye.x, kEye.y, lift);
    // The highlight's offset is not multiplied by `side`, so both eyes shine on the same side, as
    // under one light.
    face.Dab(eye, {0.068f, 0.094f}, look.ink).Dab(eye + Vec3(0.02f, 0.035f, 0.009f), Vec2(0.028f), kWhite);
    face.Dab({side * 0.32f, -0.15f, lift}, {0.072f, 0.046f}, kBlush);
    if (look.lashes) {
      // A lash starts 0.04 from the eye's centre, inside its half width of 0.068, and ends at
      // 0.11, outside it, so that it grows out of the eye.
      face.Rod(eye + Vec3(side * 0.04f, 0.015f, 0.005f), eye + Vec3(side * 0.11f, 0.035f, 0.005f), 0.012f, look.ink);
    }
  }
  if (look.open) {
    // The lower half of an oval.
    Clay grin;
    // Vertices above the middle are pressed down onto y = 0: one at 0.1 moves to 0, one at -0.1
    // stays. The grin has a clay of its own so that the eyes, which lie higher, are not pressed
    // flat too.
    grin.Dab({}, {0.105f, 0.1f}, look.ink).Deform([](Vertex& vertex) {
      vertex.position.y = std::min(vertex.position.y, 0.0f);
    });
    // The tongue spans -0.094 to -0.038, within the mouth's -0.1 to 0, and lies 0.007 in front of
    // it. With the default height the straight upper edge of the mouth ends up at -0.15.
    face.Add(grin.Dab({0, -0.066f, 0.007f}, {0.05f, 0.028f}, kBlush), {.at = {0, look.mouthHeight + 0.03f, lift}});
  } else {
    // The arc is centred on 270 degrees, the bottom of its circle, so the corners turn up. At the
    // default height the centre is at -0.11 and the lowest point at -0.205.
    face.Arc({0, look.mouthHeight + 0.07f, lift + 0.006f}, 0.095f, {215, 325}, 0.028f, look.ink);
  }
  return face;
}

// Like the face, the nose and the tummy are described around the origin and need `OnHead` or
// `OnTorso` to reach the body.
Clay Nose(Color color) { return Clay().Ball({0, -0.1f, 0.015f}, {0.05f, 0.036f, 0.04f}, color, 8); }
Clay Tummy(Color color) { return Clay().Dab({0, 0.03f, 0}, {0.22f, 0.22f}, color); }

// Mixes two ways of placing shapes, as the other skins do: what goes through `OnHead` or `OnTorso`
// is given relative to that surface, while balls and spikes added directly use the coordinates of
// the whole figure.
Doll Pip() {
  const Color hair = Color::Hex(0x8A4B2A);
  Doll doll{{.head = Color::Hex(0xFFD0A6), .shirt = kCoin, .trousers = kBlue}};
  doll.head.OnHead(Face()).Hood(hair, 48, 98);
  for (const float side : kSides)
    doll.head.Ball({side * 0.52f, 1.46f, 0.05f}, {0.07f, 0.1f, 0.07f}, doll.colors.head, 8);
  doll.head.Ball({-0.08f, 1.85f, 0.27f}, {0.29f, 0.13f, 0.17f}, hair, 12, {35, 0, 10})
      .Ball({0.25f, 1.81f, 0.25f}, {0.17f, 0.1f, 0.13f}, hair, 8, {35, 20, -30})
      .Spike({0, 1.96f, -0.02f}, {0.06f, 2.17f, 0.06f}, 0.09f, hair)
      .Spike({-0.04f, 1.96f, -0.08f}, {-0.13f, 2.12f, -0.14f}, 0.08f, hair);
  doll.torso.Ball({0, 1.03f, -0.19f}, {0.27f, 0.13f, 0.16f}, kOrange)
      .OnTorso(Clay().Star({0, 0.14f, 0}, 0.12f, kWhite));
  return doll;
}

Doll Poppy() {
  const Color hair = Color::Hex(0x4A2A52);
  const Color skin = Color::Hex(0xD9976A);
  Doll doll{{.head = skin, .shirt = kPink, .trousers = kWhite, .shoes = kWater}};
  doll.head.OnHead(Face({.open = true, .lashes = true})).Hood(hair, 55, 108);
  for (const float side : kSides) {
    doll.head.Ball({side * 0.63f, 1.78f, -0.08f}, Vec3(0.21f), hair)
        .Ball({side * 0.49f, 1.72f, -0.06f}, {0.06f, 0.17f, 0.17f}, kCoin, 8, {0, 0, side * 24})
        .Ball({side * 0.2f, 1.8f, 0.29f}, {0.25f, 0.11f, 0.13f}, hair, 10, {35, side * 20, side * -22});
  }
  // The stripes are applied while the torso holds nothing but the skirt. The shirt and trousers
  // join later, in `Assemble`, and stay plain.
  doll.torso.Cone(0.48f, 0.28f, {.at = {0, 0.62f, 0}, .color = kPink, .scale = {1, 1, 0.88f}}, 0.35f)
      .Striped(Lighter(kPink, 0.45f), 16);
  return doll;
}

Doll Fox() {
  Doll doll{{.head = kOrange, .shirt = kOrange, .hands = kCharcoal, .shoes = kCharcoal}};
  // Both cheeks are gathered first and laid on the head before the face, which is raised with
  // `overMarkings` to stay visible on them.
  Clay markings;
  for (const float side : kSides) {
    markings.Dab({side * 0.2f, -0.2f, 0}, {0.29f, 0.16f}, kCream, side * 14);
    doll.head.Spike({side * 0.3f, 1.78f, 0}, {side * 0.53f, 2.24f, 0}, 0.23f, kOrange, 0.55f)
        .Spike({side * 0.33f, 1.84f, 0.07f}, {side * 0.49f, 2.15f, 0.04f}, 0.13f, kCharcoal, 0.55f)
        .Spike({side * 0.42f, 1.38f, 0.08f}, {side * 0.68f, 1.3f, 0.08f}, 0.13f, kCream, 0.7f);
  }
  doll.head.OnHead(markings).OnHead(Face({.mouthHeight = -0.2f, .overMarkings = true})).OnHead(Nose(kInk));
  doll.torso.OnTorso(Tummy(kCream));
  // The pale tip starts at z = -0.76, inside the ball that reaches back to about -0.92, so the
  // tail has no visible break.
  doll.tail.Ball({0, 0.5f, -0.56f}, {0.2f, 0.2f, 0.36f}, kOrange, 12, {-12, 0, 0})
      .Spike({0, 0.455f, -0.76f}, {0, 0.42f, -1.08f}, 0.17f, kCream);
  return doll;
}

Doll Dragon() {
  const Color hide = Color::Hex(0x4FD672);
  Doll doll{{.head = hide, .shirt = hide, .shoes = Darker(hide, 0.2f)}};
  doll.head.OnHead(Clay().Dab({0, -0.21f, 0}, {0.24f, 0.13f}, Lighter(hide, 0.55f)))
      .OnHead(Face({.open = true, .overMarkings = true}));
  // Angles of the crest, measured backwards from the top of the head with 8 degrees added. The
  // first spike leans back 8 degrees and the last 120, which is well down the back.
  for (const float lean : {0.0f, 38.0f, 76.0f, 112.0f}) {
    const Vec3 out = Euler(-lean - 8, 0, 0) * kUp;
    doll.head.Spike(kHeadCenter + out * 0.42f, kHeadCenter + out * 0.66f, 0.14f, kOrange, 0.5f);
  }
  for (const float side : kSides) {
    doll.head.Spike({side * 0.33f, 1.8f, 0}, {side * 0.53f, 2.08f, -0.05f}, 0.11f, kCream);
    // The three spikes of a wing share one root and fan out. The middle one reaches furthest: its
    // tip is at x = 0.752, against 0.68 for the upper and 0.672 for the lower, which rounds the
    // wing's outline.
    for (const float rise : {0.2f, -0.02f, -0.22f}) {
      doll.torso.Spike({side * 0.3f, 0.98f, -0.3f}, {side * (0.76f - std::abs(rise) * 0.4f), 1 + rise, -0.42f}, 0.15f,
                       kOrange, 0.25f);
    }
  }
  doll.torso.OnTorso(Tummy(kSand));
  doll.tail.Spike({0, 0.64f, -0.15f}, {0, 0.42f, -0.92f}, 0.21f, hide)
      .Spike({0, 0.66f, -0.44f}, {0, 0.88f, -0.52f}, 0.1f, kOrange, 0.5f)
      .Spike({0, 0.54f, -0.68f}, {0, 0.72f, -0.75f}, 0.08f, kOrange, 0.5f);
  return doll;
}

Doll Astronaut() {
  const Color suit = Color::Hex(0xF2F4FF);
  Doll doll{{.head = Color::Hex(0xF5BE90), .shirt = suit, .hands = kBlue, .shoes = kBlue}};
  doll.head.OnHead(Face()).Hood(suit, 94, 128, 0.09f);
  doll.head.Ring(0.44f, 0.09f,
                 {.at = {0, 1.545f, 0.33f}, .color = kOrange, .turn = {86, 0, 0}, .scale = {1.08f, 1, 1}});
  for (const float side : kSides) {
    doll.head.Cone(0.18f, 0.12f,
                   {.at = {side * 0.63f, 1.52f, 0}, .color = kBlue, .turn = {0, 0, side * -90}, .sides = 10}, 0.13f);
  }
  // The aerial stands on one side only, rising from the ear cap. Its ball, centred at 2.13 with
  // radius 0.07, hides the rod's end at 2.1.
  doll.head.Rod({0.64f, 1.6f, 0}, {0.68f, 2.1f, 0}, 0.02f, kCharcoal);
  doll.head.Ball({0.68f, 2.13f, 0}, Vec3(0.07f), kOrange, 8)
      .OnHead(Clay().Star({0, 0.05f, 0.09f}, 0.17f, kOrange), 180);
  // The belt is a cone with equal radii at both ends, so a plain band, flattened to 0.85 from
  // front to back to follow the body.
  doll.torso.Box({0.3f, 0.18f, 0.08f}, {.at = {0, 0.86f, 0.28f}, .color = kBlue})
      .Cone(0.385f, 0.08f, {.at = kWaist, .color = kOrange, .scale = {1, 1, 0.85f}, .sides = 14}, 0.385f);
  return doll;
}

Doll Bunny() {
  const Color fur = Color::Hex(0xFFF6F4);
  Doll doll{{.head = fur, .shirt = kWater, .trousers = Darker(kWater, 0.25f), .shoes = fur}};
  doll.head.OnHead(Face({.mouthHeight = -0.19f})).OnHead(Nose(kPink));
  for (const float side : kSides) {
    // Shared by the ear and its pink inside so that they lean as one. The inside reaches z = 0.06
    // against 0.04 for the ear, and so shows from the front.
    const Vec3 turn(0, 0, side * -24);
    doll.head.Ball({side * 0.41f, 2.14f, -0.04f}, {0.14f, 0.4f, 0.08f}, fur, 12, turn)
        .Ball({side * 0.42f, 2.16f, 0.01f}, {0.08f, 0.28f, 0.05f}, kBlush, 8, turn);
  }
  doll.torso.OnTorso(Clay().Spike({0.03f, 0.2f, 0}, {-0.05f, 0.02f, 0}, 0.055f, kOrange, 0.5f));
  doll.tail.Ball({0, 0.62f, -0.38f}, Vec3(0.16f), fur);
  return doll;
}

Doll Panda() {
  Doll doll{{.head = kWhite,
             .shirt = kWhite,
             .trousers = kCharcoal,
             .sleeves = kCharcoal,
             .hands = kCharcoal,
             .shoes = kCharcoal}};
  Clay markings;
  for (const float side : kSides) {
    // Lighter than the ears, so that the dark eyes still stand out on the patches.
    markings.Dab({side * 0.21f, -0.025f, 0}, {0.115f, 0.15f}, Lighter(kCharcoal, 0.22f), side * 24);
    doll.head.Ball({side * 0.42f, 1.88f, -0.03f}, {0.18f, 0.18f, 0.11f}, kCharcoal);
  }
  doll.head.OnHead(markings).OnHead(Face({.mouthHeight = -0.2f, .overMarkings = true})).OnHead(Nose(kInk));
  doll.torso.Cone(0.39f, 0.1f, {.at = kWaist, .color = kLeaf, .scale = {1, 1, 0.85f}, .sides = 14}, 0.38f);
  doll.tail.Ball({0, 0.6f, -0.31f}, Vec3(0.11f), kWhite, 8);
  return doll;
}

Doll Robot() {
  const Color steel = Color::Hex(0xA9C4E8);
  const Color glow = Color::Hex(0x6FFFE0);
  Doll doll{{.head = steel, .shirt = kBlue, .trousers = kCharcoal, .sleeves = steel, .hands = kCoin, .shoes = kCoin}};
  // The face lies on a `kInk` screen, where the default ink would vanish, so it is drawn in the
  // glow colour.
  doll.head.OnHead(Clay().Dab({0, -0.07f, 0}, {0.42f, 0.25f}, kInk)).OnHead(Face({.ink = glow, .overMarkings = true}));
  for (const float side : kSides) {
    doll.head.Box({0.16f, 0.3f, 0.3f}, {.at = {side * 0.54f, 1.52f, 0}, .color = kCoin}, 0.05f)
        .Rod({side * 0.57f, 1.6f, 0}, {side * 0.64f, 2.02f, 0}, 0.022f, kCharcoal);
    doll.head.Ball({side * 0.64f, 2.05f, 0}, Vec3(0.075f), kPink, 8);
    // A wind-up key.
    doll.tail.Ring(0.09f, 0.06f,
                   {.at = {side * 0.12f, 0.66f, -0.52f}, .color = kCoin, .turn = kFacingForward, .sides = 8});
  }
  doll.tail.Rod({0, 0.66f, -0.24f}, {0, 0.66f, -0.54f}, 0.04f, kCoin);
  doll.torso.Box({0.75f, 0.44f, 0.63f}, {.at = {0, 0.8f, 0}, .color = kBlue}, 0.1f);
  // 0.315 is half the chest box's depth of 0.63, which puts the light on its front. The two
  // numbers go together.
  doll.torso.Dab({0, 0.82f, 0.315f}, Vec2(0.09f), glow);
  return doll;
}

Doll Bee() {
  Doll doll{
      {.head = kCoin, .shirt = kCoin, .trousers = kCharcoal, .sleeves = kCharcoal, .hands = kWhite, .shoes = kCoin}};
  doll.head.OnHead(Face({.open = true})).Hood(kCharcoal, 52, 84);
  for (const float side : kSides) {
    doll.head.Rod({side * 0.24f, 1.9f, 0.05f}, {side * 0.42f, 2.22f, 0.12f}, 0.024f, kCharcoal);
    doll.head.Ball({side * 0.43f, 2.24f, 0.12f}, Vec3(0.085f), kCoin, 8);
    // The wings belong to the torso and therefore follow the body bone; they have no bone of their
    // own.
    doll.torso.Ball({side * 0.46f, 1.08f, -0.36f}, {0.36f, 0.16f, 0.03f}, kSkyHorizon, 12, {0, side * 18, side * 22})
        .Ball({side * 0.35f, 0.83f, -0.35f}, {0.24f, 0.11f, 0.03f}, kSkyHorizon, 8, {0, side * 18, side * -18});
  }
  doll.torso.Cone(0.368f, 0.1f, {.at = {0, 0.89f, 0}, .color = kCharcoal, .scale = {1, 1, 0.85f}, .sides = 14}, 0.338f);
  doll.tail.Ball({0, 0.6f, -0.33f}, {0.19f, 0.18f, 0.2f}, kCoin, 10)
      .Spike({0, 0.58f, -0.47f}, {0, 0.54f, -0.7f}, 0.09f, kCharcoal);
  return doll;
}

Doll Axolotl() {
  const Color hide = Color::Hex(0xFFC2DC);
  const Color frill = Color::Hex(0xF5479B);
  Doll doll{{.head = hide, .shirt = hide, .shoes = frill}};
  doll.head.OnHead(Face({.mouthHeight = -0.15f}));
  for (const float side : kSides) {
    for (const float rise : {-12.0f, 16.0f, 44.0f}) {
      // Turns "up" to point sideways, `rise` degrees above the horizontal. The same turn places
      // the frill and tilts it, so its long axis points away from the head.
      const Vec3 turn(0, 0, side * (rise - 90));
      doll.head.Ball(kHeadCenter + Euler(turn) * Vec3(0, 0.63f, -0.05f), {0.085f, 0.23f, 0.06f}, frill, 10, turn);
    }
  }
  doll.torso.OnTorso(Tummy(kCream));
  doll.tail.Spike({0, 0.64f, -0.18f}, {0, 0.6f, -0.86f}, 0.17f, hide)
      .Ball({0, 0.62f, -0.62f}, {0.04f, 0.23f, 0.38f}, frill);
  return doll;
}

Doll Unicorn() {
  const Color coat = Color::Hex(0xF3E9FF);
  const std::array mane{kPink, kCoin, kGo, kWater, kVip};
  Doll doll{{.head = coat, .shirt = coat, .hands = kVip, .shoes = kVip}};
  doll.head.OnHead(Face({.lashes = true})).Spike({0, 1.82f, 0.27f}, {0, 2.3f, 0.56f}, 0.11f, kCoin);
  for (const float side : kSides) {
    doll.head.Spike({side * 0.33f, 1.82f, 0}, {side * 0.5f, 2.12f, 0}, 0.14f, coat, 0.6f);
  }
  // The locks run from 10 degrees forward to 106 degrees back in steps of 29. Another colour in
  // `mane` adds a lock further down the neck.
  for (size_t lock = 0; lock < mane.size(); ++lock) {
    const Vec3 turn(10 - 29 * static_cast<float>(lock), 0, 0);
    doll.head.Ball(kHeadCenter + Euler(turn) * kUp * 0.46f, {0.17f, 0.13f, 0.18f}, mane[lock], 10, turn);
  }
  doll.torso.OnTorso(Clay().Heart({0, 0.1f, 0}, 0.11f, kPink));
  doll.tail.Ball({0, 0.68f, -0.42f}, {0.12f, 0.12f, 0.18f}, kPink, 8)
      .Ball({0, 0.58f, -0.58f}, {0.14f, 0.17f, 0.14f}, kWater, 8)
      .Ball({0, 0.41f, -0.66f}, {0.1f, 0.15f, 0.1f}, kVip, 8);
  return doll;
}

// Holds a function rather than a finished doll, so the table can be `constexpr` and a doll is made
// when it is wanted. The table's size is `kSkinCount`, which has to grow with every new entry.
struct Design {
  const char* name;
  Doll (*make)();
};

/// In shop order. Saved games know a skin by its place here.
constexpr std::array<Design, kSkinCount> kDesigns{{{"Pip", Pip},
                                                   {"Poppy", Poppy},
                                                   {"Fox", Fox},
                                                   {"Dragon", Dragon},
                                                   {"Astronaut", Astronaut},
                                                   {"Bunny", Bunny},
                                                   {"Panda", Panda},
                                                   {"Robot", Robot},
                                                   {"Bee", Bee},
                                                   {"Axolotl", Axolotl},
                                                   {"Unicorn", Unicorn}}};

}  // namespace

// `at` throws `std::out_of_range` for an index outside the table, a negative one included. The
// name is a literal and stays valid for the whole program.
const char* SkinName(int skin) { return kDesigns.at(skin).name; }

Model SkinModel(int skin) { return kDesigns.at(skin).make().Assemble(); }

// Any value other than `WingedShoes` gives the pair with rings. The shoe dome, 0.19 by 0.26 by
// 0.29, is larger each way than the one in `Doll::Assemble`, 0.165 by 0.22 by 0.25, and so
// encloses it.
Model FootwearModel(Footwear footwear) {
  const bool winged = footwear == Footwear::WingedShoes;
  Model pair;
  for (const float side : kSides) {
    Clay shoe;
    shoe.Dome(1, {.at = {0, 0, 0.06f}, .color = winged ? kWater : kGo, .scale = {0.19f, 0.26f, 0.29f}, .sides = 12});
    for (const float step : {0.0f, 1.0f, 2.0f}) {
      if (winged) {
        // Three feathers spread from one root, with tips at heights 0.42, 0.3 and 0.18.
        shoe.Spike({side * 0.13f, 0.15f, 0}, {side * 0.3f, 0.42f - 0.12f * step, -0.26f}, 0.075f, kWhite, 0.4f);
      } else {
        // The rings sit at heights 0.22, 0.3 and 0.38, like the coils of a spring around the
        // ankle.
        shoe.Ring(0.155f, 0.05f, {.at = {0, 0.22f + 0.08f * step, 0}, .color = kCoin, .turn = {0, 0, 9}, .sides = 8});
      }
    }
    // Each shoe is modelled around x = 0 and moved under its leg here, tied to the same bone as
    // the foot it covers.
    pair.Add(shoe, {.at = {side * 0.18f, 0, 0}, .bone = static_cast<int>(side < 0 ? Bone::LeftLeg : Bone::RightLeg)});
  }
  return pair;
}

}  // namespace tumble::art
