// What the host calls back into the game's side. The game registers one receiver of each kind; the
// host may call them on any of its threads, or on the caller's own thread inside a call.
#pragma once

#include <cstdint>
#include <string>

namespace host {

/// Receives the host's notifications and asynchronous answers.
class IBridgeReceiver {
  public:
    virtual ~IBridgeReceiver() = default;
    virtual void callCpp(const std::string& tag, const std::string& message) = 0;
};

/// Receives the host main thread's turns for queued work.
class IThreadReceiver {
  public:
    virtual ~IThreadReceiver() = default;
    /// Once per accepted runOnMainThread request, on the host main thread.
    virtual void runOnMainThreadCallback() = 0;
    /// Once per runOnMainThreadDelayed request, on the host main thread, when its delay is over.
    virtual void runOnMainThreadDelayedCallback(int32_t key) = 0;
};

}  // namespace host
