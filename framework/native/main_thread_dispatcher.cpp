#include "framework/native/main_thread_dispatcher.h"

#include <exception>
#include <utility>

#include "framework/native/report_failure.h"

namespace brenvik {

void DispatchQueue::Push(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

std::deque<std::function<void()>> DispatchQueue::TakeAll() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_actions, {});
}

void DispatchQueue::Clear() {
    std::deque<std::function<void()>> dropped = TakeAll();
    // Destroyed here, outside the lock: an action's captures may dispatch as they go.
    dropped.clear();
}

MainThreadDispatcher::MainThreadDispatcher(engine::Node& node) : Behaviour(node) {}

void MainThreadDispatcher::Dispatch(std::function<void()> action) {
    _queue->Push(std::move(action));
}

void MainThreadDispatcher::Dispatch(const Routine& routine) {
    Utils::NoAwait(routine);
}

void MainThreadDispatcher::Update(float /*dt*/) {
    Drain();
}

void MainThreadDispatcher::Drain() {
    // Taken a batch at a time: what the batch dispatches comes in the next batch, still this update.
    for (std::deque<std::function<void()>> batch = _queue->TakeAll(); !batch.empty();
         batch = _queue->TakeAll()) {
        for (std::function<void()>& action : batch) {
            try {
                action();
            } catch (...) {
                ReportFailure(std::current_exception());
            }
        }
    }
}

}  // namespace brenvik
