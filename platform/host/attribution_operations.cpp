/*
 * Registers the attribution calls with the host under fixed names. Each operation pairs a handler,
 * which ignores the message and returns either an empty text or a fixed identifier, with an
 * optional function that produces a redacted form of the message. Messages that are JSON have
 * chosen members redacted, while those that are a bare token are redacted whole.
 */
#include "platform/host/attribution_operations.h"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/host/host.h"
#include "platform/host/secret_text.h"

namespace host {

namespace {

// The result is an empty text, which is not the same as an empty optional.
std::optional<std::string> Nothing(const std::string&) {
    return std::string();
}

/// Shows a JSON message with the named members redacted; a message that is not a JSON object is
/// hidden whole, since it cannot be told which part is the secret.
std::function<std::string(const std::string&)> RedactMembers(std::initializer_list<const char*> members) {
    // The names are copied because the returned function outlives the initializer list, whose
    // array ends with the call.
    std::vector<std::string> names(members.begin(), members.end());
    return [names](const std::string& message) {
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(message, nullptr, false);
        if (!document.is_object()) {
            return RedactSecret(message);
        }
        // Only members at the top level are looked up; one of the same name inside a nested object
        // is left as it is.
        for (const std::string& name : names) {
            if (document.contains(name)) {
                document[name] =
                    document[name].is_string() ? RedactSecret(document[name].get<std::string>()) : "…";
            }
        }
        // By default dump throws on text that is not valid UTF-8; the replace handler writes a
        // substitute character instead.
        return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
}

std::string RedactWhole(const std::string& message) {
    return RedactSecret(message);
}

// The text is moved into the handler, so the answer is fixed at registration and does not follow
// later changes to the identity.
HostOperation Answer(std::string text) {
    return HostOperation{false, [text = std::move(text)](const std::string&) { return std::optional(text); }};
}

}  // namespace

void AddAttributionOperations(Host& host) {
    const DeviceIdentity& identity = host.Identity();
    host.AddOperation("AdjustBridgeInitialize", HostOperation{false, Nothing, RedactMembers({"token"})});
    host.AddOperation("AdjustBridgeSetEnabled", HostOperation{false, Nothing});
    HostOperation advertisingId = Answer(identity.advertisingId);
    // The flag is set before the operation is handed over, because AddOperation is given the
    // finished object.
    advertisingId.async = true;
    host.AddOperation("AdjustBridgeGetAdvertisingIdentifier", advertisingId);
    host.AddOperation("AdjustBridgeGetDeviceIdentifier", Answer(identity.adjustDeviceId));
    host.AddOperation("AdjustBridgeSetPushToken", HostOperation{false, Nothing, RedactWhole});
    host.AddOperation("AdjustBridgeTrackEvent", HostOperation{false, Nothing, RedactWhole});
    host.AddOperation("AppsFlyerBridgeInitialize", HostOperation{false, Nothing, RedactMembers({"devKey"})});
    host.AddOperation("AppsFlyerBridgeStartTracking", HostOperation{false, Nothing});
    host.AddOperation("AppsFlyerBridgeGetDeviceId", Answer(identity.appsFlyerDeviceId));
    host.AddOperation("AppsFlyerBridgeSetDebugEnabled", HostOperation{false, Nothing});
    host.AddOperation("AppsFlyerBridgeSetStopTracking", HostOperation{false, Nothing});
}

}  // namespace host
