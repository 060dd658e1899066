/*
 * Turns each query that needs the host into a tagged bridge message and converts the text that
 * comes back into a bool, number, list, size or task. Queries with several arguments send them as
 * one JSON object, while the simple ones send a plain string or an empty one. Synchronous queries
 * return once the bridge's Call has returned; device id, connection test and referrer go through
 * CallAsync and hand back a task. The bridge is the one piece of state, fixed at construction.
 */
#include "framework/native/platform_impl_native.h"

#include <cmath>
#include <stdexcept>

#include "framework/core/utils.h"
#include "framework/native/host_answer.h"
#include "platform/engine/async/delay.h"

namespace brenvik {

namespace {

constexpr const char* SignaturesTag = "Platform_getApplicationSignatures";

// The task is taken by value so that it lives in the coroutine's own frame while the coroutine is
// suspended; a reference could dangle once GetInstallReferrer has returned.
engine::Task<InstallReferrer> ReadReferrer(engine::Task<std::string> answer) {
    co_return InstallReferrer::Parse(co_await answer);
}

}  // namespace

PlatformImplNative::PlatformImplNative(std::shared_ptr<IMessageBridge> bridge) : _bridge(std::move(bridge)) {
    // Refusing null here lets the other methods use the bridge without checking it.
    if (!_bridge) {
        throw std::invalid_argument("bridge");
    }
}

bool PlatformImplNative::IsApplicationInstalled(const std::string& applicationId) {
    return Utils::ToBool(_bridge->Call("Platform_isApplicationInstalled", applicationId));
}

bool PlatformImplNative::OpenApplication(const std::string& applicationId) {
    return Utils::ToBool(_bridge->Call("Platform_openApplication", applicationId));
}

std::string PlatformImplNative::GetApplicationId() {
    return _bridge->Call("Platform_getApplicationId", "");
}

std::string PlatformImplNative::GetApplicationName() {
    return _bridge->Call("Platform_getApplicationName", "");
}

std::string PlatformImplNative::GetVersionName() {
    return _bridge->Call("Platform_getVersionName", "");
}

std::string PlatformImplNative::GetVersionCode() {
    return _bridge->Call("Platform_getVersionCode", "");
}

std::vector<std::string> PlatformImplNative::GetApplicationSignatures(const std::string& algorithm) {
    nlohmann::ordered_json request;
    request["algorithm"] = algorithm;
    // The dump is compact and leaves non-ASCII text as UTF-8. The replace handler swaps invalid
    // UTF-8 for the replacement character, where the default handler would throw on a bad byte in
    // a caller's string.
    const std::string answer = _bridge->Call(
        SignaturesTag, request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return ReadStrings(SignaturesTag, ReadObject(SignaturesTag, answer), "signatures");
}

std::string PlatformImplNative::GetSha1Signature() {
    const std::vector<std::string> signatures = GetApplicationSignatures("SHA1");
    // The emptiness check must stay, since front() on an empty vector is undefined.
    return signatures.empty() ? std::string() : signatures.front();
}

bool PlatformImplNative::IsInstantApp() {
    return Utils::ToBool(_bridge->Call("Platform_isInstantApp", ""));
}

bool PlatformImplNative::IsTablet() {
    return Utils::ToBool(_bridge->Call("Platform_isTablet", ""));
}

float PlatformImplNative::GetDensity() {
    constexpr const char* tag = "Platform_getDensity";
    return ReadFloat(tag, _bridge->Call(tag, ""));
}

PixelSize PlatformImplNative::ReadSize(const char* tag) {
    const nlohmann::json size = ReadObject(tag, _bridge->Call(tag, ""));
    // Braces evaluate left to right, so the width is read before the height: {"width": 1280,
    // "height": 720} gives the pair (1280, 720).
    return {ReadInt32(tag, size, "width"), ReadInt32(tag, size, "height")};
}

PixelSize PlatformImplNative::GetViewSize() {
    return ReadSize("Platform_getViewSize");
}

PixelSize PlatformImplNative::GetScreenSize() {
    return ReadSize("Platform_getScreenSize");
}

engine::Task<std::string> PlatformImplNative::GetDeviceId() {
    return _bridge->CallAsync("Platform_getDeviceId", "");
}

bool PlatformImplNative::SendMail(const std::string& recipient, const std::string& subject,
                                  const std::string& body) {
    // The ordered variant writes the keys in the order they are set here: recipient, subject,
    // body.
    nlohmann::ordered_json request;
    request["recipient"] = recipient;
    request["subject"] = subject;
    request["body"] = body;
    return Utils::ToBool(_bridge->Call(
        "Platform_sendMail", request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)));
}

engine::Task<bool> PlatformImplNative::TestConnection(const std::string& hostName, float timeOut) {
    // Whole milliseconds, the fraction dropped; a negative time-out is refused by Delay itself.
    const double milliseconds =
        std::isfinite(timeOut) ? std::trunc(static_cast<double>(timeOut) * 1000.0) : -1.0;
    // Converting a double beyond the range of int is undefined, so the limit is tested before the
    // cast. 3000000 seconds would be 3000000000 milliseconds, above 2147483647, and throws
    // straight from this call, before any message is sent.
    if (milliseconds > static_cast<double>(std::numeric_limits<int>::max())) {
        throw std::out_of_range("timeOut");
    }
    // The clock starts before the host is asked, so the time spent building and sending the
    // request counts against the time-out.
    engine::Task<void> timeout = engine::Delay(static_cast<int>(milliseconds));

    nlohmann::ordered_json request;
    request["host_name"] = hostName;
    // The host is given the time-out in seconds, not the truncated milliseconds used for the local
    // timer.
    request["time_out"] = ShortestNumber(timeOut);
    engine::Task<std::string> answer =
        _bridge->CallAsync("Platform_testConnection",
                           request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));

    // Whichever comes first decides; the other finds the result taken and changes nothing.
    engine::Promise<bool> result;
    // A failed call faults the returned task instead of reading as false, but only if it gets
    // there first: with a time-out of 1 second, a failure after 2 seconds still leaves the result
    // false.
    answer.OnComplete([result, answer]() mutable {
        if (answer.IsFaulted()) {
            result.TrySetException(answer.Exception());
        } else {
            result.TrySetResult(Utils::ToBool(answer.Result()));
        }
    });
    timeout.OnComplete([result]() mutable { result.TrySetResult(false); });
    return result.GetTask();
}

engine::Task<InstallReferrer> PlatformImplNative::GetInstallReferrer() {
    return ReadReferrer(_bridge->CallAsync("Platform_getInstallReferrer", ""));
}

engine::Task<AuthorizationStatus> PlatformImplNative::RequestTrackingAuthorization() {
    return engine::Task<AuthorizationStatus>::FromResult(AuthorizationStatus::Other);
}

}  // namespace brenvik
