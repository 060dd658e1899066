// Tasks: the game's asynchronous operations, written as C++20 coroutines.
//
// A coroutine returning Task<T> starts at once and runs until its first suspension before the call
// returns. The Task is a copyable handle to the operation's shared state, so one operation can be
// handed to many callers and awaited by all of them (a service gives every caller the same
// Initialize() task). When the operation finishes it stores its value or exception and resumes its
// awaiters right there, in the order they began to wait. Awaiting a finished task does not suspend.
//
// A Promise<T> is an operation finished by hand: bridge answers, purchase callbacks, timers.
//
// Everything here lives on the main thread; nothing is locked.
//
// Lifetime: a coroutine frame is freed as soon as the coroutine finishes. An operation whose
// completer goes away unfinished (the last copy of its Promise is destroyed, or a timer behind it
// is cancelled) can never finish: it becomes abandoned, its OnComplete callbacks are released
// without running and the coroutines waiting for it are destroyed, their locals unwound, rather
// than kept forever. An exception nobody looks at is simply kept in the task; it never ends the
// program.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/async/task_state.h"

namespace engine {

template <class T = void>
class Task;
template <class T = void>
class Promise;

namespace detail {

template <class T>
class TaskPromise;
template <class T>
class PromiseBase;

/// The part of Task<T> that does not depend on whether there is a value.
template <class T>
class TaskHandle {
  public:
    /// False for a default-constructed Task, which stands for no operation at all.
    bool IsValid() const noexcept { return _state != nullptr; }
    /// True once the operation has a value or an exception.
    bool IsDone() const noexcept { return _state && _state->IsDone(); }
    /// True once the operation has failed.
    bool IsFaulted() const noexcept { return _state && _state->IsFaulted(); }
    /// True when the operation can never finish because its Promise or coroutine went away first.
    bool IsAbandoned() const noexcept { return _state && _state->IsAbandoned(); }
    /// The exception the operation failed with, or null.
    std::exception_ptr Exception() const noexcept { return _state ? _state->Exception() : nullptr; }

    /// Calls `callback` when the operation finishes, after the awaiters and callbacks registered
    /// before it; at once if it has already finished; never if it is abandoned. A callback that
    /// throws is written to the log. Throws std::invalid_argument("callback") for an empty callback
    /// and std::logic_error for an invalid Task.
    void OnComplete(std::function<void()> callback) const {
        if (!callback) {
            throw std::invalid_argument("callback");
        }
        std::shared_ptr<TaskState<T>> state = RequireState();
        state->AddContinuation(Continuation(std::move(callback)));
    }

    /// True when both handles refer to the same operation.
    friend bool operator==(const TaskHandle& left, const TaskHandle& right) noexcept {
        return left._state == right._state;
    }

  protected:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState<T>> state) noexcept : _state(std::move(state)) {}

    const std::shared_ptr<TaskState<T>>& RequireState() const {
        if (!_state) {
            throw std::logic_error("Task has no operation");
        }
        return _state;
    }

    static std::shared_ptr<TaskState<T>> MakeFaulted(std::exception_ptr exception) {
        if (!exception) {
            throw std::invalid_argument("exception");
        }
        auto state = std::make_shared<TaskState<T>>();
        state->MarkFaulted(std::move(exception));
        return state;
    }

  private:
    std::shared_ptr<TaskState<T>> _state;
};

/// What `co_await task` does: continue at once if the task is done, otherwise wait in line.
template <class T>
class TaskAwaiter {
  public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) noexcept : _state(std::move(state)) {}

    bool await_ready() const noexcept { return _state->IsDone(); }

    void await_suspend(std::coroutine_handle<> coroutine) {
        // If the task is abandoned, handing over the coroutine destroys it, and this awaiter (which
        // lives in the coroutine's frame) with it; keep the state alive ourselves meanwhile.
        std::shared_ptr<TaskState<T>> state = _state;
        state->AddContinuation(Continuation(coroutine));
    }

    /// The value (a copy, since other awaiters may want it too), or the task's exception.
    T await_resume() const { return _state->Value(); }

  private:
    std::shared_ptr<TaskState<T>> _state;
};

/// Resumes nobody at the end of a coroutine; instead it frees the frame and then wakes the
/// operation's awaiters, so a long chain of finishing coroutines does not keep every frame alive.
template <class Promise>
class FinalAwaiter {
  public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
        std::vector<Continuation> waiting = coroutine.promise().Publish();
        coroutine.destroy();
        TaskStateBase::RunAll(waiting);
    }
    void await_resume() const noexcept {}
};

/// The coroutine promise shared by Task<T> and Task<void>.
template <class T>
class TaskPromiseBase {
  public:
    TaskPromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    /// A frame destroyed before it finished (its awaited operation was abandoned) can never finish.
    ~TaskPromiseBase() {
        if (_state) {
            _state->Abandon();
        }
    }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _failure = std::current_exception(); }

  protected:
    std::shared_ptr<TaskState<T>> _state;
    std::exception_ptr _failure;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
  public:
    Task<T> get_return_object() { return Task<T>(this->_state); }
    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    template <class U = T>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }

    /// Moves the outcome into the shared state and hands back the waiters to resume.
    std::vector<Continuation> Publish() noexcept {
        std::shared_ptr<TaskState<T>> state = std::move(this->_state);
        if (this->_failure) {
            return state->MarkFaulted(this->_failure);
        }
        return state->MarkSucceeded(std::move(*_value));
    }

  private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
  public:
    Task<void> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}

    /// Moves the outcome into the shared state and hands back the waiters to resume.
    std::vector<Continuation> Publish() noexcept {
        std::shared_ptr<TaskState<void>> state = std::move(_state);
        if (_failure) {
            return state->MarkFaulted(_failure);
        }
        return state->MarkSucceeded();
    }
};

}  // namespace detail

