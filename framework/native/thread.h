// The two threads the framework knows and how work moves between them: the library thread (the
// thread that initialised the framework, the game's thread, where all game and framework code runs)
// and the host's main (user-interface) thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "framework/native/main_thread_dispatcher.h"
#include "framework/native/thread_impl.h"
#include "platform/engine/async/task.h"

namespace engine {
class SceneManager;
}

namespace brenvik {

class Thread {
  public:
    /// The name of the persistent object that carries the dispatcher.
    static constexpr const char* DispatcherName = "Brenvik Main Thread Dispatcher";

    /// Makes the calling thread the library thread, puts the dispatcher on a persistent object of
    /// `scenes`, and builds the host transport with `makeImpl`.
    static void Initialize(engine::SceneManager& scenes, const ThreadImplFactory& makeImpl);

    /// Throws std::logic_error before Initialize, as do the other operations.
    static bool IsLibraryThread();
    /// On the library thread runs `action` at once and answers true; on any other thread queues it
    /// for the next frame update and answers false.
    static bool RunOnLibraryThread(std::function<void()> action);
    /// Completes on the library thread: at once when called there, otherwise in the next frame.
    static engine::Task<void> SwitchToLibraryThread();

    static bool IsMainThread();
    /// On the host main thread runs `action` at once and answers true; otherwise queues it for a turn
    /// of the host main thread and answers whether the host accepted. A refused action is taken back
    /// out of the queue, so it can never run in the place of a later one.
    static bool RunOnMainThread(std::function<void()> action);
    /// Runs `action` on the host main thread after `delay` seconds. Keys count from 1.
    static void RunOnMainThreadDelayed(std::function<void()> action, float delay);
    /// Starts `routine` on the dispatcher (library thread only).
    static void Dispatch(const Routine& routine);

    /// The dispatcher, or null before Initialize.
    static MainThreadDispatcher* Dispatcher();
    /// Forgets everything, queued actions included, for the next test. Nothing may be using it.
    static void Reset();
};

}  // namespace brenvik
