#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"
#include "platform/scene/transform.h"

namespace tumble {

/// A recipe for an object tree. `build` fills in a root that already has its name and parent.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// Whether a search looks at inactive objects. Disabled components are always found.
enum class Search { ActiveOnly, IncludeInactive };

/// Which pose stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named thing in the scene: a pose, children and components. `Scene::Add`, `AddChild` and `Spawn` make them.
class Object final : public Referent {
 public:
  std::string name;
  std::string tag;

  /// "Root/Child/Name".
  std::string Path() const;
  std::string Describe() const override { return Path(); }
  Transform& transform() const { return transform_; }

  Layer layer() const { return layer_; }
  void SetLayer(Layer layer);

  /// Its own switch.
  bool activeSelf() const { return activeSelf_; }
  /// It and all its ancestors are switched on.
  bool IsActive() const { return active_; }
  /// Creation, enable and disable callbacks run inside this call; starts never do.
  void SetActive(bool active);

  Ref<Object> parent() const { return parent_ ? Ref<Object>(*parent_) : nullptr; }
  /// An empty parent makes it a root. It becomes the last child.
  void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
  /// True for the object itself too.
  bool IsWithin(const Object& ancestor) const;
  /// A view, in order. Use `Children` for a loop that adds, removes or reorders them.
  std::span<Object* const> children() const { return children_; }
  std::vector<Ref<Object>> Children() const;
  int SiblingIndex() const;
  /// Clamped to the number of siblings.
  void SetSiblingIndex(int index);
  /// A child by name, or a descendant by "a/b/c"; active or not.
  Ref<Object> Find(std::string_view path) const;

  Object& AddChild(std::string childName, Vec3 localPosition = {});
  /// An authored instance: named like the template, without "(Clone)".
  Object& AddChild(const Template& source, Vec3 localPosition = {});
  /// Empty for an object that no template built.
  const Template& source() const;

  /// In a scene function or template, its callbacks wait until the tree is complete. In play they run inside this call,
  /// unless an `Authoring` is open.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a `T`, which may be any base class or interface.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return {*match, *component};
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    AppendAll(found);
    return found;
  }
  /// Here or on the nearest ancestor that has one.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }
  /// Here or on a descendant, depth first.
  template <class T>
  Ref<T> GetBelow(Search search = Search::ActiveOnly) const {
    Ref<T> found;
    Visit(search, [&](Object& each) { return !(found = each.Get<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    Visit(search, [&](Object& each) { return each.AppendAll(found), true; });
    return found;
  }
  /// A view, in authored order.
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  /// Visits it and its descendants depth first, while `visit` returns true. The tree must not change meanwhile.
  bool Visit(Search search, const std::function<bool(Object&)>& visit) const;

  /// Destroys the whole tree at the end of the frame, or of the frame in which `delay` game seconds have passed.
  void Destroy(float delay = 0);
  void DestroyNow();
  /// It or an ancestor is being destroyed, or was told to go at this frame's end without a delay: whatever keeps a list
  /// of objects should leave it out.
  bool IsDoomed() const;
  /// Makes it a root that outlasts scene changes. It may use only cached assets.
  void KeepAcrossScenes();

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  explicit Object(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

  template <class T>
  void AppendAll(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(*match, *component);
    }
  }
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Object*>& Siblings() const;
  void RefreshActivity();
  void Notify(void (Component::*callback)());

  mutable Transform transform_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<Template> source_;
  size_t slot_ = 0;  ///< Its place in the world's list of owned objects.
  Layer layer_;
  bool activeSelf_ = true;
  bool active_ = true;
  bool watched_ = false;
  bool keptAcrossScenes_ = false;
  bool dying_ = false;
  bool doomed_ = false;  ///< Destroyed at this frame's end.
};

inline Transform& Component::transform() const { return object_->transform(); }

}  // namespace tumble
