/*
 * Passes a component's requests on to the world, for enabling and destruction, and to the
 * scheduler, for routines and delayed calls.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace tumble {

std::string Component::Describe() const { return fmt::format("{} ({})", object_->Path(), Referent::Describe()); }

// Before Object::Attach sets object_, as in a constructor, only the flag changes and nothing is
// reconciled.
void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) World::Get().Reconcile(*this);
}

void Component::Destroy() { World::Get().DestroyAtEndOfFrame(*this); }

void Component::DestroyNow() { World::Get().DestroyNow(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive() || dying_) {
    Log::Warning("{}: no routine starts on an inactive object", Describe());
    return {};
  }
  ranRoutines_ = true;
  return Scheduler::Get().Start(*this, std::move(routine));
}

// Clearing the flag spares the scheduler a search when nothing was started since the last stop.
void Component::StopRoutines() {
  if (std::exchange(ranRoutines_, false)) Scheduler::Get().StopAll(*this);
}

void Component::CancelCalls() { Scheduler::Get().Cancel(*this, nullptr); }

void Component::WatchTransform() { watchesTransform_ = object_->watched_ = true; }

// The delay becomes an absolute due time: 2 seconds asked for at 10.5 falls due at 12.5. CallAfter
// passes an interval of 0.
void Component::Schedule(float delay, float interval, OperationId operation, std::function<void()> call) {
  Scheduler::Get().Schedule({*this, operation, std::move(call), Time::Precise() + delay, interval});
}

void Component::Cancel(OperationId operation) { Scheduler::Get().Cancel(*this, &operation); }

void Component::ReportMissing(std::string_view setting) const {
  Log::Fault(*this, fmt::format("the setting `{}` is missing", setting));
}

}  // namespace tumble
