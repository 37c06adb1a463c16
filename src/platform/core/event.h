#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace tumble {

/// Calls its handlers in the order in which they subscribed. Handlers may subscribe, unsubscribe or destroy the event's
/// owner while it is raised; a destroyed subscriber is never called, and one that throws does not stop the others.
template <class... Args>
class Event {
 public:
  /// The handler lasts as long as `subscriber`.
  void Subscribe(const Referent& subscriber, std::function<void(Args...)> handler) {
    std::erase_if(handlers_, [](const auto& entry) { return !entry->subscriber; });
    handlers_.push_back(std::make_shared<Handler>(Handler{subscriber, std::move(handler)}));
  }
  template <class T, class Base, class Result, class... Parameters>
  void Subscribe(T& subscriber, Result (Base::*operation)(Parameters...)) {
    Subscribe(subscriber, [&subscriber, operation](Args... args) { (subscriber.*operation)(args...); });
  }

  /// Removes every handler of `subscriber`.
  void Unsubscribe(const Referent& subscriber) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry->subscriber.lifeline() == subscriber.lifeline(); });
  }
  void Clear() { handlers_.clear(); }

  void Raise(Args... args) const {
    for (const auto& entry : std::vector(handlers_)) {
      if (entry->subscriber) Guarded(*entry->subscriber, [&] { entry->call(args...); });
    }
  }

 private:
  struct Handler {
    Ref<const Referent> subscriber;
    std::function<void(Args...)> call;
  };

  std::vector<std::shared_ptr<Handler>> handlers_;
};

}  // namespace tumble
