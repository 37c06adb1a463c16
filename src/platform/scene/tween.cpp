/*
 * Changes an object's pose, or calls a function, over time. The factory functions wrap their work
 * in a function of eased progress and hand it to `Run`, which queues a `RunningTween` for
 * `Tweens::Advance` to step. A `Tween` is a handle to that shared entry, so settings chained onto
 * it affect the same tween. References to an entry go empty when it expires, which is what ends a
 * wait and lets a following tween begin.
 */
#include "platform/scene/tween.h"

#include <optional>

namespace tumble {

class RunningTween : public Referent {
 public:
  Ref<Object> object;
  float seconds = 0;
  std::function<void(float)> apply;
  Ease ease = Ease::OutQuad;
  bool forever = false;
  bool unscaled = false;
  Ref<RunningTween> previous;
  Ref<RunningTween> next;

  void Advance() {
    if (!object) return Stop();
    if (previous) return;
    elapsed_ += unscaled ? Time::UnscaledDelta() : Time::Delta();
    const float progress = seconds > 0 ? elapsed_ / seconds : 1;
    // Wraps after one trip there and back, so the float keeps its precision. With 2 seconds, 5
    // elapsed gives progress 2.5, which is eased from 0.5, and leaves 1.
    if (forever && seconds > 0) elapsed_ = Repeat(elapsed_, 2 * seconds);
    if (apply) Guarded(*object, [&] { apply(Eased(ease, forever ? PingPong(progress, 1) : progress)); });
    if (!forever && progress >= 1) Expire();
  }

  void Stop() {
    // Expires first: that empties the neighbours' references to this tween, so their own `Stop`
    // does not come back here.
    Expire();
    for (const auto& linked : {previous, next}) {
      if (linked) linked->Stop();
    }
  }

 private:
  float elapsed_ = 0;
};

// The weights below are not clamped, so that an ease can overshoot.
template <class Value, class Apply>
Tween Tween::From(Transform& transform, Value (Transform::*read)() const, float seconds, Apply apply) {
  return Run(transform.object(), seconds, [&transform, read, apply, start = std::optional<Value>()](float t) mutable {
    // Read at the first step rather than at creation, so that a tween in a sequence starts where
    // the one before it left the object.
    if (!start) start = (transform.*read)();
    apply(transform, *start, t);
  });
}

Tween Tween::MoveTo(Transform& transform, Vec3 position, float seconds) {
  return From(transform, &Transform::position, seconds,
              [=](Transform& it, Vec3 start, float t) { it.SetPosition(glm::mix(start, position, t)); });
}

Tween Tween::MoveLocalTo(Transform& transform, Vec3 localPosition, float seconds) {
  return From(transform, &Transform::localPosition, seconds,
              [=](Transform& it, Vec3 start, float t) { it.SetLocalPosition(glm::mix(start, localPosition, t)); });
}

Tween Tween::ScaleTo(Transform& transform, Vec3 scale, float seconds) {
  return From(transform, &Transform::localScale, seconds,
              [=](Transform& it, Vec3 start, float t) { it.SetLocalScale(glm::mix(start, scale, t)); });
}

// Scales the angles instead of blending two rotations, so whole turns count: 720 degrees at t =
// 0.25 is half a turn.
Tween Tween::RotateBy(Transform& transform, Vec3 degrees, float seconds) {
  return From(transform, &Transform::localRotation, seconds,
              [=](Transform& it, Quat start, float t) { it.SetLocalRotation(start * Euler(degrees * t)); });
}

Tween Tween::Run(Object& object, float seconds, std::function<void(float)> apply) {
  RunningTween& running = *Tweens::Get().running_.emplace_back(std::make_unique<RunningTween>());
  running.object = object;
  running.seconds = seconds;
  running.apply = std::move(apply);
  Tween tween;
  tween.tween_ = running;
  return tween;
}

Tween Tween::Pause(Object& object, float seconds) { return Run(object, seconds, {}); }

Tween Tween::With(Ease ease) const {
  tween_->ease = ease;
  return *this;
}

Tween Tween::Forever() const {
  tween_->forever = true;
  return *this;
}

Tween Tween::Unscaled() const {
  tween_->unscaled = true;
  return *this;
}

Tween Tween::Then(Tween next) const {
  tween_->next = next.tween_;
  next.tween_->previous = tween_;
  return next;
}

void Tween::Stop() const {
  if (tween_) tween_->Stop();
}

void Tween::StopAll(const Object& object) {
  for (const auto& running : Tweens::Get().running_) {
    if (running->object.Get() == &object) running->Stop();
  }
}

Wait Tween::operator co_await() const {
  return Until([tween = tween_] { return !tween; });
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Advance() {
  // A step may add tweens, so this goes by index up to the old count; new ones first move in the
  // next pass.
  for (size_t i = 0, count = running_.size(); i < count; ++i) {
    if (running_[i]->lifeline().IsAlive()) running_[i]->Advance();
  }
  std::erase_if(running_, [](const auto& running) { return !running->lifeline().IsAlive(); });
}

}  // namespace tumble
