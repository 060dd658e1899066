#include "framework/native/thread_impl_android.h"

#include <stdexcept>

#include "platform/host/host.h"

namespace brenvik {

namespace {
host::Host& RequireHost() {
    host::Host* installed = host::Host::Current();
    if (installed == nullptr) {
        throw std::logic_error("No native host is installed");
    }
    return *installed;
}
}  // namespace

ThreadImplAndroid::ThreadImplAndroid(std::function<void()> runInstantAction,
                                     std::function<void(int32_t)> runDelayedAction)
    : _host(RequireHost()), _receiver(std::move(runInstantAction), std::move(runDelayedAction)) {
    _host.initialize(&_receiver);
}

ThreadImplAndroid::~ThreadImplAndroid() {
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
