#pragma once

#include <string>
#include <string_view>

#include "content/art/palette.h"
#include "content/art/shapes.h"
#include "platform/scene/scene.h"

namespace tumble {
class AudioClip;
}

// The giant playroom that Toy Trials stands in: its measures, colours, sounds, floors and toys.
namespace tumble::scenes::toy_trials {

inline constexpr float kFloor = 50;   ///< Of every area: the glass's fall watch takes anything below 40 for a fall.
inline constexpr float kRug = 30;     ///< The playroom's floorboards, under everything.
inline constexpr float kWall = 5.5f;  ///< Above the highest jump, a jump pad's 15 m/s.

inline constexpr Color kFloorboards = Color::Hex(0xD9A066);
inline constexpr Color kRugRed = Color::Hex(0xF25C54);
inline constexpr Color kTeal = Color::Hex(0x2EC4B6);
inline constexpr Color kButter = Color::Hex(0xFFE066);
inline constexpr Color kLilac = Color::Hex(0xC3A6FF);
inline constexpr Color kSkin = Color::Hex(0xFFD7B5);
inline constexpr Color kHair = Color::Hex(0x8A4B2A);
inline constexpr Color kPlastic = Color::Hex(0xBDEBFF);
inline constexpr Color kMint = Color::Hex(0x9BF6C8);

/// The playful colours that blocks and balls take in turn.
Color Toy(int index);

AudioClip& DollTune();
AudioClip& DollTurn();
AudioClip& TilePop();

/// Toy blocks round a floor, two high, each painted with a raised square; solid up to `kWall`.
void AddFence(Object& area, Vec2 size, int firstColour, bool openFar = false);
/// A rug with a border and a ring of dots, just above a floor's top.
art::Model Rug(Vec2 size, Color colour, Color border);
/// A giant toy box under a floor, from the floorboards up.
art::Model ToyBox(Vec2 size, Color colour);
/// Giant toys strewn over the floorboards round `middle`, out of the way of every jump.
art::Model Toys(int seed, Vec2 clearHalf);
/// An area's floor, its rug, the toy box below it, and giant toys round about.
Object& AddArea(Object& levels, std::string name, Vec3 middle, Vec2 size, Color floor, int seed, bool fenced = true);
/// The box under an area and the toys round about, shown with it: the other areas' toys are too far off to be seen.
void AddSurroundings(Object& area, Vec3 middle, Vec2 size, int seed, bool box = true);
/// A glowing pad with a sign above its far edge.
Object& AddPad(Object& area, std::string name, Vec3 at, Vec2 size, Color colour, std::string_view sign,
               std::string_view caption);
/// The room's light and sky, and the floorboards under everything.
void AddPlayroomLight(Scene& scene);

}  // namespace tumble::scenes::toy_trials
