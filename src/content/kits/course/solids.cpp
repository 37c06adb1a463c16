/*
 * Makes the solid and trigger boxes of a course, all through AddSolidBox, under two conventions:
 * zones and hazards stand on their origin, while platforms hang below it.
 */
#include "content/kits/course/solids.h"

#include "content/art/scenery.h"
#include "content/art/ui_theme.h"

namespace tumble::kits {

using namespace art;
using namespace art::palette;

BoxCollider& AddSolidBox(Object& object, Vec3 size, Vec3 center) { return object.Add<BoxCollider>(size, center); }

Object& AddZone(Object& parent, std::string name, Vec3 localPosition, Vec3 size) {
  Object& zone = parent.AddChild(std::move(name), localPosition);
  // A collider is centred on its offset, so half the height lifts it: a zone 2 m high spans y from
  // 0 to 2.
  AddSolidBox(zone, size, kUp * (size.y / 2)).SetTrigger(true);
  return zone;
}

Object& AddHazard(Object& parent, std::string name, Vec3 foot, Vec3 size) {
  // Loses 0.05 m on each side but the whole 0.1 m at the top, as a zone stands on its foot. Each
  // dimension must therefore exceed 0.1.
  Object& hazard = AddZone(parent, std::move(name), foot, size - Vec3(0.1f));
  Show(hazard, Model().Box(size, {.at = kUp * (size.y / 2), .color = kHazard}, 0.1f), materials::Glowing());
  return hazard;
}

Model PlatformModel(Vec2 size, Color color, float thickness) {
  // The body starts 0.2 m down, inside the lid, so no gap shows between them. At a thickness of
  // 0.9 it is 0.7 high and spans -0.2 to -0.9, ending level with AddPlatform's collider.
  constexpr float kLid = 0.34f;
  return Model()
      .Box({size.x, kLid, size.y}, {.at = kDown * (kLid / 2), .color = Lighter(color, 0.12f)}, 0.11f)
      .Box({size.x - 0.2f, thickness - 0.2f, size.y - 0.2f},
           {.at = kDown * (thickness / 2 + 0.1f), .color = Darker(color, 0.18f)}, 0.2f);
}

BoxCollider& AddPlatform(Object& parent, Vec3 top, Vec2 size, Color color, float thickness) {
  Object& platform = AddModel(parent, "Platform", PlatformModel(size, color, thickness), top, materials::Patterned());
  return AddSolidBox(platform, {size.x, thickness, size.y}, kDown * (thickness / 2));
}

Object& AddSignpost(Object& parent, Vec3 foot, float yaw, std::string_view text, Color color) {
  const Model model =
      Model().Rod({}, {0, 2, 0}, 0.09f, kPanel).Box({2.6f, 1.1f, 0.24f}, {.at = {0, 2.3f, 0}, .color = color}, 0.1f);
  Object& post = AddModel(parent, "Signpost", model, foot);
  post.transform().SetLocalRotation(Euler(0, yaw, 0));
  // The board's front face is at z -0.12, so the text floats 0.03 m before it.
  ui::AddHeadline(ui::AddSign(post, "Sign", {0, 2.3f, -0.15f}, {240, 100}), text, Spot::Fill(), 56);
  return post;
}

}  // namespace tumble::kits
