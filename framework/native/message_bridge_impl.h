// The transport under the message bridge: what actually reaches the native host.
#pragma once

#include <functional>
#include <string>

namespace brenvik {

/// The bridge's receiving entry, given to a transport when it is built: (tag, message).
using MessageReceiver = std::function<void(const std::string& tag, const std::string& message)>;

class IMessageBridgeImpl {
  public:
    virtual ~IMessageBridgeImpl() = default;
    /// Hands the request to the host and returns its answer.
    virtual std::string Call(const std::string& tag, const std::string& message) = 0;
};

}  // namespace brenvik
