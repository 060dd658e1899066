#include "framework/native/thread_impl_editor.h"

#include <cmath>
#include <utility>

#include "framework/core/utils.h"
#include "platform/engine/async/delay.h"

namespace brenvik {

namespace {
// A function rather than a capturing lambda: the coroutine frame keeps its parameters, not a lambda's.
engine::Task<void> RunAfter(int milliseconds, int32_t key, std::function<void(int32_t)> run) {
    co_await engine::Delay(milliseconds);
    run(key);
}
}  // namespace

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
    Utils::NoAwait([&] { return RunAfter(milliseconds, key, _runDelayedAction); });
}

}  // namespace brenvik
