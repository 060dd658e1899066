// Runs work handed over from other threads on the library thread: a persistent object whose frame
// update drains a locked queue. Actions run in the order they were dispatched, each on its own, so
// one that throws is written to the log and the drain goes on with the next; actions dispatched
// while the queue drains run in the same update. The lock is never held while an action runs, so a
// host thread that dispatches cannot deadlock with an action that calls into the host.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/async/task.h"
#include "platform/engine/scene/behaviour.h"

namespace brenvik {

/// An engine routine: a coroutine the dispatcher starts.
using Routine = std::function<engine::Task<void>()>;

class IDispatcher {
  public:
    virtual ~IDispatcher() = default;
    /// From any thread: runs `action` during the next frame update on the library thread.
    virtual void Dispatch(std::function<void()> action) = 0;
    /// Library thread only: starts `routine` at once; its failure is written to the log.
    virtual void Dispatch(const Routine& routine) = 0;
};

/// The locked queue a dispatcher drains. Shared, so that a host thread still holding it after the
/// dispatcher is gone only adds to a queue nobody drains.
class DispatchQueue {
  public:
    void Push(std::function<void()> action);
    /// Moves every queued action, oldest first, into `into`, which must be empty. The queue keeps
    /// the room `into` had, so a drain that goes back and forth allocates nothing once both grew.
    void TakeAll(std::vector<std::function<void()>>& into);
    /// Drops every queued action.
    void Clear();

  private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _actions;
};

class MainThreadDispatcher final : public engine::Behaviour, public IDispatcher {
  public:
    explicit MainThreadDispatcher(engine::Node& node);

    void Dispatch(std::function<void()> action) override;
    void Dispatch(const Routine& routine) override;
    void Update(float dt) override;

    /// Runs every queued action now, as a frame update does.
    void Drain();
    const std::shared_ptr<DispatchQueue>& Queue() const { return _queue; }

  private:
    std::shared_ptr<DispatchQueue> _queue = std::make_shared<DispatchQueue>();
    // The batch buffer between drains, kept for its room.
    std::vector<std::function<void()>> _batch;
};

}  // namespace brenvik
