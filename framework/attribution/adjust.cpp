/*
 * Turns each Adjust operation into one tagged message to the native host. Only the start request
 * is JSON; the other arguments go as plain text. The advertising identifier arrives through a
 * task, while the device identifier is returned by the call itself.
 */
#include "framework/attribution/adjust.h"

#include <nlohmann/json.hpp>

#include "framework/core/utils.h"

namespace brenvik {

std::string AdjustConfig::ToRequestJson() const {
    nlohmann::ordered_json request;
    request["token"] = _token;
    // Enums travel as their numbers, so Production is sent as 1.
    request["environment"] = static_cast<int32_t>(_environment);
    request["logLevel"] = static_cast<int32_t>(_logLevel);
    request["eventBufferingEnabled"] = _eventBufferingEnabled;
    // Indent -1 keeps the text on one line, and the replace handler puts U+FFFD in place of
    // invalid UTF-8, where the default handler would throw.
    return request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Adjust::Adjust(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
               PluginDestroyer destroyer)
    : _bridge(std::move(bridge)), _logger(std::move(logger)), _destroyer(std::move(destroyer)) {
    // The logger must not be null, as it is used at once.
    _logger->Debug("Adjust: constructor");
}

void Adjust::Initialize(const AdjustConfig& config) {
    _bridge->Call("AdjustBridgeInitialize", config.ToRequestJson());
}

void Adjust::SetEnabled(bool enabled) {
    _bridge->Call("AdjustBridgeSetEnabled", Utils::ToString(enabled));
}

engine::Task<std::string> Adjust::GetAdvertisingIdentifier() {
    return _bridge->CallAsync("AdjustBridgeGetAdvertisingIdentifier", "");
}

std::string Adjust::GetDeviceIdentifier() {
    return _bridge->Call("AdjustBridgeGetDeviceIdentifier", "");
}

void Adjust::SetPushToken(const std::string& token) {
    _bridge->Call("AdjustBridgeSetPushToken", token);
}

void Adjust::TrackEvent(const std::string& token) {
    _bridge->Call("AdjustBridgeTrackEvent", token);
}

void Adjust::Destroy() {
    // The destroyer may be empty, and then Destroy does nothing.
    if (_destroyer) {
        _destroyer();
    }
}

}  // namespace brenvik
