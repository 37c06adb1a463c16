#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/ref.h"

namespace tumble {

/// What a routine is waiting for. Make one with the functions below and `co_await` it.
class Wait {
 public:
  enum class Kind { Frame, EndOfFrame, PhysicsStep, GameTime, RealTime, Condition };

  explicit Wait(Kind kind, double until = 0, std::function<bool()> condition = {})
      : kind_(kind), until_(until), condition_(std::move(condition)) {}

  bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

 private:
  friend class Scheduler;

  Kind kind_;
  double until_;
  std::function<bool()> condition_;
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Game time, so it stands still at time scale 0. A wait of 0 resumes next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once, then every frame. Capture only `this`, references and plain values: GCC 12 destroys other captures
/// of a lambda inside a `co_await` twice.
Wait Until(std::function<bool()> condition);

/// A sequence that reads top to bottom. Start it with `Component::StartRoutine`, or `co_await` it from another routine,
/// which it then shares its fate with.
///
/// Take parameters by value, and never write one as a capturing lambda: both would die before the routine does.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
        const auto caller = ended.promise().caller;
        return caller ? caller : std::noop_coroutine();
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  friend class Scheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class RunningRoutine;

/// A started routine. `co_await` it to wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> routine) : routine_(routine) {}

  bool IsRunning() const { return static_cast<bool>(routine_); }
  /// From inside the routine, it runs on to its next wait.
  void Stop();
  Wait operator co_await() const;

 private:
  Ref<RunningRoutine> routine_;
};

}  // namespace tumble
