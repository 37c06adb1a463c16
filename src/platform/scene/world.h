#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/current.h"
#include "platform/scene/scene.h"

namespace tumble {

/// Owns the objects and calls their components. Game code uses `Scene`, `Object` and `Component` instead.
class World : public Current<World>, Referent {
 public:
  explicit World(SceneTable table) : table_(std::move(table)) {}

  Scene& scene() { return scene_; }
  const SceneTable& table() const { return table_; }
  /// Runs `work` for `owner` at the start of the next frame, unless it is destroyed first.
  void Post(const Referent& owner, std::function<void()> work);
  /// May be called from any thread.
  void Post(std::function<void()> work) { Post(*this, std::move(work)); }

  // For the frame loop.
  void RunPosted();
  void RunPhysicsStepCallbacks() { RunPass(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  void RunFrameCallbacks() { RunPass(Component::kFrame, &Component::OnFrame); }
  void RunLateCallbacks() { RunPass(Component::kLateFrame, &Component::OnLateFrame); }
  void RunStarts();
  void DestroyDoomed();
  /// Until this, a destroyed thing keeps its memory, so that a callback can run to its end.
  void FreeDestroyed();
  /// The build index to change to now, if any.
  std::optional<int> TakeDueLoad();
  void UnloadScene();
  void BuildScene(int buildIndex);
  void AnnounceFocus(bool focused);
  void AnnouncePause(bool paused);
  /// Tells every component, then destroys every object.
  void Quit();

  // For objects and components.
  Object& Create(std::string name, Object* parent, Vec3 localPosition);
  Object& Build(Object& root, const Template& source);
  void Register(Component& component);
  void BeginAuthoring() { ++authoringDepth_; }
  void EndAuthoring();
  /// Brings the trees' activity up to date, with the callbacks that follow from it.
  void RefreshActivity(std::span<const Ref<Object>> trees);
  /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` is owed.
  void Reconcile(Component& component);
  void Request(SceneLoad load) { load_ = std::move(load); }
  void DestroyAfter(Object& object, float delay);
  void DestroyAtEndOfFrame(Component& component) { doomedComponents_.emplace_back(component); }
  void DestroyNow(const std::vector<Ref<Object>>& trees);
  void DestroyNow(Component& component);

 private:
  using Components = std::vector<Ref<Component>>;

  struct PassList {
    Components members;
    bool sorted = true;
  };
  struct Doomed {
    Ref<Object> object;
    double at;
  };
  struct Posted {
    Ref<const Referent> owner;
    std::function<void()> work;
  };

  void RunPass(Component::Pass pass, void (Component::*callback)());
  void JoinPasses(Component& component);
  void UpdateActiveFlags(Object& object, Components& affected);
  void Broadcast(const std::function<void(Component&)>& tell);
  void DestroyRoots(bool keptOnesToo);
  void Finish(Component& component);
  void Bury(Object& object);

  SceneTable table_;
  Scene scene_;
  std::optional<SceneLoad> load_;
  std::vector<std::unique_ptr<Object>> objects_;
  uint64_t nextSerial_ = 1;

  int authoringDepth_ = 0;
  Components beingAuthored_;
  Components awaitingStart_;
  std::array<PassList, Component::kPassCount> passes_;
  std::mutex postedMutex_;
  std::vector<Posted> posted_;

  std::vector<Doomed> doomedObjects_;
  Components doomedComponents_;
  std::vector<std::unique_ptr<Referent>> destroyed_;
};

}  // namespace tumble
