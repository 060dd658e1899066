// The host side of the thread facility: whether this is the host's main thread, and turns on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace brenvik {

class IThreadImpl {
  public:
    virtual ~IThreadImpl() = default;
    virtual bool IsMainThread() = 0;
    /// Asks for one turn on the host main thread, in which the oldest queued instant action runs.
    /// False if the host refused.
    virtual bool RunOnMainThread() = 0;
    /// Asks for the delayed action stored under `key` to run on the host main thread after `delay`
    /// seconds.
    virtual void RunOnMainThreadDelayed(int32_t key, float delay) = 0;
};

/// Builds a transport, given what it runs: the oldest instant action, and the delayed action of a key.
using ThreadImplFactory = std::function<std::unique_ptr<IThreadImpl>(
    std::function<void()> runInstantAction, std::function<void(int32_t)> runDelayedAction)>;

}  // namespace brenvik
