/*
 * Hangs the drawing component on one object with a fixed name, by which the toggle finds it again.
 * Link aids are made once at the start, while the sketch is destroyed and rebuilt each frame.
 */
#include "support/designer_aids.h"

#include "course/bots/bot.h"
#include "course/bots/link_aids.h"
#include "platform/scene/scene.h"

namespace tumble::support {
namespace {

constexpr const char* kName = "DesignerAids";

}  // namespace

void DesignerAids::OnStart() {
  for (const Ref<NavLink>& link : Scene::Active().FindAll<NavLink>()) {
    object().AddChild("Link").Add<course::NavMeshLinkGizmoColor>().link = link;
  }
}

void DesignerAids::OnFrame() {
  if (sketch_) sketch_->Destroy();
  sketch_ = object().AddChild("Sketch");
  for (const Ref<course::Bot>& bot : Scene::Active().FindAll<course::Bot>()) bot->DrawRadii(*sketch_);
  for (const auto& link : object().GetAllBelow<course::NavMeshLinkGizmoColor>()) link->Draw(*sketch_);
}

// Removes an earlier object even when switching on, so asking twice does not stack two sets.
bool ToggleDesignerAids(bool on) {
  const Ref<Object> drawn = Scene::Active().FindNamed(kName);
  if (drawn) drawn->Destroy();
  if (on) Scene::Active().Add(kName).Add<DesignerAids>();
  return on;
}

}  // namespace tumble::support
