// Combining tasks: waiting for all of a set, or for the first of a set to finish.
#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/engine/async/task.h"

namespace engine {

/// Completes with every task's value, in the order given, once all have finished. If any failed,
/// it fails instead, once all have finished, with the exception of the earliest failed task in the
/// list (the others' exceptions stay in their own tasks). An empty list completes at once.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr firstFailure;
    for (const Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
    co_return results;
}

/// Completes once every task has finished; fails like the valued WhenAll above.
Task<void> WhenAll(std::vector<Task<void>> tasks);

/// Completes with the index of the first task to finish, successfully or not; if some have already
/// finished, the lowest such index. The others run on undisturbed. Throws
/// std::invalid_argument("tasks") for an empty list or one holding an invalid Task.
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("tasks");
    }
    for (const Task<T>& task : tasks) {
        if (!task.IsValid()) {
            throw std::invalid_argument("tasks");
        }
    }
    Promise<std::size_t> first;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        tasks[index].OnComplete([first, index]() mutable { first.TrySetResult(index); });
    }
    return first.GetTask();
}

namespace detail {

/// A Task<void> that finishes when `task` does, with its exception if it fails.
template <class T>
Task<void> IgnoreValue(Task<T> task) {
    co_await task;
}

inline Task<void> IgnoreValue(Task<void> task) {
    return task;
}

}  // namespace detail

/// WhenAll over tasks of any result types; read the values from the tasks themselves.
template <class... Ts>
requires(sizeof...(Ts) > 0) Task<void> WhenAll(Task<Ts>... tasks) {
    return WhenAll(std::vector<Task<void>>{detail::IgnoreValue(std::move(tasks))...});
}

/// WhenAny over tasks of any result types; yields the argument position of the first to finish.
template <class... Ts>
requires(sizeof...(Ts) > 0) Task<std::size_t> WhenAny(Task<Ts>... tasks) {
    if (!(tasks.IsValid() && ...)) {
        throw std::invalid_argument("tasks");
    }
    return WhenAny(std::vector<Task<void>>{detail::IgnoreValue(std::move(tasks))...});
}

}  // namespace engine
