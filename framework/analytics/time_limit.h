// The one-second limits of the back-ends' start: wait for an operation, but not for longer than a
// given time, and let it run on when the time wins.
#pragma once

#include "platform/engine/async/task.h"

namespace brenvik {

/// Completes when `operation` has finished (whether it succeeded or not) or `milliseconds` of the
/// current scheduler's time have passed, whichever comes first. An operation already finished
/// completes it at once, without a timer. Never fails.
engine::Task<void> WaitAtMost(engine::Task<void> operation, int milliseconds);

}  // namespace brenvik
