/*
 * Links the bridge to the installed host: requests go straight through, and notifications pass
 * from the registered receiver to the library thread.
 */
#include "framework/native/message_bridge_impl_android.h"

#include "framework/native/thread.h"
#include "platform/host/host.h"

namespace brenvik {

MessageBridgeImplAndroid::MessageBridgeImplAndroid(MessageReceiver receiver)
    : _host(host::Host::RequireCurrent()), _receiver(std::move(receiver)) {
    _host.initialize(&_receiver);
}

MessageBridgeImplAndroid::~MessageBridgeImplAndroid() {
    // Another host, or none, may be current by now; then the stored reference is not used.
    if (host::Host::Current() == &_host) {
        _host.initialize(static_cast<host::IBridgeReceiver*>(nullptr));
    }
}

std::string MessageBridgeImplAndroid::Call(const std::string& tag, const std::string& message) {
    return _host.call(tag, message);
}

// The task captures copies, so it needs neither this receiver nor the caller's strings when it
// runs later.
void MessageBridgeImplAndroid::Receiver::callCpp(const std::string& tag, const std::string& message) {
    // The only work done on the host's thread: handing the delivery over.
    Thread::RunOnLibraryThread([receive = _receive, tag, message] { receive(tag, message); });
}

}  // namespace brenvik
