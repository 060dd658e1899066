/*
 * Registers the answers to the Platform_ tags with the host. The synchronous ones return from
 * inside the call, while the asynchronous ones leave it to the host to deliver the text under a
 * callback tag. The answers are built from the host's profile and identity when asked for, through
 * references, so the host must outlive its operations.
 */
#include "platform/host/platform_operations.h"

#include <nlohmann/json.hpp>

#include "platform/host/host.h"

namespace host {

namespace {

using OrderedJson = nlohmann::ordered_json;

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// The default view size gives {"width":1280,"height":720}. The ordered type keeps width first,
// where the plain JSON type would sort height ahead of it.
std::string SizeText(const HostProfile::Size& size) {
    OrderedJson answer;
    answer["width"] = size.width;
    answer["height"] = size.height;
    return answer.dump();
}

// Wraps a function that returns plain text in the optional the host expects. The result is always
// present, even when empty, so an asynchronous operation built on it goes unanswered only when the
// profile lists its tag.
HostOperation Sync(std::function<std::string(const std::string&)> answer) {
    return HostOperation{false, [answer = std::move(answer)](const std::string& message) {
                             return std::optional<std::string>(answer(message));
                         }};
}

// The same wrapper with the flag set; the function then receives the inner message that the host
// took out of the call envelope, not the envelope itself.
HostOperation Async(std::function<std::string(const std::string&)> answer) {
    HostOperation operation = Sync(std::move(answer));
    operation.async = true;
    return operation;
}

}  // namespace

void AddPlatformOperations(Host& host) {
    const HostProfile& profile = host.Profile();
    const DeviceIdentity& identity = host.Identity();
    // The whole message is taken as the application id and must match an entry exactly. Both
    // operations below share this check, so opening succeeds just when the application counts as
    // installed.
    const auto installed = [&profile](const std::string& id) {
        return Bool(profile.installedApplications.contains(id));
    };
    host.AddOperation("Platform_isApplicationInstalled", Sync(installed));
    // The hand-off is only written to the transcript; no program is started.
    host.AddOperation("Platform_openApplication", Sync(installed));
    host.AddOperation("Platform_getApplicationId",
                      Sync([&profile](const std::string&) { return profile.applicationId; }));
    host.AddOperation("Platform_getApplicationName",
                      Sync([&profile](const std::string&) { return profile.applicationName; }));
    host.AddOperation("Platform_getVersionName",
                      Sync([&profile](const std::string&) { return profile.versionName; }));
    host.AddOperation("Platform_getVersionCode",
                      Sync([&profile](const std::string&) { return profile.versionCode; }));
    host.AddOperation(
        "Platform_getApplicationSignatures", Sync([&profile](const std::string& message) {
            // The answer starts as an empty array, so a malformed request or an unknown algorithm
            // yields {"signatures":[]} instead of an error. With the default profile,
            // {"algorithm":"SHA1"} yields an array of one text, and "sha1" yields none because the
            // lookup is case-sensitive.
            OrderedJson answer;
            answer["signatures"] = OrderedJson::array();
            const nlohmann::json request = nlohmann::json::parse(message, nullptr, false);
            if (request.is_object() && request.contains("algorithm") && request["algorithm"].is_string()) {
                const auto found = profile.signatures.find(request["algorithm"].get<std::string>());
                if (found != profile.signatures.end()) {
                    answer["signatures"] = found->second;
                }
            }
            return answer.dump();
        }));
    host.AddOperation("Platform_isInstantApp",
                      Sync([&profile](const std::string&) { return Bool(profile.instantApp); }));
    host.AddOperation("Platform_isTablet",
                      Sync([&profile](const std::string&) { return Bool(profile.tablet); }));
    host.AddOperation("Platform_getDensity",
                      Sync([&profile](const std::string&) { return profile.density; }));
    host.AddOperation("Platform_getViewSize",
                      Sync([&profile](const std::string&) { return SizeText(profile.viewSize); }));
    host.AddOperation("Platform_getScreenSize",
                      Sync([&profile](const std::string&) { return SizeText(profile.screenSize); }));
    // Asynchronous although the id is already in memory, so the caller gets it through its
    // callback tag after the profile's latency, or from inside the call if the profile says so.
    host.AddOperation("Platform_getDeviceId",
                      Async([&identity](const std::string&) { return identity.deviceId; }));
    // No mail leaves the machine: the transcript shows what would have been sent.
    host.AddOperation("Platform_sendMail",
                      Sync([&profile](const std::string&) { return Bool(profile.mailAvailable); }));
    // Modelled from the profile: the host name is never looked up and no socket is opened.
    host.AddOperation("Platform_testConnection",
                      Async([&profile](const std::string&) { return Bool(profile.online); }));
    host.AddOperation("Platform_getInstallReferrer",
                      Async([&profile](const std::string&) { return profile.installReferrer; }));
}

}  // namespace host
