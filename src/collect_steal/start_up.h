#pragma once

#include <functional>

#include "platform/scene/routine.h"

namespace tumble::collect_steal {

/// How long a manager that starts waits for the scene's store, which may be made after it.
inline constexpr float kStoreWaitSeconds = 5;
/// How long a board waits for the figures it shows while they still read 0, for their manager reads them in its own
/// start.
inline constexpr float kFiguresWaitSeconds = 2;

/// Waits frame by frame, adding up the frames' game time, while `pending` holds and less than `seconds` have passed;
/// not at all when it is false at once.
Routine WaitWhile(std::function<bool()> pending, float seconds);

}  // namespace tumble::collect_steal
