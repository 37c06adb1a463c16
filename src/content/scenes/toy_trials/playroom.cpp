/*
 * Supplies the parts from which the toy-room levels are put together: floors with rugs and block
 * fences, pads to step on, giant toys, light, and synthesised sounds. AddArea makes a level's root
 * object, and the fence, pads and surroundings become its children. Models are laid out relative
 * to the area's floor, with the room's floorboards kFloor - kRug below it, so those two heights
 * tie floor, toy box and toys together. Colours come from one palette by index, and seeds make
 * each layout repeatable.
 */
#include "content/scenes/toy_trials/playroom.h"

#include "content/art/scenery.h"
#include "content/art/synth.h"
#include "content/art/ui_theme.h"
#include "content/kits/course/solids.h"
#include "platform/core/assets.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/environment.h"

namespace tumble::scenes::toy_trials {

using namespace art;
using namespace art::palette;

// Wraps round seven colours, so Toy(9) equals Toy(2). A negative index stays within the array
// through the unsigned cast, but does not count backwards through the palette.
Color Toy(int index) {
  constexpr std::array kColours{kTeal, kButter, kBlue, kPink, kGo, kLilac, kMint};
  return kColours[static_cast<size_t>(index) % kColours.size()];
}

AudioClip& DollTune() {
  // The clip is synthesised on the first request and then found by its key, so each sound needs a
  // key of its own.
  return Assets::Cached("sound/DollTune", []() -> AudioClip& {
    // A music-box phrase that comes round every 2.4 s.
    constexpr std::array kMelody{7, 4, 7, 4, 9, 7, 4, -1, 5, 7, 5, 2, 4, 0, -1, -1};
    // The loop length has to match the melody: 16 steps of 0.15 s make 2.4 s. Change the number of
    // notes or the step and this must follow.
    Recipe recipe{.loudness = 0.55f, .loopSeconds = 2.4f};
    for (size_t note = 0; note < kMelody.size(); ++note) {
      // Negative entries are rests that still take up their step; 0 is a real note, so the test
      // must not be <= 0.
      if (kMelody[note] < 0) continue;
      recipe.notes.push_back({.at = 0.15f * static_cast<float>(note),
                              .seconds = 0.5f,
                              .hertz = Hertz(12 + kMelody[note]),
                              .timbre = Timbre::Bell,
                              .level = 0.7f});
    }
    return Synthesise(recipe);
  });
}

AudioClip& DollTurn() {
  return Assets::Cached("sound/DollTurn", []() -> AudioClip& {
    return Synthesise({.notes = {{.seconds = 0.6f, .hertz = 180, .glideTo = 90, .timbre = Timbre::Reed, .level = 0.7f},
                                 {.at = 0.05f, .seconds = 0.5f, .hertz = Hertz(-5), .timbre = Timbre::Bell}},
                       .loudness = 0.9f});
  });
}

AudioClip& TilePop() {
  return Assets::Cached("sound/TilePop", []() -> AudioClip& {
    return Synthesise({.notes = {{.seconds = 0.25f, .hertz = 900, .glideTo = 200, .timbre = Timbre::Noise},
                                 {.seconds = 0.2f, .hertz = Hertz(2), .glideTo = Hertz(-10), .timbre = Timbre::Reed}},
                       .loudness = 0.8f});
  });
}

void AddFence(Object& area, Vec2 size, int firstColour, bool openFar) {
  Model blocks;
  constexpr float kBlock = 2.75f;
  int index = firstColour;
  // Lays a row two blocks high from a corner along a direction. The colour index runs on from row
  // to row, so the sequence does not restart at the corners.
  const auto row = [&](Vec3 from, Vec3 along, int count) {
    for (int i = 0; i < count; ++i) {
      for (int level = 0; level < 2; ++level) {
        const Vec3 at = from + along * (kBlock * (static_cast<float>(i) + 0.5f)) + kUp * (kBlock * (level + 0.5f));
        const Color colour = Toy(index++);
        blocks.Box(Vec3(kBlock - 0.05f), {.at = at, .color = colour}, 0.3f);
        // A raised square on the face towards the floor: the outside is seen only from afar.
        Vec3 in = Normalized(Cross(along, kUp)) * (kBlock / 2);
        // The cross product may point either way, so it is flipped when it leads away from the
        // middle. This relies on the area's origin being the centre of its floor.
        if (Dot(in, Flat(at)) > 0) in = -in;
        blocks.Box({kBlock * 0.6f, kBlock * 0.6f, kBlock * 0.6f},
                   {.at = at + in * 0.98f, .color = Lighter(colour, 0.35f), .scale = {1, 1, 0.12f}}, 0.1f);
      }
    }
  };
  // Block centres run half a block outside the floor, which puts the inner faces right on its edge
  // and takes no room from play.
  const Vec2 half = size / 2.0f + Vec2(kBlock / 2);
  // Rows across include both corners, rows along do not. A floor of 22 by 33 m gets (22 + 5.5) /
  // 2.75 = 10 blocks across and 12 along; other sizes round up, and the row juts out at its far
  // end.
  const int across = static_cast<int>(std::ceil((size.x + 2 * kBlock) / kBlock));
  const int along = static_cast<int>(std::ceil(size.y / kBlock));
  row({-half.x - kBlock / 2, 0, -half.y}, kRight, across);
  if (!openFar) row({-half.x - kBlock / 2, 0, half.y}, kRight, across);
  row({-half.x, 0, -size.y / 2}, kForward, along);
  row({half.x, 0, -size.y / 2}, kForward, along);
  Object& fence = AddModel(area, "Fence", blocks, {}, materials::Patterned());
  const float height = kWall + 1;
  kits::AddSolidBox(fence, {kBlock, height, size.y + 2 * kBlock}, {-half.x, height / 2, 0});
  kits::AddSolidBox(fence, {kBlock, height, size.y + 2 * kBlock}, {half.x, height / 2, 0});
  kits::AddSolidBox(fence, {size.x + 2 * kBlock, height, kBlock}, {0, height / 2, -half.y});
  // This test must match the one for the visible far row, or an open side would be blocked by an
  // unseen wall.
  if (!openFar) kits::AddSolidBox(fence, {size.x + 2 * kBlock, height, kBlock}, {0, height / 2, half.y});
}

Model Rug(Vec2 size, Color colour, Color border) {
  Model rug;
  rug.Box({size.x, 0.06f, size.y}, {.at = kUp * 0.03f, .color = border}, 0.02f);
  // Each layer tops the one below, at 0.06, 0.08 and 0.10 m, so that no two faces share a plane
  // and flicker. Both sides must exceed 1.6 m, or the inner field has no size left.
  rug.Box({size.x - 1.6f, 0.06f, size.y - 1.6f}, {.at = kUp * 0.05f, .color = colour}, 0.02f);
  for (int dot = 0; dot < 12; ++dot) {
    const Vec3 at = Euler(0, 30.0f * static_cast<float>(dot), 0) * kForward * (std::min(size.x, size.y) * 0.32f);
    rug.Cylinder(0.6f, 0.04f, {.at = at + kUp * 0.08f, .color = Toy(dot), .sides = 12}, 0.01f);
  }
  return rug;
}

Model ToyBox(Vec2 size, Color colour) {
  // The box reaches from 1 m below the area's floor down to the floorboards. If kFloor - kRug were
  // 20, it would be 19 m high, centred at -10.5, and span -1 to -20.
  const float height = kFloor - kRug - 1;
  Model box;
  box.Box({size.x + 1, height, size.y + 1}, {.at = kDown * (height / 2 + 1), .color = colour}, 0.6f);
  for (const float side : {-1.0f, 1.0f}) {
    box.Box({size.x + 1.4f, 1.2f, 0.6f}, {.at = {0, -2.5f, side * (size.y + 1) / 2}, .color = kCoin}, 0.2f);
    box.Box({0.6f, 1.2f, size.y + 1.4f}, {.at = {side * (size.x + 1) / 2, -2.5f, 0}, .color = kCoin}, 0.2f);
  }
  return box;
}

Model Toys(int seed, Vec2 clearHalf) {
  RandomStream random(static_cast<uint64_t>(seed));
  Model toys;
  const float ground = kRug - kFloor;  ///< Below the area's floor.
  for (int i = 0; i < 16; ++i) {
    // Toys stand 22.5 degrees apart with up to 8 of jitter, so neighbours keep at least 6.5
    // degrees between them and never change places.
    const float yaw = 22.5f * static_cast<float>(i) + random.Range(-8, 8);
    const Vec3 dir = Euler(0, yaw, 0) * kForward;
    // Takes the farther of the two distances at which the ray passes the side and end lines. With
    // clearHalf {20, 60} at 45 degrees these are about 28 and 85 m, so 85 counts. Near an axis one
    // distance grows huge, or is set to 1e6 to avoid dividing by almost zero, and the cap of 150 m
    // then decides.
    const float reach = std::max(std::abs(dir.x) > 0.01f ? clearHalf.x / std::abs(dir.x) : 1e6f,
                                 std::abs(dir.z) > 0.01f ? clearHalf.y / std::abs(dir.z) : 1e6f);
    const Vec3 at = dir * (std::min(reach, 150.0f) + random.Range(18, 55)) + kUp * ground;
    const Color colour = Toy(i + seed);
    switch (i % 5) {
      case 0: {  // A stack of blocks.
        const float block = random.Range(7, 10);
        for (int level = 0; level < 3; ++level) {
          toys.Box(Vec3(block),
                   {.at = at + kUp * (block * (level + 0.5f)),
                    .color = Toy(i + level),
                    .turn = {0, random.Range(-20, 20), 0}},
                   1.2f);
        }
        break;
      }
      case 1:  // A ball.
        toys.Sphere(random.Range(6, 9), {.at = at + kUp * 7.0f, .color = colour, .sides = 20}).Striped(kPanel, 3);
        break;
      case 2: {  // A crayon lying down.
        // The quarter turn about z lays the crayon on its side, and its radius of 2.2 m is also
        // its height above the ground, so it rests there. The tip sits 13.5 m along the turned
        // axis: half the 22 m body plus half the 5 m cone.
        const Vec3 turn{0, random.Range(0, 180), 90};
        toys.Cylinder(2.2f, 22, {.at = at + kUp * 2.2f, .color = colour, .turn = turn, .sides = 8}, 0.3f);
        toys.Cone(2.2f, 5,
                  {.at = at + kUp * 2.2f + Euler(turn) * kUp * 13.5f,
                   .color = Lighter(colour, 0.2f),
                   .turn = turn,
                   .sides = 8});
        break;
      }
      case 3:  // Rings on a pole.
        // Radii shrink from 9 to 3.4 m, and a spacing of 3.3 m leaves 0.1 m between rings 3.2 m
        // thick. The top ring ends at 16.4 m, so the 19 m pole shows above it.
        for (int ring = 0; ring < 5; ++ring) {
          toys.Cylinder(9 - 1.4f * ring, 3.2f, {.at = at + kUp * (1.6f + 3.3f * ring), .color = Toy(ring), .sides = 20},
                        1.4f);
        }
        toys.Cylinder(1.4f, 19, {.at = at + kUp * 9.5f, .color = kWood, .sides = 10});
        break;
      default:  // A spinning top.
        // Turned upside down, the cone stands on its point, with the disc and handle stacked on
        // its wide end.
        toys.Cone(7, 8, {.at = at + kUp * 4.0f, .color = colour, .turn = {180, 0, 0}, .sides = 16});
        toys.Cylinder(7.2f, 1.6f, {.at = at + kUp * 8.6f, .color = kPanel, .sides = 16}, 0.5f);
        toys.Cylinder(1, 4, {.at = at + kUp * 11.0f, .color = kWood, .sides = 8});
        break;
    }
  }
  return toys;
}

Object& AddArea(Object& levels, std::string name, Vec3 middle, Vec2 size, Color floor, int seed, bool fenced) {
  Object& area = levels.AddChild(std::move(name), middle);
  kits::AddPlatform(area, {}, size, floor, 1.2f);
  // The rug leaves 1.5 m of floor bare on each side. Its two colours are two palette steps apart,
  // so they differ for any seed that is not negative.
  AddModel(area, "Rug", Rug(size - Vec2(3), Toy(seed + 2), Toy(seed + 4)), {}, materials::Patterned())
      .Get<MeshRenderer>()
      ->castsShadow = false;
  if (fenced) AddFence(area, size, seed);
  return area;
}

void AddSurroundings(Object& area, Vec3 middle, Vec2 size, int seed, bool box) {
  // The middle is a world position, made relative to the area here; this holds while the area is
  // neither turned nor scaled. Its height should be kFloor, since the toys are placed kFloor -
  // kRug below it.
  Object& here = area.AddChild("Surroundings", middle - area.transform().position());
  Model model = Toys(seed, size / 2.0f);
  if (box) model.Add(ToyBox(size, Toy(seed + 1)));
  Show(here, model, materials::Patterned()).castsShadow = false;
}

Object& AddPad(Object& area, std::string name, Vec3 at, Vec2 size, Color colour, std::string_view sign,
               std::string_view caption) {
  // The returned object is the trigger zone itself, 1.5 m high, so whatever reacts to a step
  // belongs on it. Plate and sign are only visible children, and no solid is added for them.
  Object& pad = kits::AddZone(area, std::move(name), at, {size.x, 1.5f, size.y});
  Model model;
  model.Box({size.x, 0.22f, size.y}, {.at = kUp * 0.11f, .color = Darker(colour, 0.15f)}, 0.1f)
      .Box({size.x - 0.5f, 0.1f, size.y - 0.5f}, {.at = kUp * 0.25f, .color = colour}, 0.04f);
  AddModel(pad, "Plate", model, {}, materials::Glowing()).Get<MeshRenderer>()->castsShadow = false;
  Rect& board = ui::AddSign(pad, "Sign", {0, 3.2f, size.y / 2}, {460, 160});
  Image& card = ui::AddCard(board, "Card", Spot::Fill(), Darker(colour, 0.2f));
  ui::AddHeadline(card, fmt::format("{} {}", sign, caption), Spot::Fill(10), 110);
  return pad;
}

void AddPlayroomLight(Scene& scene) {
  auto& room = scene.Add("Playroom").Add<Environment>();
  room.sky = {.top = Color::Hex(0x7CC8F8), .horizon = Color::Hex(0xFFE8D2), .clouds = kWhite.WithAlpha(0.8f)};
  room.lighting.toSun = {0.4f, 0.8f, -0.45f};
  room.lighting.sun = Color::Hex(0xFFE2B8);
  room.lighting.fromSky = Color::Hex(0xA9B6F0);
  room.lighting.fromGround = Color::Hex(0xE6B98E);
  room.fog = {.start = 80, .end = 380};
  Object& boards = AddExpanse(scene, "Floorboards", {0, kRug, 0}, materials::Patterned(), kFloorboards);
  // The slab is 4 m thick and its centre lies 2 m down, which brings its top level with the
  // visible boards.
  boards.Add<BoxCollider>(Vec3(2400, 4, 2400), kDown * 2.0f);
}

}  // namespace tumble::scenes::toy_trials
