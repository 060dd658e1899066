// The thread transport of a build without the native host: there is one thread, so it is always
// the main thread; a delayed action waits its delay on the library thread's timers.
#pragma once

#include "framework/native/thread_impl.h"

namespace brenvik {

class ThreadImplEditor final : public IThreadImpl {
  public:
    ThreadImplEditor(std::function<void()> runInstantAction, std::function<void(int32_t)> runDelayedAction);

    bool IsMainThread() override { return true; }
    bool RunOnMainThread() override;
    /// Waits the delay in whole milliseconds (the fraction dropped), then runs the action.
    void RunOnMainThreadDelayed(int32_t key, float delay) override;

  private:
    std::function<void()> _runInstantAction;
    std::function<void(int32_t)> _runDelayedAction;
};

}  // namespace brenvik
