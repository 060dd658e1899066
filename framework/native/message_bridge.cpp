#include "framework/native/message_bridge.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace brenvik {

std::string CallAsyncRequest::ToJson() const {
    nlohmann::ordered_json envelope;
    envelope["callback_tag"] = callback_tag;
    envelope["message"] = message;
    // A caller's text that is not UTF-8 must not stop the call; the host sees replacement characters.
    return envelope.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

MessageBridge::MessageBridge(
    const std::function<std::unique_ptr<IMessageBridgeImpl>(MessageReceiver)>& makeImpl,
    int32_t firstCallbackNumber)
    : _callbackCounter(firstCallbackNumber),
      _impl(makeImpl([this](const std::string& tag, const std::string& message) { CallCpp(tag, message); })) {
    if (!_impl) {
        throw std::invalid_argument("makeImpl");
    }
}

void MessageBridge::RegisterHandler(MessageHandler handler, const std::string& tag) {
    if (!handler) {
        throw std::invalid_argument("handler");
    }
    if (!_handlers.try_emplace(tag, std::move(handler)).second) {
        throw std::invalid_argument("Failed to register handler: " + tag);
    }
}

void MessageBridge::DeregisterHandler(const std::string& tag) {
    if (_handlers.erase(tag) == 0) {
        throw std::invalid_argument("Failed to deregister handler: " + tag);
    }
}

std::string MessageBridge::Call(const std::string& tag, const std::string& message) {
    return _impl->Call(tag, message);
}

engine::Task<std::string> MessageBridge::CallAsync(const std::string& tag, const std::string& message) {
    engine::Promise<std::string> answer;
    const int32_t number = _callbackCounter;
    // Wraps to the lowest value rather than overflowing; tags stay distinct for 2^32 calls.
    _callbackCounter = static_cast<int32_t>(static_cast<uint32_t>(_callbackCounter) + 1U);
    const std::string callbackTag = tag + std::to_string(number);
    RegisterHandler(
        [this, callbackTag, answer](const std::string& text) mutable {
            DeregisterHandler(callbackTag);
            answer.SetResult(text);
        },
        callbackTag);
    // Registered before the request goes out, so an answer from inside the call still finds it.
    try {
        Call(tag, CallAsyncRequest{callbackTag, message}.ToJson());
    } catch (...) {
        // A request that never reached the host will never be answered.
        if (FindHandler(callbackTag) != nullptr) {
            DeregisterHandler(callbackTag);
        }
        throw;
    }
    return answer.GetTask();
}

void MessageBridge::CallCpp(const std::string& tag, const std::string& message) {
    const MessageHandler* handler = FindHandler(tag);
    if (handler == nullptr) {
        throw std::invalid_argument("Failed to call handler: " + tag);
    }
    // A copy runs: the handler may deregister its tag (a one-shot answer does) or destroy its owner,
    // either of which destroys the stored function while it runs.
    const MessageHandler run = *handler;
    run(message);
}

const MessageHandler* MessageBridge::FindHandler(const std::string& tag) const {
    const auto found = _handlers.find(tag);
    return found == _handlers.end() ? nullptr : &found->second;
}

}  // namespace brenvik
