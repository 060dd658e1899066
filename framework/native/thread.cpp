/*
 * Passes work between the library thread, which is whichever thread called Initialize, and the
 * host's main thread. Work for the main thread is stored here, in a queue or in a table by key,
 * and the thread implementation is merely asked for a turn; that turn calls back in, takes the
 * action out and runs it. Work for the library thread runs at once if the caller is already there
 * and otherwise goes to the dispatcher's queue. Locks cover the instant queue and the delayed
 * table alone, so Initialize and Reset must not overlap with other calls.
 */
#include "framework/native/thread.h"

#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "framework/native/report_failure.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene_manager.h"

namespace brenvik {

namespace {

struct InstantAction {
    // Lets a refused request find its own entry again, wherever it stands in the queue.
    std::uint64_t id = 0;
    std::function<void()> run;
};

struct ThreadState {
    std::thread::id libraryThreadId;
    std::function<bool()> checker;
    std::function<bool(std::function<void()>)> executer;
    // Not owned: the scene node owns the dispatcher, and DispatcherWatch or Reset clears this
    // pointer.
    MainThreadDispatcher* dispatcher = nullptr;
    std::unique_ptr<IThreadImpl> impl;

    // Filled on the library thread and emptied on the host main thread, each under its own lock.
    std::mutex instantMutex;
    std::deque<InstantAction> instantQueue;
    std::uint64_t lastInstantId = 0;
    std::mutex delayedMutex;
    // Only the key travels through the thread implementation; the action waits here until the key
    // comes back.
    std::map<int32_t, std::function<void()>> delayedTable;
    int32_t delayedCounter = 0;
};

ThreadState& SharedThreadState() {
    static ThreadState state;
    return state;
}

IThreadImpl& Impl() {
    ThreadState& state = SharedThreadState();
    if (!state.impl) {
        throw std::logic_error("Thread is not initialised");
    }
    return *state.impl;
}

void RunGuarded(const std::function<void()>& action) {
    // On the host's thread nobody would hear of a failure; the log does.
    try {
        action();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

// A turn takes whatever is at the front, not the action whose request caused it. With A and then B
// queued, the first turn runs A and the second B, so order is kept. An empty queue, as after
// Reset, makes the turn do nothing.
void RunOldestInstantAction() {
    ThreadState& state = SharedThreadState();
    std::function<void()> action;
    {
        const std::lock_guard lock(state.instantMutex);
        if (state.instantQueue.empty()) {
            return;
        }
        // The action is moved out under the lock and run after its release, so other threads can
        // queue work meanwhile and an action that calls back into Thread does not meet a mutex its
        // own thread holds.
        action = std::move(state.instantQueue.front().run);
        state.instantQueue.pop_front();
    }
    RunGuarded(action);
}

void RunDelayedAction(int32_t key) {
    ThreadState& state = SharedThreadState();
    std::function<void()> action;
    {
        const std::lock_guard lock(state.delayedMutex);
        const auto found = state.delayedTable.find(key);
        // The key is missing when its action was already taken or Reset emptied the table. Erasing
        // on the way out means an action runs at most once.
        if (found == state.delayedTable.end()) {
            return;
        }
        action = std::move(found->second);
        state.delayedTable.erase(found);
    }
    RunGuarded(action);
}

/// Forgets the dispatcher when its object goes with the persistent objects.
class DispatcherWatch final : public engine::Behaviour {
  public:
    explicit DispatcherWatch(engine::Node& node, MainThreadDispatcher& dispatcher)
        : Behaviour(node), _dispatcher(dispatcher) {
        // The object exists for OnDestroy alone and needs no per-frame call.
        SetReceivesUpdates(false);
    }
    void OnDestroy() override {
        // After a Reset and a new Initialize, the old node may be destroyed late; the comparison
        // keeps it from clearing the pointer to the new dispatcher.
        if (SharedThreadState().dispatcher == &_dispatcher) {
            SharedThreadState().dispatcher = nullptr;
        }
    }

  private:
    MainThreadDispatcher& _dispatcher;
};

}  // namespace

void Thread::Initialize(engine::SceneManager& scenes, const ThreadImplFactory& makeImpl) {
    ThreadState& state = SharedThreadState();
    // The calling thread becomes the library thread, so this must be called from the thread that
    // runs the game's scenes.
    state.libraryThreadId = std::this_thread::get_id();
    engine::Node& node = scenes.Persistent().CreateChild(DispatcherName);
    MainThreadDispatcher& dispatcher = node.AddBehaviour<MainThreadDispatcher>();
    node.AddBehaviour<DispatcherWatch>(dispatcher);
    state.dispatcher = &dispatcher;
    // The id is captured by value, so the check reads nothing shared and works from any thread.
    state.checker = [id = state.libraryThreadId] { return std::this_thread::get_id() == id; };
    // Holds the queue rather than the dispatcher: a host thread may still post after it is gone.
    state.executer = [checker = state.checker, queue = dispatcher.Queue()](std::function<void()> action) {
        if (checker()) {
            action();
            return true;
        }
        queue->Push(std::move(action));
        return false;
    };
    state.impl = makeImpl(RunOldestInstantAction, RunDelayedAction);
    if (!state.impl) {
        throw std::invalid_argument("makeImpl");
    }
}

bool Thread::IsLibraryThread() {
    const ThreadState& state = SharedThreadState();
    if (!state.checker) {
        throw std::logic_error("Thread is not initialised");
    }
    return state.checker();
}

// True means the action has already run inside this call, and an exception from it reaches the
// caller; false means it was queued for later.
bool Thread::RunOnLibraryThread(std::function<void()> action) {
    const ThreadState& state = SharedThreadState();
    if (!state.executer) {
        throw std::logic_error("Thread is not initialised");
    }
    return state.executer(std::move(action));
}

// On the library thread the task is already complete when it is returned; from another thread it
// completes when the queued action runs.
engine::Task<void> Thread::SwitchToLibraryThread() {
    engine::Promise<void> switched;
    RunOnLibraryThread([switched]() mutable { switched.SetResult(); });
    return switched.GetTask();
}

bool Thread::IsMainThread() {
    return Impl().IsMainThread();
}

bool Thread::RunOnMainThread(std::function<void()> action) {
    IThreadImpl& impl = Impl();
    // Already on the main thread the action skips the queue, ahead of anything waiting there, and
    // its exceptions reach the caller instead of the log.
    if (impl.IsMainThread()) {
        action();
        return true;
    }
    ThreadState& state = SharedThreadState();
    std::uint64_t id = 0;
    {
        const std::lock_guard lock(state.instantMutex);
        id = ++state.lastInstantId;
        // Queued before the turn is requested, because the main thread may take that turn before
        // the request below has even returned.
        state.instantQueue.push_back({id, std::move(action)});
    }
    const bool accepted = impl.RunOnMainThread();
    if (!accepted) {
        // No turn will come for it; left in the queue it would run in the turn of a later request.
        const std::lock_guard lock(state.instantMutex);
        // Removal goes by id, not from the back, since other threads may have added entries
        // meanwhile: with 5, 6 and 7 queued, refusing 6 leaves 5 and 7.
        std::erase_if(state.instantQueue, [id](const InstantAction& queued) { return queued.id == id; });
    }
    return accepted;
}

void Thread::RunOnMainThreadDelayed(std::function<void()> action, float delay) {
    IThreadImpl& impl = Impl();
    ThreadState& state = SharedThreadState();
    int32_t key = 0;
    {
        const std::lock_guard lock(state.delayedMutex);
        // Wraps instead of overflowing.
        state.delayedCounter = static_cast<int32_t>(static_cast<uint32_t>(state.delayedCounter) + 1U);
        key = state.delayedCounter;
        state.delayedTable[key] = std::move(action);
    }
    // Called after the lock is released, so a turn that comes at once can take the mutex and find
    // its action already in the table.
    impl.RunOnMainThreadDelayed(key, delay);
}

void Thread::Dispatch(const Routine& routine) {
    MainThreadDispatcher* dispatcher = SharedThreadState().dispatcher;
    if (dispatcher == nullptr) {
        throw std::logic_error("Thread is not initialised");
    }
    dispatcher->Dispatch(routine);
}

MainThreadDispatcher* Thread::Dispatcher() {
    return SharedThreadState().dispatcher;
}

void Thread::Reset() {
    ThreadState& state = SharedThreadState();
    if (state.dispatcher != nullptr) {
        // Waiting library-thread actions are dropped, not run. This has to happen before the
        // dispatcher pointer is cleared below, as the queue is reached through it.
        state.dispatcher->Queue()->Clear();
    }
    // The implementation goes before the queue and table are emptied, so no new turns are
    // requested through it for actions about to be forgotten.
    state.impl.reset();
    state.libraryThreadId = {};
    state.checker = nullptr;
    state.executer = nullptr;
    state.dispatcher = nullptr;
    {
        const std::lock_guard lock(state.instantMutex);
        state.instantQueue.clear();
        state.lastInstantId = 0;
    }
    const std::lock_guard lock(state.delayedMutex);
    state.delayedTable.clear();
    state.delayedCounter = 0;
}

}  // namespace brenvik
