#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace tumble {

class Collider;
class Object;
class Transform;
struct Collision;

/// Names one operation of a component, so that a delayed call can be cancelled by it.
using OperationId = std::array<uintptr_t, 2>;

/// One piece of an object's behaviour. Public fields are its settings; override the callbacks privately.
/// Include object.h to use one. A component has no object yet in its constructor: use `OnCreate`.
class Component : public Referent {
 public:
  Object& object() const { return *object_; }
  Transform& transform() const;
  std::string Describe() const override;

  /// A disabled component gets no start, frame or step callbacks. It still takes calls, events and contacts.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsLive() const { return live_; }
  /// Rises in authored order. Sort by it, never by address.
  uint64_t serial() const { return serial_; }

  /// Removes this component alone, at the end of the frame.
  void Destroy();
  void DestroyNow();

  /// Runs the routine to its first wait. It ends when the object is deactivated or the component destroyed, but not
  /// when the component is disabled. None starts on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Calls stack, count game time, fire on an inactive object too, and die with the component.
  template <class T>
  void CallAfter(float seconds, void (T::*operation)()) {
    CallRepeating(seconds, 0, operation);
  }
  template <class T>
  void CallRepeating(float firstAfter, float every, void (T::*operation)()) {
    Schedule(firstAfter, every, IdOf(operation), [this, operation] { (static_cast<T*>(this)->*operation)(); });
  }
  template <class T>
  void CancelCalls(void (T::*operation)()) {
    Cancel(IdOf(operation));
  }
  void CancelCalls();

 protected:
  /// Counts a fault, with the object's path, unless the setting is filled in: `Require(label, "label")`.
  template <class Setting>
  bool Require(const Setting& setting, std::string_view name) const {
    if (!setting) ReportMissing(name);
    return static_cast<bool>(setting);
  }

  /// Asks for `OnMoved`.
  void WatchTransform();

 private:
  friend class Object;
  friend class Transform;
  friend class World;
  friend class ContactDispatcher;

  /// Once, when the object is first active and its tree is complete; also for a disabled component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame, after every `OnCreate` and `OnEnable` of the scene.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() { Skip(kPhysicsStep); }
  virtual void OnFrame() { Skip(kFrame); }
  virtual void OnLateFrame() { Skip(kLateFrame); }
  virtual void OnDisable() {}
  /// Also at a scene change and at quit, with the store still usable. Only after an `OnCreate`.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  /// Before the destruction callbacks of a quit.
  virtual void OnQuit() {}

  /// After `WatchTransform`: the world pose has gone out of date. It is not repeated until the pose has been read
  /// again. Only take a note here; reading poses or changing the scene is not safe yet.
  virtual void OnMoved() {}
  /// The object or an ancestor has a new parent.
  virtual void OnReparented() {}
  /// A direct child came, went, changed its place in the order, or was switched on or off.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

  /// The callbacks that recur. One that is not overridden takes the component off that list on its first call.
  enum Pass : uint8_t { kPhysicsStep, kFrame, kLateFrame, kPassCount };
  void Skip(Pass pass) { skipped_[pass] = true; }

  template <class T>
  static OperationId IdOf(void (T::*operation)()) {
    return std::bit_cast<OperationId>(operation);
  }
  void Schedule(float delay, float interval, OperationId operation, std::function<void()> call);
  void Cancel(OperationId operation);
  void ReportMissing(std::string_view setting) const;

  Object* object_ = nullptr;
  uint64_t serial_ = 0;
  std::array<bool, kPassCount> skipped_{};
  std::array<bool, kPassCount> listed_{};
  bool enabled_ = true;
  bool authored_ = false;  ///< Its tree is complete, so callbacks may run.
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool watchesTransform_ = false;
  bool ranRoutines_ = false;
};

}  // namespace tumble
