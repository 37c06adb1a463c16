#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/scene/routine.h"

namespace tumble::sdk {

enum class TaskStatus { Pending, Done, Failed, Cancelled };

/// A request that a service answers later. Copies share the answer; `co_await` one to wait for it.
template <class Result = std::monostate>
class Task {
 public:
  TaskStatus status() const { return state_->status; }
  bool Succeeded() const { return status() == TaskStatus::Done; }
  const Result& result() const { return state_->result; }
  const std::string& error() const { return state_->error; }

  /// For the service.
  void Finish(TaskStatus status, Result result = {}, std::string error = {}) const {
    *state_ = {status, std::move(result), std::move(error)};
  }

  Wait operator co_await() const {
    return Until([state = state_] { return state->status != TaskStatus::Pending; });
  }

 private:
  struct State {
    TaskStatus status = TaskStatus::Pending;
    Result result{};
    std::string error;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tumble::sdk
