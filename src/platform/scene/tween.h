#pragma once

#include <memory>
#include <vector>

#include "platform/core/curve.h"
#include "platform/scene/object.h"

namespace tumble {

class RunningTween;

/// A timed change to one object, from the value it has when the tween first moves. It runs on game time, also while the
/// object is inactive, and dies with it. `co_await` it to wait for its end.
class Tween {
 public:
  Tween() = default;

  static Tween MoveTo(Transform& transform, Vec3 position, float seconds);
  static Tween MoveLocalTo(Transform& transform, Vec3 localPosition, float seconds);
  static Tween ScaleTo(Transform& transform, Vec3 scale, float seconds);
  /// Euler angles about its own axes; they may exceed a whole turn.
  static Tween RotateBy(Transform& transform, Vec3 degrees, float seconds);
  /// Calls `apply` with the eased progress.
  static Tween Run(Object& object, float seconds, std::function<void(float)> apply);
  /// A gap in a sequence.
  static Tween Pause(Object& object, float seconds);

  /// The default is `Ease::OutQuad`.
  Tween With(Ease ease) const;
  /// Goes back and forth until it is stopped.
  Tween Forever() const;
  /// Runs on at time scale 0.
  Tween Unscaled() const;
  /// Holds `next` back until this one ends, and returns it. Stopping either stops both.
  Tween Then(Tween next) const;

  bool IsRunning() const { return static_cast<bool>(tween_); }
  /// Leaves the object as it is.
  void Stop() const;
  static void StopAll(const Object& object);
  Wait operator co_await() const;

 private:
  template <class Value, class Apply>
  static Tween From(Transform& transform, Value (Transform::*read)() const, float seconds, Apply apply);

  Ref<RunningTween> tween_;
};

/// Advances the tweens.
class Tweens : public Current<Tweens> {
 public:
  Tweens();
  ~Tweens();

  void Advance();

 private:
  friend class Tween;

  std::vector<std::unique_ptr<RunningTween>> running_;
};

}  // namespace tumble
