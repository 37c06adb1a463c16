#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tumble {

class Scene;

struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;  ///< Empty for an index that holds no scene.
};

/// A program's scenes by build index. Index 0 is loaded at start-up.
using SceneTable = std::vector<SceneEntry>;

/// A requested scene change. It happens at the end of a frame, and a later request replaces it.
class SceneLoad {
 public:
  /// 0 when requested, 0.9 from the next frame on while it is held back, 1 when done.
  float Progress() const;
  bool IsDone() const { return state_->done; }
  /// Lets a held-back load go ahead.
  void Allow() { state_->held = false; }

 private:
  friend class Scene;
  friend class World;

  struct State {
    int buildIndex = 0;
    int64_t requestFrame = 0;
    bool held = false;
    bool done = false;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// The objects in play, those kept from earlier scenes included.
class Scene {
 public:
  static Scene& Active();
  static bool Exists(int buildIndex);
  /// Throws for an index that holds no scene.
  static SceneLoad Load(int buildIndex);
  /// Waits for `SceneLoad::Allow`.
  static SceneLoad LoadHeldBack(int buildIndex);

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }

  /// A new root object.
  Object& Add(std::string objectName, Vec3 position = {});
  Object& Add(const Template& source, Vec3 position = {});

  /// A view, in order.
  std::span<Object* const> roots() const { return roots_; }
  /// Depth first, while `visit` returns true. The scene must not change meanwhile.
  void Visit(Search search, const std::function<bool(Object&)>& visit) const;

  /// Searches walk the whole scene: do them at start, not every frame.
  Ref<Object> FindNamed(std::string_view objectName, Search search = Search::ActiveOnly) const;
  Ref<Object> FindTagged(std::string_view tag) const;
  std::vector<Ref<Object>> FindAllTagged(std::string_view tag) const;
  template <class T>
  Ref<T> Find(Search search = Search::ActiveOnly) const {
    Ref<T> found;
    Visit(search, [&](Object& each) { return !(found = each.Get<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    for (const Object* root : roots_) std::ranges::copy(root->GetAllBelow<T>(search), std::back_inserter(found));
    return found;
  }

 private:
  friend class Object;
  friend class World;

  int buildIndex_ = -1;
  std::string name_;
  std::vector<Object*> roots_;
};

struct Placement {
  Ref<Object> parent;
  std::optional<Vec3> position;  ///< In the world. Without it, the template's own, relative to the parent.
  std::optional<Quat> rotation;  ///< Likewise.
};

/// Builds a copy named template + "(Clone)". It has its parent and pose before its creation callbacks, and has had
/// those when this returns.
Object& Spawn(const Template& source, const Placement& placement = {});
/// Runs the template that built `original` again.
Object& Clone(const Object& original, const Placement& placement = {});

/// While one is open, new components wait for their creation callbacks, so that their settings can be filled in first.
/// Scene functions and templates run inside one.
class Authoring {
 public:
  Authoring();
  Authoring(const Authoring&) = delete;
  ~Authoring();
};

}  // namespace tumble
