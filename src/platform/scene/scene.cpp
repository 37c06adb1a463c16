/*
 * Gives game code its way into the World: loading scenes by build index, adding and finding
 * objects, and spawning templates. A load is recorded as a held request and goes ahead once
 * allowed. Building from a template happens inside an Authoring scope, so callbacks wait for the
 * complete tree.
 */
#include "platform/scene/scene.h"

#include "platform/scene/world.h"

namespace tumble {

// A load requested in frame 10 reports 0 during that frame, 0.9 from frame 11 on, and 1 once done.
float SceneLoad::Progress() const { return IsDone() ? 1 : Time::Frame() > state_->requestFrame ? 0.9f : 0; }

Scene& Scene::Active() { return World::Get().scene(); }

// The range is tested before the table is indexed; an entry without a build function counts as
// absent.
bool Scene::Exists(int buildIndex) {
  const SceneTable& table = World::Get().table();
  return buildIndex >= 0 && buildIndex < std::ssize(table) && table[buildIndex].build;
}

SceneLoad Scene::Load(int buildIndex) {
  SceneLoad load = LoadHeldBack(buildIndex);
  load.Allow();
  return load;
}

SceneLoad Scene::LoadHeldBack(int buildIndex) {
  if (!Exists(buildIndex)) throw std::out_of_range(fmt::format("no scene has the build index {}", buildIndex));
  SceneLoad load;
  *load.state_ = {.buildIndex = buildIndex, .requestFrame = Time::Frame(), .held = true};
  World::Get().Request(load);
  return load;
}

Object& Scene::Add(std::string objectName, Vec3 position) {
  return World::Get().Create(std::move(objectName), nullptr, position);
}

Object& Scene::Add(const Template& source, Vec3 position) {
  const Authoring authoring;
  return World::Get().Build(Add(source.name, position), source);
}

void Scene::Visit(Search search, const std::function<bool(Object&)>& visit) const {
  for (const Object* root : roots_) {
    if (!root->Visit(search, visit)) return;
  }
}

Ref<Object> Scene::FindNamed(std::string_view objectName, Search search) const {
  Ref<Object> found;
  Visit(search, [&](Object& each) {
    if (each.name == objectName) found = each;
    // Returning false at the first match ends the walk through the remaining roots too.
    return !found;
  });
  return found;
}

Ref<Object> Scene::FindTagged(std::string_view tag) const {
  const auto all = FindAllTagged(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Object>> Scene::FindAllTagged(std::string_view tag) const {
  std::vector<Ref<Object>> found;
  Visit(Search::ActiveOnly, [&](Object& each) {
    if (each.tag == tag) found.emplace_back(each);
    return true;
  });
  return found;
}

// The pose is set after Build, so it overrides what the template gave its root, and before the
// Authoring closes, so creation callbacks already see it. Without a position or rotation in the
// placement, the template's own stays.
Object& Spawn(const Template& source, const Placement& placement) {
  if (!source) throw std::invalid_argument("spawned an empty template");
  const Authoring authoring;
  World& world = World::Get();
  Object& copy = world.Build(world.Create(source.name + "(Clone)", placement.parent.Get(), {}), source);
  if (placement.position) copy.transform().SetPosition(*placement.position);
  if (placement.rotation) copy.transform().SetRotation(*placement.rotation);
  return copy;
}

// Builds afresh from the template, so changes made to the original since then are not carried
// over. An original that no template built has an empty source, and Spawn throws.
Object& Clone(const Object& original, const Placement& placement) { return Spawn(original.source(), placement); }

Authoring::Authoring() { World::Get().BeginAuthoring(); }

Authoring::~Authoring() { World::Get().EndAuthoring(); }

}  // namespace tumble
