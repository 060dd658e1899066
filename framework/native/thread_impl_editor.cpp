#include "framework/native/thread_impl_editor.h"

#include <cmath>
#include <utility>

#include "framework/core/utils.h"
#include "platform/engine/async/delay.h"

namespace brenvik {

ThreadImplEditor::ThreadImplEditor(std::function<void()> runInstantAction,
                                   std::function<void(int32_t)> runDelayedAction)
    : _runInstantAction(std::move(runInstantAction)), _runDelayedAction(std::move(runDelayedAction)) {}

bool ThreadImplEditor::RunOnMainThread() {
    _runInstantAction();
    return true;
}

void ThreadImplEditor::RunOnMainThreadDelayed(int32_t key, float delay) {
    // A delay that is negative or not a number runs at the next timer pass rather than failing.
    const int milliseconds =
        std::isfinite(delay) && delay > 0.0F && delay < 2.0e6F ? static_cast<int>(delay * 1000.0F) : 0;
    Utils::NoAwait([milliseconds, key, run = _runDelayedAction]() -> engine::Task<void> {
        co_await engine::Delay(milliseconds);
        run(key);
    });
}

}  // namespace brenvik
