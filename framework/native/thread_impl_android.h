// The thread transport to the native host: registers a receiver with the host's thread class, which
// calls it back on the host main thread.
#pragma once

#include "framework/native/thread_impl.h"
#include "platform/host/receivers.h"

namespace host {
class Host;
}

namespace brenvik {

class ThreadImplAndroid final : public IThreadImpl {
  public:
    /// Registers with the installed host. Throws std::logic_error if there is none.
    ThreadImplAndroid(std::function<void()> runInstantAction, std::function<void(int32_t)> runDelayedAction);
    ~ThreadImplAndroid() override;
    ThreadImplAndroid(const ThreadImplAndroid&) = delete;
    ThreadImplAndroid& operator=(const ThreadImplAndroid&) = delete;

    bool IsMainThread() override;
    bool RunOnMainThread() override;
    void RunOnMainThreadDelayed(int32_t key, float delay) override;

  private:
    class Receiver final : public host::IThreadReceiver {
      public:
        Receiver(std::function<void()> runInstantAction, std::function<void(int32_t)> runDelayedAction)
            : _runInstantAction(std::move(runInstantAction)),
              _runDelayedAction(std::move(runDelayedAction)) {}
        void runOnMainThreadCallback() override { _runInstantAction(); }
        void runOnMainThreadDelayedCallback(int32_t key) override { _runDelayedAction(key); }

      private:
        std::function<void()> _runInstantAction;
        std::function<void(int32_t)> _runDelayedAction;
    };

    host::Host& _host;
    Receiver _receiver;
};

}  // namespace brenvik
