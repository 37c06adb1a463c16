#pragma once

#include <memory>
#include <vector>

#include "platform/core/current.h"
#include "platform/scene/component.h"

namespace tumble {

/// Resumes routines and fires delayed calls, each in the order in which they were started.
class Scheduler : public Current<Scheduler> {
 public:
  /// Within this much, a moment counts as reached: sums of frame times are not exact.
  static constexpr double kSlack = 1e-6;

  Scheduler();
  ~Scheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);
  /// The routine that is running has reached a wait.
  void Suspend(Wait wait, std::coroutine_handle<> resumeAt);

  struct Call {
    Ref<Component> owner;
    OperationId operation;
    std::function<void()> run;
    double due;
    float interval;  ///< 0 for once.
  };
  void Schedule(Call call) { calls_.push_back(std::move(call)); }
  /// Without an operation, all of the owner's.
  void Cancel(const Component& owner, const OperationId* operation);

  // For the frame loop.
  void FireDueCalls();
  void ResumeDue();
  void ResumeAfterPhysicsStep();
  void ResumeAtEndOfFrame();
  /// Frees what has ended. No routine may be running.
  void Sweep();

 private:
  bool IsDue(const RunningRoutine& routine) const;
  void Resume(RunningRoutine& routine);
  template <class Predicate>
  void ResumeWhere(Predicate isReady);

  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  RunningRoutine* running_ = nullptr;
  std::vector<Call> calls_;
};

}  // namespace tumble
