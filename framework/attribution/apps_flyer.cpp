/*
 * Passes AppsFlyer operations to the native host, one tagged message each, at the moment they are
 * called; nothing is queued or remembered here. Initialize only hands over the two identifiers,
 * and tracking has a start message of its own.
 */
#include "framework/attribution/apps_flyer.h"

#include <nlohmann/json.hpp>

#include "framework/core/utils.h"

namespace brenvik {

AppsFlyer::AppsFlyer(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                     PluginDestroyer destroyer)
    : _bridge(std::move(bridge)), _logger(std::move(logger)), _destroyer(std::move(destroyer)) {
    _logger->Debug("AppsFlyer: constructor");
}

void AppsFlyer::Initialize(const std::string& devKey, const std::string& iosAppId) {
    nlohmann::ordered_json request;
    request["devKey"] = devKey;
    request["iosAppId"] = iosAppId;
    // The request goes out on one line, with invalid UTF-8 replaced by U+FFFD instead of making
    // dump throw.
    _bridge->Call("AppsFlyerBridgeInitialize",
                  request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void AppsFlyer::StartTracking() {
    _bridge->Call("AppsFlyerBridgeStartTracking", "");
}

std::string AppsFlyer::GetDeviceId() {
    return _bridge->Call("AppsFlyerBridgeGetDeviceId", "");
}

void AppsFlyer::SetDebugEnabled(bool enabled) {
    _bridge->Call("AppsFlyerBridgeSetDebugEnabled", Utils::ToString(enabled));
}

void AppsFlyer::SetStopTracking(bool enabled) {
    // The flag is passed on uninverted: true stands for stopping, the reverse of an "enabled"
    // switch.
    _bridge->Call("AppsFlyerBridgeSetStopTracking", Utils::ToString(enabled));
}

void AppsFlyer::Destroy() {
    // An empty destroyer is allowed and makes this call do nothing.
    if (_destroyer) {
        _destroyer();
    }
}

}  // namespace brenvik
