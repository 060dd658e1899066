/*
 * Races a task against a delay, so that a slow operation holds its caller up only for a limited
 * time.
 */
#include "framework/analytics/time_limit.h"

#include "platform/engine/async/delay.h"
#include "platform/engine/async/when.h"

namespace brenvik {

engine::Task<void> WaitAtMost(engine::Task<void> operation, int milliseconds) {
    if (!operation.IsDone()) {
        co_await engine::WhenAny(operation, engine::Delay(milliseconds));
    }
}

}  // namespace brenvik
