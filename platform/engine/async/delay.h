// Waiting for time or for the next frame from a coroutine, on the scheduler installed with
// ScopedScheduler. Both throw std::logic_error (from the call, not the task) if there is none.
#pragma once

#include "platform/engine/async/task.h"

namespace engine {

/// Completes on the first FireDueTimers() pass at which `milliseconds` have passed on the current
/// scheduler's clock. Delay(0) completes on the next pass, never inside the call. Throws
/// std::out_of_range("milliseconds") if negative.
Task<void> Delay(int milliseconds);

/// Completes at the current scheduler's next BeginFrame().
Task<void> NextFrame();

}  // namespace engine
