// Continuations and fire-and-forget for engine tasks.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/async/task.h"

namespace brenvik {

/// After `task` succeeds, runs `action`; the returned task then succeeds. If `task` fails, the
/// returned task fails the same way and `action` does not run.
template <std::invocable Action>
engine::Task<void> Then(engine::Task<void> task, Action action) {
    co_await task;
    std::invoke(action);
}

/// After `task` succeeds with a value, runs `action` with it. When `action` returns a value the
/// returned task yields it; when it returns nothing, the returned task has no value. If `task`
/// fails, the returned task fails the same way and `action` does not run.
template <class T, std::invocable<const T&> Action>
engine::Task<std::invoke_result_t<Action&, const T&>> Then(engine::Task<T> task, Action action) {
    const T value = co_await task;
    co_return std::invoke(action, value);
}

namespace task_extensions_detail {
/// Writes the failure's message and then its stack trace as two error entries.
void LogForgottenFailure(const std::exception_ptr& failure);
}  // namespace task_extensions_detail

/// Lets `task` run on. If it fails, its message and then its stack trace are written to the
/// platform log as two error entries. Works for tasks with and without a value.
template <class T>
void Forget(const engine::Task<T>& task) {
    task.OnComplete([task] {
        if (task.IsFaulted()) {
            task_extensions_detail::LogForgottenFailure(task.Exception());
        }
    });
}

}  // namespace brenvik
