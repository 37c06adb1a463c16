/*
 * Polls a condition once a frame; callers must test it again afterwards, since a timeout ends the
 * wait in the same way.
 */
#include "collect_steal/start_up.h"

#include "platform/core/time.h"

namespace tumble::collect_steal {

Routine WaitWhile(std::function<bool()> pending, float seconds) {
  float waited = 0;
  while (pending() && waited < seconds) {
    co_await NextFrame();
    waited += Time::Delta();
  }
}

}  // namespace tumble::collect_steal
