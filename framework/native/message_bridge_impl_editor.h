// The transport of a build without the native host: every call answers the empty string and no
// notification ever arrives.
#pragma once

#include "framework/native/message_bridge_impl.h"

namespace brenvik {

class MessageBridgeImplEditor final : public IMessageBridgeImpl {
  public:
    explicit MessageBridgeImplEditor(const MessageReceiver& /*receiver*/) {}
    std::string Call(const std::string& /*tag*/, const std::string& /*message*/) override { return {}; }
};

}  // namespace brenvik
