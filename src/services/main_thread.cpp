/*
 * Keeps an atomic pointer to the running world, so that work posted from any thread goes to that
 * world, or runs on the spot while the pointer is null.
 */
#include "services/main_thread.h"

#include <atomic>

#include "platform/scene/world.h"

namespace tumble::services {
namespace {

std::atomic<World*> ctx;

}  // namespace

void UThread::Init() {
  if (!ctx.exchange(&World::Get())) AtGameEnd([] { ctx = nullptr; });
}

void UThread::Post(std::function<void()> action) {
  if (!action) return;
  World* const world = ctx;
  if (world) {
    world->Post(std::move(action));
  } else {
    action();
  }
}

}  // namespace tumble::services
