#pragma once

#include <functional>

#include "platform/core/ref.h"

namespace tumble::services {

/// Hands work from any thread to the main thread.
class UThread {
 public:
  /// Ties posting to the running game's main thread. The long-lived services call it on the main thread each time
  /// they are built, before their objects; only a game's first call changes anything.
  static void Init();
  /// The action runs later, never inside this call; only before `Init` does it run at once. An empty one is ignored.
  static void Post(std::function<void()> action);

  /// A callback for an outside service: it posts `action`, which runs unless `owner` has been destroyed by then.
  template <class Action>
  static auto Posting(const Referent& owner, Action action) {
    return [alive = WhileAlive(owner, std::move(action))](auto... arguments) { Post([=] { alive(arguments...); }); };
  }
};

}  // namespace tumble::services
