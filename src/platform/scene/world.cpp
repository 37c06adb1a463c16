/*
 * Keeps the objects and decides when component callbacks run. New components collect while an
 * `Authoring` is open; when the outermost one closes, `Reconcile` gives them `OnCreate` and
 * `OnEnable`, and `RunStarts` later calls `OnStart` and enters them in the passes. Activity
 * changes also end in `Reconcile`, which compares what a component should be with what it was last
 * told. Destruction disables, notifies and then empties references, while the memory stays in
 * `destroyed_` until `FreeDestroyed`. Component lists are sorted by serial, so callbacks follow
 * the order of registration.
 */
#include "platform/scene/world.h"

namespace tumble {
namespace {

/// Also drops those that are gone.
void SortByAuthoredOrder(std::vector<Ref<Component>>& components) {
  std::erase_if(components, [](const auto& component) { return !component; });
  std::ranges::sort(components, {}, [](const auto& component) { return component->serial(); });
}

}  // namespace

Object& World::Create(std::string name, Object* parent, Vec3 localPosition) {
  if (parent && !parent->lifeline().IsAlive()) ThrowEmptyRef(typeid(parent));
  Object& object = *objects_.emplace_back(new Object(std::move(name)));
  object.slot_ = objects_.size() - 1;
  object.parent_ = parent;
  object.active_ = !parent || parent->active_;
  object.Siblings().push_back(&object);
  object.transform_.SetLocalPosition(localPosition);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  return object;
}

Object& World::Build(Object& root, const Template& source) {
  // The object keeps its own copy, so the same template can be run again for a clone.
  root.source_ = std::make_unique<Template>(source);
  root.source_->build(root);
  return root;
}

void World::Register(Component& component) {
  if (!component.object_->lifeline().IsAlive()) {
    component.Expire();
    return;
  }
  const Authoring authoring;
  component.serial_ = nextSerial_++;
  beingAuthored_.emplace_back(component);
}

void World::EndAuthoring() {
  if (--authoringDepth_ > 0) return;
  const Components complete = std::exchange(beingAuthored_, {});
  // All are marked before the first callback, because `Reconcile` ignores a component that is not
  // authored: a callback may switch one that comes later in the list.
  for (const auto& component : complete) {
    if (component) component->authored_ = true;
  }
  for (const auto& component : complete) {
    if (component) Reconcile(*component);
  }
}

void World::RefreshActivity(std::span<const Ref<Object>> trees) {
  Components affected;
  // The flags of all trees are settled before any callback runs, so a callback never sees a
  // half-updated tree.
  for (const auto& tree : trees) {
    if (tree) UpdateActiveFlags(*tree, affected);
  }
  SortByAuthoredOrder(affected);
  for (const auto& component : affected) {
    if (component) Reconcile(*component);
  }
}

void World::UpdateActiveFlags(Object& object, Components& affected) {
  const bool active = object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
  // Activity below depends only on this flag and the children's own, so an unchanged flag ends the
  // walk here.
  if (std::exchange(object.active_, active) == active) return;
  for (const auto& component : object.components_) {
    if (!active) component->StopRoutines();
    affected.emplace_back(*component);
  }
  for (Object* child : object.children_) UpdateActiveFlags(*child, affected);
}

void World::Reconcile(Component& component) {
  if (!component.authored_) return;
  const auto present = [&] { return component.object_->active_ && !component.dying_; };
  if (!component.created_ && present()) {
    // Whatever the callback switches, enabling has to wait for its end.
    component.created_ = true;
    component.authored_ = false;
    Guarded(component, [&] { component.OnCreate(); });
    component.authored_ = true;
  }

  const bool live = component.enabled_ && present();
  // `live_` holds what the component was last told, so repeated calls do nothing and `OnEnable`
  // and `OnDisable` alternate.
  if (std::exchange(component.live_, live) == live) return;
  if (!live) return Guarded(component, [&] { component.OnDisable(); });
  if (component.started_) {
    JoinPasses(component);
  } else {
    awaitingStart_.emplace_back(component);
  }
  Guarded(component, [&] { component.OnEnable(); });
}

void World::Post(const Referent& owner, std::function<void()> work) {
  const std::scoped_lock lock(postedMutex_);
  posted_.push_back({owner, std::move(work)});
}

void World::RunPosted() {
  std::unique_lock lock(postedMutex_);
  const std::vector<Posted> due = std::exchange(posted_, {});
  // Unlocked before the work runs, since that may itself call `Post`. What it posts waits for the
  // next call.
  lock.unlock();
  for (const auto& [owner, work] : due) {
    if (owner) Guarded(*owner, work);
  }
}

void World::RunStarts() {
  // An `OnStart` may bring further components to life; the loop goes on until those have started
  // too.
  while (!awaitingStart_.empty()) {
    Components due = std::exchange(awaitingStart_, {});
    SortByAuthoredOrder(due);
    for (const auto& component : due) {
      // The order of the tests matters: a component that is not live keeps `started_` unset and is
      // queued again when it is next enabled. One queued twice starts once.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      JoinPasses(*component);
      Guarded(*component, [&] { component->OnStart(); });
    }
  }
}

void World::JoinPasses(Component& component) {
  for (size_t pass = 0; pass < passes_.size(); ++pass) {
    // `listed_` prevents duplicates when a component is disabled and enabled again before the pass
    // has dropped it.
    if (component.skipped_[pass] || std::exchange(component.listed_[pass], true)) continue;
    passes_[pass].members.emplace_back(component);
    passes_[pass].sorted = false;
  }
}

void World::RunPass(Component::Pass pass, void (Component::*callback)()) {
  RunStarts();
  auto& [members, sorted] = passes_[pass];
  if (!std::exchange(sorted, true)) SortByAuthoredOrder(members);
  // Callbacks may append members, so this goes by index up to the old count. Joining clears
  // `sorted`, and the next pass puts newcomers in their place.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    Component* component = members[i].Get();
    if (component && component->live_) Guarded(*component, [&] { (component->*callback)(); });
  }
  // Clears `listed_` for a member it drops, so that `JoinPasses` can add it again later.
  std::erase_if(members, [pass](const auto& member) {
    return !member || !(member->listed_[pass] = member->live_ && !member->skipped_[pass]);
  });
}

