#pragma once

#include <functional>
#include <vector>

#include "platform/sdk/local/script.h"
#include "platform/sdk/task.h"

namespace tumble::sdk {

/// Delivers the stand-ins' answers: a frame later at the earliest, or late, failed or never, as the script says.
class Answers : public Referent {
 public:
  static constexpr const char* kScriptedFailure = "scripted failure";

  explicit Answers(Script& source) : script(source) {}

  Script& script;

  /// Records the call and arranges its answer. The error is empty unless the script fails or cancels it.
  void Answer(const std::string& call, std::vector<std::string> arguments,
              std::function<void(std::string error)> answer);

  /// The same as a task. `succeed` runs when the answer is due; `error` fails it whatever the script says.
  template <class Result = std::monostate>
  Task<Result> AnswerTask(const std::string& call, std::function<Result()> succeed = {}, std::string error = {}) {
    Task<Result> task;
    const bool cancelled = Behaviour(call) == "cancel";
    Answer(call, {}, [=](std::string scripted) {
      if (cancelled) return task.Finish(TaskStatus::Cancelled);
      if (!scripted.empty() || !error.empty())
        return task.Finish(TaskStatus::Failed, {}, error.empty() ? scripted : error);
      task.Finish(TaskStatus::Done, succeed ? succeed() : Result());
    });
    return task;
  }

  /// In real seconds.
  void After(double seconds, std::function<void()> work);
  void Deliver();

 private:
  struct Pending {
    double due;
    std::function<void()> work;
  };

  std::string Behaviour(const std::string& call) const;

  std::vector<Pending> pending_;
};

}  // namespace tumble::sdk
