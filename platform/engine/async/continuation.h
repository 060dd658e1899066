// One thing waiting for a task to finish: either a suspended coroutine to resume or a callback to
// call. Internal to the task library.
#pragma once

#include <coroutine>
#include <functional>

namespace engine::detail {

/// Owns a waiting coroutine (or a callback) until it is run. A coroutine that is never run is
/// destroyed with its Continuation: nothing can wake it any more, and keeping it would leak its
/// frame and everything it holds.
class Continuation {
  public:
    /// Takes ownership of a suspended coroutine.
    explicit Continuation(std::coroutine_handle<> coroutine) noexcept;
    /// Wraps a callback; it must not be empty.
    explicit Continuation(std::function<void()> callback) noexcept;
    Continuation(Continuation&& other) noexcept;
    Continuation& operator=(Continuation&& other) noexcept;
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    /// Destroys a coroutine that was never resumed.
    ~Continuation();

    /// Resumes the coroutine or calls the callback, once. A callback that throws is written to the
    /// log: it runs while a task completes, where nobody could catch it, and the other waiters of
    /// that task must still run.
    void Run() noexcept;

  private:
    std::coroutine_handle<> _coroutine;
    std::function<void()> _callback;
};

}  // namespace engine::detail
