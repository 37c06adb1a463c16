/*
 * Reports use of a system outside a game, and runs the registered resets when a game ends.
 */
#include "platform/core/current.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace tumble {
namespace {

std::vector<std::function<void()>> resets;

}  // namespace

void ThrowNoGame(const std::type_info& system) {
  throw std::logic_error(ClassName(system) + " was used outside a running game");
}

void AtGameEnd(std::function<void()> reset) { resets.push_back(std::move(reset)); }

void ResetPerGameState() {
  while (!resets.empty()) {
    // A reset may register another: taking the list out first keeps this loop valid, and the outer
    // one runs the newcomers.
    for (const auto& reset : std::exchange(resets, {})) reset();
  }
}

}  // namespace tumble
