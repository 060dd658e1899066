#include "platform/engine/async/delay.h"

#include <stdexcept>

#include "platform/engine/async/scheduler.h"

namespace engine {

Task<void> Delay(int milliseconds) {
    if (milliseconds < 0) {
        throw std::out_of_range("milliseconds");
    }
    Promise<void> done;
    // If the timer is cancelled or the scheduler goes first, the lambda's copy of the promise is
    // the last one; releasing it abandons the delay and frees whoever waits on it.
    Scheduler::Current().After(milliseconds / 1000.0, [done]() mutable { done.SetResult(); });
    return done.GetTask();
}

Task<void> NextFrame() {
    Promise<void> done;
    Scheduler::Current().OnNextFrame([done]() mutable { done.SetResult(); });
    return done.GetTask();
}

}  // namespace engine
