#pragma once

#include <array>

#include "content/art/characters/character.h"
#include "content/art/palette.h"
#include "content/art/shapes.h"

// The measurements that all skins share, so that every accessory fits every skin, and the tools for modelling on them.
// Everything is in the space of the standing figure.
namespace tumble::art::figure {

// Beyond the palette, for skins and what they wear.
inline constexpr Color kOrange = Color::Hex(0xFF9330);
inline constexpr Color kCherry = Color::Hex(0xE8365D);
inline constexpr Color kCharcoal = Color::Hex(0x3B3660);
inline constexpr Color kSteel = Color::Hex(0xC9D6EE);
inline constexpr Color kCream = Color::Hex(0xFFF3DC);

inline constexpr Vec3 kHeadCenter{0, 1.52f, 0};
inline constexpr Vec3 kHeadRadii{0.52f, 0.47f, 0.47f};
inline constexpr Vec3 kWaist{0, 0.74f, 0};
inline constexpr Vec3 kChestRadii{0.37f, 0.46f, 0.31f};  ///< Above the waist.
inline constexpr Vec3 kHipRadii{0.37f, 0.3f, 0.31f};     ///< Below it.
inline constexpr Vec2 kEye{0.19f, -0.02f};               ///< The right one, in a drawing for `OnHead`.
inline constexpr Vec3 kHand{0.53f, 0.63f, 0.02f};        ///< The right one.
inline constexpr std::array kSides{-1.0f, 1.0f};
inline constexpr Vec3 kFacingForward{90, 0, 0};  ///< Turns a round shape's axis to +z.

struct Joint {
  const char* name;
  Bone parent;
  Vec3 position;
};

/// In the order of `Bone`, parents first.
inline constexpr std::array<Joint, kBoneCount> kJoints{{{"Root", Bone::Root, {0, 0, 0}},
                                                        {"Body", Bone::Root, {0, 0.6f, 0}},
                                                        {"Head", Bone::Body, {0, 1.15f, 0}},
                                                        {"LeftArm", Bone::Body, {-0.31f, 1, 0}},
                                                        {"RightArm", Bone::Body, {0.31f, 1, 0}},
                                                        {"Tail", Bone::Body, {0, 0.64f, -0.24f}},
                                                        {"LeftLeg", Bone::Root, {-0.17f, 0.58f, 0}},
                                                        {"RightLeg", Bone::Root, {0.17f, 0.58f, 0}}}};

constexpr const Joint& JointOf(Bone bone) { return kJoints[static_cast<size_t>(bone)]; }
/// From the skin's object: "Root/Body/Head".
std::string PathOf(Bone bone);

/// A model with the strokes that soft figures are made of. Flat things are drawn facing +z.
class Clay : public Model {
 public:
  Clay& Ball(Vec3 at, Vec3 radii, Color color, int sides = 12, Vec3 turn = {});
  /// Rounded at both ends.
  Clay& Limb(Vec3 from, Vec3 to, float radius, Color color, int sides = 8);
  /// `flatness` below 1 presses it into a blade that lies in the plane of x and y, or of y and z when it leans in z.
  Clay& Spike(Vec3 base, Vec3 tip, float radius, Color color, float flatness = 1);
  /// A flat oval, `at.z` above the surface that the drawing will be wrapped round.
  Clay& Dab(Vec3 at, Vec2 radii, Color color, float roll = 0);
  /// Part of a circle; 0 degrees is to the right and 90 up.
  Clay& Arc(Vec3 center, float radius, Vec2 degrees, float thickness, Color color);
  Clay& Star(Vec3 at, float radius, Color color);
  Clay& Heart(Vec3 at, float radius, Color color);

  /// Wraps a flat drawing round the head or the torso. Its origin lands on the front, or `yaw` degrees further round.
  Clay& OnHead(Model drawing, float yaw = 0);
  Clay& OnTorso(Model drawing, float yaw = 0);
  /// Covers the head within `degrees` of a pole that leans `lean` degrees back from the top.
  Clay& Hood(Color color, float lean, float degrees, float thickness = 0.035f);
};

}  // namespace tumble::art::figure
