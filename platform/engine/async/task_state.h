// The shared state behind a Task and its Promise: the outcome once there is one, and the coroutines
// and callbacks waiting for it. Internal to the task library; use Task and Promise.
#pragma once

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/async/continuation.h"

namespace engine::detail {

/// Outcome bookkeeping shared by every result type. Lives on one thread.
class TaskStateBase {
  public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    /// True once a value or an exception is stored.
    bool IsDone() const noexcept { return _done; }
    /// True once an exception is stored.
    bool IsFaulted() const noexcept { return _failure != nullptr; }
    /// True when the only thing that could complete this state (its Promise or coroutine) is gone.
    bool IsAbandoned() const noexcept { return _abandoned; }
    /// The stored exception, or null.
    std::exception_ptr Exception() const noexcept { return _failure; }

    /// Runs the continuation at once if the state is done, drops it (destroying a waiting coroutine)
    /// if the state is abandoned, and otherwise keeps it until completion. The caller must hold
    /// the state alive for the duration of the call.
    void AddContinuation(Continuation continuation);

    /// Records that nothing can complete this state any more. Waiting continuations are dropped
    /// without running. Does nothing once the state is done.
    void Abandon() noexcept;

    /// Stores the exception and hands back the waiting continuations for the caller to run (after
    /// it has finished tidying up). The state must not be done yet.
    std::vector<Continuation> MarkFaulted(std::exception_ptr failure) noexcept;

    /// Runs continuations in the order they were added.
    static void RunAll(std::vector<Continuation>& continuations) noexcept;

  protected:
    /// Throws std::logic_error if not done, and rethrows the stored exception if faulted.
    void ThrowUnlessSucceeded() const;
    /// Marks the state done and hands back the waiting continuations.
    std::vector<Continuation> MarkDone() noexcept;

  private:
    bool _done = false;
    bool _abandoned = false;
    std::exception_ptr _failure;
    std::vector<Continuation> _waiting;
};

/// State holding a value of type T once it has succeeded.
template <class T>
class TaskState final : public TaskStateBase {
  public:
    /// Stores the value and hands back the waiting continuations. The state must not be done yet.
    template <class U>
    std::vector<Continuation> MarkSucceeded(U&& value) {
        _value.emplace(std::forward<U>(value));
        return MarkDone();
    }
    /// The value; throws std::logic_error if not done and rethrows the exception if faulted.
    const T& Value() const {
        ThrowUnlessSucceeded();
        return *_value;
    }

  private:
    std::optional<T> _value;
};

/// State of an operation without a value.
template <>
class TaskState<void> final : public TaskStateBase {
  public:
    /// Marks success and hands back the waiting continuations. The state must not be done yet.
    std::vector<Continuation> MarkSucceeded() noexcept { return MarkDone(); }
    /// Throws std::logic_error if not done and rethrows the exception if faulted.
    void Value() const { ThrowUnlessSucceeded(); }
};

}  // namespace engine::detail
