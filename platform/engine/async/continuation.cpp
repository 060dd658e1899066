/*
 * Keeps one owner for a waiter: a move empties its source, Run() empties the object before waking
 * the waiter, and whatever is still held at destruction or overwrite is released without running.
 */
#include "platform/engine/async/continuation.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"

namespace engine::detail {

Continuation::Continuation(std::coroutine_handle<> coroutine) noexcept : _coroutine(coroutine) {}

Continuation::Continuation(std::function<void()> callback) noexcept : _callback(std::move(callback)) {}

Continuation::Continuation(Continuation&& other) noexcept
    : _coroutine(std::exchange(other._coroutine, {})), _callback(std::move(other._callback)) {
    // A moved-from std::function has an unspecified value, so only this reset guarantees that
    // running `other` does nothing.
    other._callback = nullptr;
}

Continuation& Continuation::operator=(Continuation&& other) noexcept {
    if (this != &other) {
        if (_coroutine) {
            _coroutine.destroy();
        }
        _coroutine = std::exchange(other._coroutine, {});
        _callback = std::move(other._callback);
        other._callback = nullptr;
    }
    return *this;
}

Continuation::~Continuation() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

void Continuation::Run() noexcept {
    // Cleared before resuming because the coroutine may finish and free its own frame inside
    // resume(); a handle left here would be destroyed again by the destructor.
    if (std::coroutine_handle<> coroutine = std::exchange(_coroutine, {})) {
        coroutine.resume();
        return;
    }
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    // Reached with nothing to call after an earlier Run() or a move.
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& e) {
        // Into the game's own log (file and test captures), where a maintainer will look.
        PlatformLog::Exception(std::string("A task completion callback threw: ") + EscapeForLog(e.what()));
    } catch (...) {
        PlatformLog::Exception("A task completion callback threw an unknown exception");
    }
}

}  // namespace engine::detail