void World::Broadcast(const std::function<void(Component&)>& tell) {
  Components all = scene_.FindAll<Component>();
  SortByAuthoredOrder(all);
  for (const auto& component : all) {
    if (component && component->created_) Guarded(*component, [&] { tell(*component); });
  }
}

void World::AnnounceFocus(bool focused) {
  Broadcast([=](Component& component) { component.OnFocus(focused); });
}

void World::AnnouncePause(bool paused) {
  Broadcast([=](Component& component) { component.OnPause(paused); });
}

void World::Quit() {
  Broadcast([](Component& component) { component.OnQuit(); });
  DestroyRoots(true);
}

std::optional<int> World::TakeDueLoad() {
  if (!load_ || load_->state_->held) return std::nullopt;
  const auto state = std::exchange(load_, std::nullopt)->state_;
  // The state is shared with the requester's `SceneLoad`, which therefore reports done from here
  // on, before the new scene is built.
  state->done = true;
  return state->buildIndex;
}

void World::UnloadScene() { DestroyRoots(false); }

void World::BuildScene(int buildIndex) {
  const SceneEntry& entry = table_.at(buildIndex);
  scene_.buildIndex_ = buildIndex;
  scene_.name_ = entry.name;
  {
    // The scope must close before `RunStarts`: closing it completes the components and so fills
    // the queue of those awaiting their start.
    const Authoring authoring;
    Guarded(Object("the scene " + entry.name), [&] { entry.build(scene_); });
  }
  RunStarts();
}

void World::DestroyRoots(bool keptOnesToo) {
  // A destruction callback may spawn an effect, which goes in the next round.
  for (int round = 0; round < 8; ++round) {
    // Collected first, because destroying changes `roots_`. The limit on rounds ends the loop even
    // if callbacks keep spawning.
    std::vector<Ref<Object>> leaving;
    for (Object* root : scene_.roots_) {
      if (keptOnesToo || !root->keptAcrossScenes_) leaving.emplace_back(*root);
    }
    if (leaving.empty()) return;
    DestroyNow(leaving);
  }
}

void World::DestroyAfter(Object& object, float delay) {
  if (delay <= 0) object.doomed_ = true;
  doomedObjects_.push_back({object, Time::Precise() + delay});
}

void World::DestroyDoomed() {
  // The size is read anew each time, so whatever a callback dooms for now goes in this same call.
  for (size_t i = 0; i < doomedComponents_.size(); ++i) {
    if (doomedComponents_[i]) DestroyNow(*doomedComponents_[i]);
  }
  doomedComponents_.clear();
  for (size_t i = 0; i < doomedObjects_.size(); ++i) {
    if (doomedObjects_[i].at <= Time::Precise()) DestroyNow({doomedObjects_[i].object});
  }
  // Destroying emptied the references of those that were due; entries with a later moment stay.
  std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });
}

void World::DestroyNow(const std::vector<Ref<Object>>& trees) {
  // All are disabled, then all are told, and only then do references go empty: callbacks may still use one another.
  for (const auto& tree : trees) {
    if (tree) tree->dying_ = true;
  }
  RefreshActivity(trees);

  Components all;
  for (const auto& tree : trees) {
    if (tree) std::ranges::copy(tree->GetAllBelow<Component>(Search::IncludeInactive), std::back_inserter(all));
  }
  SortByAuthoredOrder(all);
  for (const auto& component : all) {
    if (component) Finish(*component);
  }

  for (const auto& tree : trees) {
    // Empty if a callback destroyed it already, or if it lay inside a tree buried earlier in this
    // loop.
    if (!tree) continue;
    Object* const parent = tree->parent_;
    std::erase(tree->Siblings(), tree.Get());
    Bury(*tree);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
  }
}

void World::DestroyNow(Component& component) {
  Finish(component);
  // `OnDestroy` may have destroyed this component or its object, and then the removal below is
  // already done.
  if (!component.lifeline().IsAlive()) return;
  component.Expire();
  auto& siblings = component.object_->components_;
  const auto found = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  destroyed_.push_back(std::move(*found));
  siblings.erase(found);
}

void World::Finish(Component& component) {
  // Marks first, so that destroying it again from its own callbacks does not repeat `OnDestroy`. A
  // component that never had `OnCreate` gets no `OnDestroy` either.
  if (std::exchange(component.dying_, true)) return;
  component.StopRoutines();
  Reconcile(component);
  if (component.created_) Guarded(component, [&] { component.OnDestroy(); });
}

void World::Bury(Object& object) {
  for (Object* child : object.children_) Bury(*child);
  for (const auto& component : object.components_) component->Expire();
  object.Expire();
  object.dying_ = true;

  // Removes without shifting the rest: the last object takes over the freed slot. With five
  // objects and slot 1 leaving, the one in slot 4 moves to 1.
  objects_.back()->slot_ = object.slot_;
  std::swap(objects_[object.slot_], objects_.back());
  destroyed_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

void World::FreeDestroyed() { destroyed_.clear(); }

}  // namespace tumble
