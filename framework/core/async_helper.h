// Merges concurrent requests for the same piece of work into one pending operation: the first
// request starts the work, later ones before it finishes get the same operation.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "framework/core/task_extensions.h"
#include "platform/engine/async/task.h"

namespace brenvik {

/// One pending operation yielding a T at a time. Main thread only.
template <class T>
class AsyncHelper {
  public:
    /// If nothing is pending: starts a pending operation, remembers `finalizer` and runs `processor`,
    /// which starts the real work and later calls Resolve. If an operation is already pending, its
    /// task is returned and neither argument is used. A processor that throws fails the operation
    /// with that exception and leaves nothing pending. If it had already resolved the operation, the
    /// answer stands and the exception is written to the log as two error entries; an operation
    /// started meanwhile (by an awaiter of the answer) is not touched.
    engine::Task<T> Process(const std::function<void()>& processor, std::function<void(const T&)> finalizer) {
        if (_source) {
            return _source->GetTask();
        }
        _source.emplace();
        _finalizer = std::move(finalizer);
        _isProcessing = true;
        engine::Task<T> task = _source->GetTask();
        try {
            if (processor) {
                processor();
            }
        } catch (...) {
            if (_source && _source->GetTask() == task) {
                Finish([&](engine::Promise<T>& source) { source.SetException(std::current_exception()); });
            } else {
                task_extensions_detail::LogForgottenFailure(std::current_exception());
            }
        }
        return task;
    }

    /// Runs the remembered finalizer with `result`, then completes the pending operation with it.
    /// Nothing is pending any more by the time the operation's awaiters run, so they may start a
    /// new one. Does nothing when no operation is pending (a late or repeated answer). A finalizer
    /// that throws fails the operation with that exception instead.
    void Resolve(T result) {
        if (!_source) {
            return;
        }
        std::function<void(const T&)> finalizer = std::move(_finalizer);
        Finish([&](engine::Promise<T>& source) {
            try {
                if (finalizer) {
                    finalizer(result);
                }
            } catch (...) {
                source.SetException(std::current_exception());
                return;
            }
            source.SetResult(std::move(result));
        });
    }

    /// True while an operation is pending.
    bool IsProcessing() const { return _isProcessing; }

  private:
    template <class Complete>
    void Finish(Complete&& complete) {
        engine::Promise<T> source = std::move(*_source);
        _source.reset();
        _finalizer = nullptr;
        _isProcessing = false;
        complete(source);
    }

    std::optional<engine::Promise<T>> _source;
    std::function<void(const T&)> _finalizer;
    bool _isProcessing = false;
};

}  // namespace brenvik
