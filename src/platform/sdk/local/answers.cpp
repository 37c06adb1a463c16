/*
 * Looks up a call's behaviour in the script and queues the answer with a due time, for `Deliver`
 * to run.
 */
#include "platform/sdk/local/answers.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"

namespace tumble::sdk {

void Answers::Answer(const std::string& call, std::vector<std::string> arguments,
                     std::function<void(std::string error)> answer) {
  script.Record(call, std::move(arguments));
  const std::string behaviour = Behaviour(call);
  if (behaviour == "silent") return;
  const bool fails = behaviour == "fail" || behaviour == "cancel";
  // A number is a delay: "2.5" answers without error after 2.5 seconds. Words such as "fail" do
  // not parse, so they answer at the next `Deliver`.
  After(ParseFloat(behaviour).value_or(0), [=] { answer(fails ? kScriptedFailure : ""); });
}

void Answers::After(double seconds, std::function<void()> work) {
  pending_.push_back({Time::PreciseReal() + seconds, std::move(work)});
}

void Answers::Deliver() {
  const double now = Time::PreciseReal();
  // The list is emptied first, so work that queues more adds to the new list and waits for a later
  // `Deliver`.
  for (Pending& each : std::exchange(pending_, {})) {
    if (each.due <= now) {
      Guarded(*this, each.work);
    } else {
      pending_.push_back(std::move(each));
    }
  }
}

std::string Answers::Behaviour(const std::string& call) const {
  return script.Find(call).value_or(script.Find("*").value_or(""));
}

}  // namespace tumble::sdk
