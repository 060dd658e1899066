// The transport to the native plug-in host (the host simulator on this platform). On construction it
// registers a receiver with the host's message-bridge class; the receiver moves every notification
// to the library thread, where it runs at once when the host is already there (an answer from inside
// a call) and otherwise in the next frame, in arrival order.
#pragma once

#include "framework/native/message_bridge_impl.h"
#include "platform/host/receivers.h"

namespace host {
class Host;
}

namespace brenvik {

class MessageBridgeImplAndroid final : public IMessageBridgeImpl {
  public:
    /// Registers with the installed host. Throws std::logic_error if there is none.
    explicit MessageBridgeImplAndroid(MessageReceiver receiver);
    /// Unregisters the receiver, so the host holds no pointer to it afterwards.
    ~MessageBridgeImplAndroid() override;
    MessageBridgeImplAndroid(const MessageBridgeImplAndroid&) = delete;
    MessageBridgeImplAndroid& operator=(const MessageBridgeImplAndroid&) = delete;

    std::string Call(const std::string& tag, const std::string& message) override;

  private:
    class Receiver final : public host::IBridgeReceiver {
      public:
        explicit Receiver(MessageReceiver receive) : _receive(std::move(receive)) {}
        void callCpp(const std::string& tag, const std::string& message) override;

      private:
        MessageReceiver _receive;
    };

    host::Host& _host;
    Receiver _receiver;
};

}  // namespace brenvik