/// An asynchronous operation that yields a T. See the top of this file.
template <class T>
class Task final : public detail::TaskHandle<T> {
  public:
    using promise_type = detail::TaskPromise<T>;

    /// An invalid handle that stands for no operation (useful before a member is assigned).
    Task() = default;

    /// The value. Rethrows the operation's exception; throws std::logic_error if not done.
    const T& Result() const { return this->RequireState()->Value(); }

    /// A task that has already succeeded with `value`.
    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->MarkSucceeded(std::move(value));
        return Task(std::move(state));
    }
    /// A task that has already failed. Throws std::invalid_argument("exception") for null.
    static Task FromException(std::exception_ptr exception) {
        return Task(detail::TaskHandle<T>::MakeFaulted(std::move(exception)));
    }

    /// `co_await task` yields a copy of the value or rethrows the exception.
    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(this->RequireState()); }

  private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept
        : detail::TaskHandle<T>(std::move(state)) {}
    friend class detail::TaskPromise<T>;
    friend class detail::PromiseBase<T>;
};

/// An asynchronous operation without a value. See the top of this file.
template <>
class Task<void> final : public detail::TaskHandle<void> {
  public:
    using promise_type = detail::TaskPromise<void>;

    /// An invalid handle that stands for no operation (useful before a member is assigned).
    Task() = default;

    /// Returns if the operation succeeded. Rethrows its exception; throws std::logic_error if not done.
    void Result() const { RequireState()->Value(); }

    /// A task that has already succeeded.
    static Task Completed() {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->MarkSucceeded();
        return Task(std::move(state));
    }
    /// A task that has already failed. Throws std::invalid_argument("exception") for null.
    static Task FromException(std::exception_ptr exception) {
        return Task(detail::TaskHandle<void>::MakeFaulted(std::move(exception)));
    }

    /// `co_await task` returns when it succeeded or rethrows its exception.
    detail::TaskAwaiter<void> operator co_await() const { return detail::TaskAwaiter<void>(RequireState()); }

  private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) noexcept
        : detail::TaskHandle<void>(std::move(state)) {}
    friend class detail::TaskPromise<void>;
    friend class detail::PromiseBase<void>;
};

inline Task<void> detail::TaskPromise<void>::get_return_object() {
    return Task<void>(_state);
}

namespace detail {

/// The part of Promise<T> that does not depend on whether there is a value.
template <class T>
class PromiseBase {
  public:
    /// The task this promise completes. Every call hands out the same operation.
    Task<T> GetTask() const { return Task<T>(_core->state); }
    /// True once completed.
    bool IsDone() const noexcept { return _core->state->IsDone(); }

    /// Fails the task and resumes its awaiters at once. Throws std::logic_error if it was already
    /// completed and std::invalid_argument("exception") for null.
    void SetException(std::exception_ptr exception) {
        if (!TrySetException(std::move(exception))) {
            throw std::logic_error("Promise is already complete");
        }
    }
    /// Like SetException, but returns false instead of throwing when already completed.
    bool TrySetException(std::exception_ptr exception) {
        if (!exception) {
            throw std::invalid_argument("exception");
        }
        // A waiter may drop the last copy of this promise; the local keeps the state alive.
        std::shared_ptr<TaskState<T>> state = _core->state;
        if (state->IsDone()) {
            return false;
        }
        std::vector<Continuation> waiting = state->MarkFaulted(std::move(exception));
        TaskStateBase::RunAll(waiting);
        return true;
    }

  protected:
    PromiseBase() : _core(std::make_shared<Core>()) {}

    /// Shared by the copies of one promise. When the last copy goes without completing, nothing
    /// can complete the task any more, so it is abandoned.
    struct Core {
        std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
        Core() = default;
        Core(const Core&) = delete;
        Core& operator=(const Core&) = delete;
        ~Core() { state->Abandon(); }
    };

    std::shared_ptr<Core> _core;
};

}  // namespace detail

/// Completes a Task<T> by hand. Copies share the same operation.
template <class T>
class Promise final : public detail::PromiseBase<T> {
  public:
    Promise() = default;

    /// Succeeds the task with `value` and resumes its awaiters at once. Throws std::logic_error
    /// if it was already completed.
    void SetResult(T value) {
        if (!TrySetResult(std::move(value))) {
            throw std::logic_error("Promise is already complete");
        }
    }
    /// Like SetResult, but returns false instead of throwing when already completed.
    bool TrySetResult(T value) {
        std::shared_ptr<detail::TaskState<T>> state = this->_core->state;
        if (state->IsDone()) {
            return false;
        }
        std::vector<detail::Continuation> waiting = state->MarkSucceeded(std::move(value));
        detail::TaskStateBase::RunAll(waiting);
        return true;
    }
};

/// Completes a Task<void> by hand. Copies share the same operation.
template <>
class Promise<void> final : public detail::PromiseBase<void> {
  public:
    Promise() = default;

    /// Succeeds the task and resumes its awaiters at once. Throws std::logic_error if it was
    /// already completed.
    void SetResult() {
        if (!TrySetResult()) {
            throw std::logic_error("Promise is already complete");
        }
    }
    /// Like SetResult, but returns false instead of throwing when already completed.
    bool TrySetResult() {
        std::shared_ptr<detail::TaskState<void>> state = _core->state;
        if (state->IsDone()) {
            return false;
        }
        std::vector<detail::Continuation> waiting = state->MarkSucceeded();
        detail::TaskStateBase::RunAll(waiting);
        return true;
    }
};

}  // namespace engine
