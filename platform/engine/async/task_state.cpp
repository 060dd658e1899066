#include "platform/engine/async/task_state.h"

#include <stdexcept>

namespace engine::detail {

void TaskStateBase::AddContinuation(Continuation continuation) {
    if (_done) {
        continuation.Run();
        return;
    }
    if (_abandoned) {
        // Nothing will ever run it; letting it go frees a waiting coroutine instead of leaking it.
        return;
    }
    _waiting.push_back(std::move(continuation));
}

void TaskStateBase::Abandon() noexcept {
    if (_done || _abandoned) {
        return;
    }
    _abandoned = true;
    // Dropping the waiters may destroy coroutines whose own states are then abandoned in turn;
    // move them out first so that none of that touches our list while it is being cleared.
    std::vector<Continuation> dropped = std::move(_waiting);
    _waiting.clear();
}

std::vector<Continuation> TaskStateBase::MarkFaulted(std::exception_ptr failure) noexcept {
    _failure = std::move(failure);
    return MarkDone();
}

void TaskStateBase::RunAll(std::vector<Continuation>& continuations) noexcept {
    for (Continuation& continuation : continuations) {
        continuation.Run();
    }
}

void TaskStateBase::ThrowUnlessSucceeded() const {
    if (!_done) {
        throw std::logic_error("Task is not complete");
    }
    if (_failure) {
        std::rethrow_exception(_failure);
    }
}

std::vector<Continuation> TaskStateBase::MarkDone() noexcept {
    _done = true;
    std::vector<Continuation> waiting = std::move(_waiting);
    _waiting.clear();
    return waiting;
}

}  // namespace engine::detail
