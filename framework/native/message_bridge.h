// The one channel between the framework and the native plug-in host: requests go out as a tag and a
// message, notifications come back as a tag and a message to the one handler registered for that
// exact tag. An asynchronous call registers a one-shot handler under the operation's tag followed by
// a number from a counter that every tag shares ("Platform_getDeviceId0", then
// "AdMobBridgeInitialize1", ...), then sends the request in a call envelope that names it.
//
// Used on the library thread only: the transport moves every notification there first, so the
// handler table and the counter need no lock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/native/message_bridge_impl.h"
#include "platform/engine/async/task.h"

namespace brenvik {

/// Receives the message of a notification.
using MessageHandler = std::function<void(const std::string& message)>;

class IMessageBridge {
  public:
    virtual ~IMessageBridge() = default;
    /// Throws std::invalid_argument "Failed to register handler: <tag>" if the tag has one already.
    virtual void RegisterHandler(MessageHandler handler, const std::string& tag) = 0;
    /// Throws std::invalid_argument "Failed to deregister handler: <tag>" if the tag has none.
    virtual void DeregisterHandler(const std::string& tag) = 0;
    /// The host's answer, unchanged.
    virtual std::string Call(const std::string& tag, const std::string& message) = 0;
    /// Completes with the message of the host's later answer; never, if the host does not answer.
    virtual engine::Task<std::string> CallAsync(const std::string& tag, const std::string& message) = 0;
};

/// The envelope of an asynchronous call.
struct CallAsyncRequest {
    std::string callback_tag;
    std::string message;

    /// {"callback_tag":"...","message":"..."}, in this order.
    std::string ToJson() const;
};

class MessageBridge final : public IMessageBridge {
  public:
    /// Builds its transport with `makeImpl`, handing it CallCpp as the receiving entry. The callback
    /// counter starts at `firstCallbackNumber`: 0 in the game; a test starts it near the top to see
    /// it wrap.
    explicit MessageBridge(
        const std::function<std::unique_ptr<IMessageBridgeImpl>(MessageReceiver)>& makeImpl,
        int32_t firstCallbackNumber = 0);

    void RegisterHandler(MessageHandler handler, const std::string& tag) override;
    void DeregisterHandler(const std::string& tag) override;
    std::string Call(const std::string& tag, const std::string& message) override;
    engine::Task<std::string> CallAsync(const std::string& tag, const std::string& message) override;

    /// Runs the handler of `tag` with `message` (on the library thread). Throws std::invalid_argument
    /// "Failed to call handler: <tag>" if the tag has none; the message is then dropped. The handler
    /// may deregister itself or destroy its owner while it runs.
    void CallCpp(const std::string& tag, const std::string& message);

  private:
    const MessageHandler* FindHandler(const std::string& tag) const;

    std::unordered_map<std::string, MessageHandler> _handlers;
    int32_t _callbackCounter = 0;
    std::unique_ptr<IMessageBridgeImpl> _impl;
};

}  // namespace brenvik
