/*
 * Makes ropes and ladders in two separate halves: unseen triggers with the marker points that
 * guide a climber, and models to look at. Both halves use one frame, with the origin on the floor
 * at the wall's face, the climber's side at negative z and the ledge at positive z. Pass the same
 * `height` to both, or the climb will not match what is seen.
 */
#include "content/kits/climbing_kit.h"

#include "content/art/palette.h"
#include "course/player/rope_climbing.h"

namespace tumble::kits {

using namespace art::palette;

void AddRope(Object& parent, Vec3 foot, float height) {
  // Leaving the trigger's top is what hops the climber onto the ledge. It is sunk into the wall, so that the climber
  // is caught within arm's reach of the rope.
  const float top = height + 0.5f;
  Object& rope = parent.AddChild("Rope", foot);
  // For a height of 4 the trigger spans y 0 to 4.5 and z -0.25 to 0.15, the last 0.15 m being
  // inside the wall.
  rope.Add<BoxCollider>(Vec3(1, top, 0.4f), Vec3(0, top / 2, -0.05f)).SetTrigger(true);
  auto& zone = rope.Add<course::SmoothResetRotation>();
  zone.point = rope.AddChild("Point");
  zone.pointDown = rope.AddChild("PointDown", kUp * 0.1f);
  // One metre below the ledge, so `height` has to be well over 1 for this to stay above the lower
  // points.
  zone.topPoint = rope.AddChild("TopPoint", kUp * (height - 1));
}

void AddLadder(Object& parent, Vec3 foot, float height) {
  constexpr float kOffWall = 0.6f;
  constexpr float kLift = 0.15f;  // Keeps the feet out of the floor as they pass the lower end.
  Object& object = parent.AddChild("Ladder", foot);
  object.SetLayer(Layer::Named("Ladder"));
  // For a height of 4 the box spans y 0 to 4.5 and z -1 to 0.2, which takes in both a climber in
  // front and the edge of the ledge.
  object.Add<BoxCollider>(Vec3(1.2f, height + 0.5f, 1.2f), Vec3(0, height / 2 + 0.25f, -0.4f)).SetTrigger(true);
  auto& ladder = object.Add<course::MyLadder>();
  ladder.LadderSegmentBottom = {0, kLift, -kOffWall};
  // The segment starts `kLift` up and is shortened by as much, so its upper end lies exactly at
  // `height`.
  ladder.LadderSegmentLength = height - kLift;
  ladder.BottomReleasePoint = object.AddChild("BottomRelease", {0, 0.02f, -1});
  // Beyond the wall's face and 2 cm above the ledge, so that the climber is let go over solid
  // ground; the bottom point is likewise 2 cm up, 1 m out from the wall.
  ladder.TopReleasePoint = object.AddChild("TopRelease", {0, height + 0.02f, 0.8f});
}

// The rope hangs in front of the wall, bends over the edge at `top` and ends in a wooden stump
// standing on the ledge. The small sphere fills the corner where the two rods meet.
art::Model RopeModel(float height) {
  constexpr float kOffWall = -0.2f;
  constexpr float kEnd = 0.45f;
  const float top = height + 0.12f;
  art::Model model;
  model.Rod({0, kEnd, kOffWall}, {0, top, kOffWall}, 0.07f, kSand);
  model.Rod({0, top, kOffWall}, {0, top, 0.35f}, 0.07f, kSand);
  model.Sphere(0.1f, {.at = {0, top, kOffWall}, .color = kSand, .sides = 8});
  model.Cylinder(0.2f, 0.22f, {.at = {0, height + 0.11f, 0.35f}, .color = kWood, .sides = 10}, 0.04f);
  // Knots every 0.6 m, stopping short of the ledge: a height of 4 gives six, from 0.45 to 3.45.
  for (float y = kEnd; y < height; y += 0.6f) {
    model.Sphere(0.15f, {.at = {0, y, kOffWall}, .color = kWood, .scale = {1, 0.8f, 1}, .sides = 8});
  }
  return model;
}

art::Model LadderModel(float height) {
  constexpr float kOffWall = -0.12f;
  constexpr float kHalfWidth = 0.45f;
  const float top = height + 0.3f;
  art::Model model;
  for (const float x : {-kHalfWidth, kHalfWidth}) {
    model.Box({0.14f, top, 0.16f}, {.at = {x, top / 2, kOffWall}, .color = kWood}, 0.04f);
  }
  // Rungs every 0.45 m. The extra 0.1 lets one sit level with the ledge: a height of 4 gives nine,
  // from 0.4 to 4, below rails that end at 4.3.
  for (float y = 0.4f; y < height + 0.1f; y += 0.45f) {
    model.Rod({-kHalfWidth, y, kOffWall}, {kHalfWidth, y, kOffWall}, 0.055f, kSand);
  }
  return model;
}

}  // namespace tumble::kits
