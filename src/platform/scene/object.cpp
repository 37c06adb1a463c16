/*
 * Keeps the object tree: parent links, ordered child lists and the components on each object.
 * Changes to the tree are made here first and then announced to the components, while creation,
 * activity and destruction go through the World. Callbacks can run game code in the middle of
 * these methods, so the loops that call them allow for components being added or destroyed.
 */
#include "platform/scene/object.h"

#include "platform/core/text.h"
#include "platform/scene/world.h"

namespace tumble {

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

void Object::SetLayer(Layer layer) {
  if (std::exchange(layer_, layer) != layer) Notify(&Component::OnLayerChanged);
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  RefreshActivity();
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

// Does nothing for the present parent or a dying object, and refuses a parent inside its own tree,
// which would close a loop. The world pose is read first, because it depends on the parent about
// to be replaced.
void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (parent.Get() == parent_ || dying_) return;
  if (parent && parent->IsWithin(*this)) return Log::Fault(*this, "cannot become a child of its own descendant");

  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  const Vec3 scale = transform_.scale();
  // Siblings() follows parent_, so the erase must precede the exchange and the push must follow
  // it. For a root, the list is the active scene's roots.
  std::erase(Siblings(), this);
  Object* const former = std::exchange(parent_, parent.Get());
  Siblings().push_back(this);
  transform_.Invalidate();
  if (keep == Keep::WorldPose) {
    transform_.SetPose(position, rotation);
    // World scale 2 under a parent of scale 4 needs a local scale of 0.5. A parent scale of 0
    // gives no finite result, and the local scale then stays as it was.
    const Vec3 localScale = parent_ ? scale / parent_->transform_.scale() : scale;
    if (IsFinite(localScale)) transform_.SetLocalScale(localScale);
  }

  // The list is gathered before any callback runs, so a callback may change the tree; a component
  // destroyed by an earlier one reads as empty and is passed over.
  for (const auto& component : GetAllBelow<Component>(Search::IncludeInactive)) {
    if (component && component->created_) Guarded(*component, [&] { component->OnReparented(); });
  }
  RefreshActivity();
  for (Object* changed : {former, parent_}) {
    if (changed) changed->Notify(&Component::OnChildrenChanged);
  }
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> copy;
  for (Object* child : children_) copy.emplace_back(*child);
  return copy;
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

// The index counts the siblings left after removal: moving A to 1 in A, B, C gives B, A, C.
void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

// Each step takes the first child of that name and never goes back: if the first "a" has no "b",
// "a/b" finds nothing, even when a second "a" has one.
Ref<Object> Object::Find(std::string_view path) const {
  Object* at = &transform_.object();
  for (const std::string& step : Split(path, '/')) {
    const auto found = std::ranges::find(at->children_, step, &Object::name);
    if (found == at->children_.end()) return nullptr;
    at = *found;
  }
  return *at;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
  return World::Get().Create(std::move(childName), this, localPosition);
}

Object& Object::AddChild(const Template& source, Vec3 localPosition) {
  const Authoring authoring;
  return World::Get().Build(AddChild(source.name, localPosition), source);
}

const Template& Object::source() const {
  static const Template kNone;
  return source_ ? *source_ : kNone;
}

// Skipping an inactive subtree returns true, so the walk goes on with its siblings; false ends the
// whole walk.
bool Object::Visit(Search search, const std::function<bool(Object&)>& visit) const {
  if (search == Search::ActiveOnly && !active_) return true;
  return visit(transform_.object()) &&
         std::ranges::all_of(children_, [&](const Object* child) { return child->Visit(search, visit); });
}

void Object::Destroy(float delay) { World::Get().DestroyAfter(*this, delay); }

void Object::DestroyNow() { World::Get().DestroyNow({*this}); }

bool Object::IsDoomed() const { return doomed_ || dying_ || (parent_ && parent_->IsDoomed()); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  keptAcrossScenes_ = true;
}

// object_ must be set before Register, since callbacks may run inside it and use the object.
Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  World::Get().Register(added);
  return added;
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : Scene::Active().roots_; }

void Object::RefreshActivity() { World::Get().RefreshActivity(std::array{Ref(*this)}); }

// Loops by index because a callback may add a component and reallocate the vector, which would
// break iterators. Components that have not had their OnCreate are left out.
void Object::Notify(void (Component::*callback)()) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.created_) Guarded(component, [&] { (component.*callback)(); });
  }
}

}  // namespace tumble
