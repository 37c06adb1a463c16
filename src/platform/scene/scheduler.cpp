/*
 * Runs coroutines in slices and fires delayed calls, both on behalf of a component. `Start` runs a
 * routine up to its first wait, where `Suspend` notes in the running entry what it waits for; a
 * later resume pass picks it up again through `Resume`. Stopping or cancelling only marks an entry
 * as ended, so nothing leaves the lists during a pass, and `Sweep` removes what was marked.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/object.h"

namespace tumble {

class RunningRoutine : public Referent {
 public:
  RunningRoutine(Component& component, Routine body) : owner(component), routine(std::move(body)) {}

  bool IsRunning() const { return lifeline().IsAlive(); }
  void Stop() { Expire(); }

  Component& owner;  ///< Stops its routines before it dies.
  Routine routine;
  std::coroutine_handle<> resumeAt;
  Wait wait{Wait::Kind::Frame};
  int64_t waitingSince = 0;  ///< Frame.
};

Wait NextFrame() { return Wait(Wait::Kind::Frame); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
// The deadline is fixed when the wait is made, not when it is awaited: made at 10.0, `Seconds(2)`
// ends at 12.0 however late the `co_await` comes.
Wait Seconds(float seconds) { return Wait(Wait::Kind::GameTime, Time::Precise() + seconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealTime, Time::PreciseReal() + seconds); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }

void Wait::await_suspend(std::coroutine_handle<> waiting) { Scheduler::Get().Suspend(std::move(*this), waiting); }

void RoutineHandle::Stop() {
  if (routine_) routine_->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([routine = routine_] { return !routine; });
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  RunningRoutine& started = *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  started.resumeAt = started.routine.frame_;
  Resume(started);
  return RoutineHandle(started);
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& routine : routines_) {
    if (routine->IsRunning() && &routine->owner == &owner) routine->Stop();
  }
}

// `running_` must be set, so these waits only work inside a slice run by `Resume`.
void Scheduler::Suspend(Wait wait, std::coroutine_handle<> resumeAt) {
  running_->wait = std::move(wait);
  running_->resumeAt = resumeAt;
  running_->waitingSince = Time::Frame();
}

void Scheduler::Cancel(const Component& owner, const OperationId* operation) {
  for (Call& call : calls_) {
    if (call.owner.Get() == &owner && (!operation || call.operation == *operation)) call.owner = nullptr;
  }
}

void Scheduler::FireDueCalls() {
  const double now = Time::Precise();
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    if (!calls_[i].owner || calls_[i].due > now + kSlack) continue;
    // A copy, because the callback may schedule more calls and reallocate `calls_`. The entry is
    // updated before the callback runs, so that it can still cancel itself.
    const Call call = calls_[i];
    if (call.interval > 0) {
      // Counts from the due moment, not from now, so lateness does not add up: due at 2.0 with
      // interval 0.5 and fired at 2.1, it is next due at 2.5.
      calls_[i].due += call.interval;
    } else {
      calls_[i].owner = nullptr;
    }
    Guarded(*call.owner, call.run);
  }
}

template <class Predicate>
void Scheduler::ResumeWhere(Predicate isReady) {
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    RunningRoutine& routine = *routines_[i];
    try {
      // Testing a condition runs game code, which may stop the routine.
      if (routine.IsRunning() && isReady(routine) && routine.IsRunning()) Resume(routine);
    } catch (const std::exception& error) {
      routine.Stop();
      Log::Fault(routine.owner, error.what());
    }
  }
}

void Scheduler::ResumeDue() {
  ResumeWhere([this](const RunningRoutine& routine) { return IsDue(routine); });
}

void Scheduler::ResumeAfterPhysicsStep() {
  ResumeWhere([](const RunningRoutine& routine) { return routine.wait.kind_ == Wait::Kind::PhysicsStep; });
}

void Scheduler::ResumeAtEndOfFrame() {
  ResumeWhere([](const RunningRoutine& routine) { return routine.wait.kind_ == Wait::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
  std::erase_if(routines_, [](const auto& routine) { return !routine->IsRunning(); });
  std::erase_if(calls_, [](const Call& call) { return !call.owner; });
}

bool Scheduler::IsDue(const RunningRoutine& routine) const {
  const Wait& wait = routine.wait;
  // A condition may end its wait in the frame in which it began; the frame and time waits below
  // need a later one.
  if (wait.kind_ == Wait::Kind::Condition) return wait.condition_();
  if (routine.waitingSince == Time::Frame()) return false;
  switch (wait.kind_) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::GameTime: return !(Time::Precise() + kSlack < wait.until_);
    case Wait::Kind::RealTime: return !(Time::PreciseReal() + kSlack < wait.until_);
    default: return false;
  }
}

void Scheduler::Resume(RunningRoutine& routine) {
  // A routine may start another, whose waits must not land in this entry, so the outer one is put
  // back afterwards.
  RunningRoutine* const outer = std::exchange(running_, &routine);
  routine.resumeAt.resume();
  running_ = outer;
  if (!routine.routine.frame_.done()) return;
  routine.Stop();
  Guarded(routine.owner, [&] { routine.routine.await_resume(); });
}

}  // namespace tumble
