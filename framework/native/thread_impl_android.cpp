/*
 * Forwards the framework's thread requests to the native host and registers a receiver through
 * which the host calls back to run the queued actions.
 */
#include "framework/native/thread_impl_android.h"

#include "platform/host/host.h"

namespace brenvik {

ThreadImplAndroid::ThreadImplAndroid(std::function<void()> runInstantAction,
                                     std::function<void(int32_t)> runDelayedAction)
    : _host(host::Host::RequireCurrent()),
      _receiver(std::move(runInstantAction), std::move(runDelayedAction)) {
    _host.initialize(&_receiver);
}

ThreadImplAndroid::~ThreadImplAndroid() {
    // Only the addresses are compared, so a host that has since been replaced or removed is not
    // called.
    if (host::Host::Current() == &_host) {
        _host.initialize(static_cast<host::IThreadReceiver*>(nullptr));
    }
}

bool ThreadImplAndroid::IsMainThread() {
    return _host.isMainThread();
}

bool ThreadImplAndroid::RunOnMainThread() {
    return _host.runOnMainThread();
}

void ThreadImplAndroid::RunOnMainThreadDelayed(int32_t key, float delay) {
    _host.runOnMainThreadDelayed(key, delay);
}

}  // namespace brenvik
