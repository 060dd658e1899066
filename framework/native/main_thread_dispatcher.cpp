#include "framework/native/main_thread_dispatcher.h"

#include <exception>
#include <utility>

#include "framework/native/report_failure.h"

namespace brenvik {

void DispatchQueue::Push(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

void DispatchQueue::TakeAll(std::vector<std::function<void()>>& into) {
    const std::lock_guard lock(_mutex);
    into.swap(_actions);
}

void DispatchQueue::Clear() {
    std::vector<std::function<void()>> dropped;
    TakeAll(dropped);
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
    // Taken out of the member for the drain, so an action that drains again gets a batch of its own.
    std::vector<std::function<void()>> batch = std::move(_batch);
    batch.clear();
    for (_queue->TakeAll(batch); !batch.empty(); _queue->TakeAll(batch)) {
        for (std::function<void()>& action : batch) {
            try {
                action();
            } catch (...) {
                ReportFailure(std::current_exception());
            }
        }
        // Destroyed here, outside the lock: an action's captures may dispatch as they go.
        batch.clear();
    }
    _batch = std::move(batch);
}

}  // namespace brenvik
