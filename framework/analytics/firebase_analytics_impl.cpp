/*
 * Brings analytics events into the suite's form and writes them. Both LogEvent overloads end in
 * Send, which looks up the suite afresh, adds the remembered screen as the last parameter and
 * stamps the time. The screen is the only state kept between calls, so it must be set before the
 * events it should accompany.
 */
#include "framework/analytics/firebase_analytics_impl.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/async/scheduler.h"
#include "platform/firebase/suite.h"

namespace brenvik {

// Counts the bytes that start a character and cuts just before the first start past the limit.
// "aéb" is the bytes 61 C3 A9 62; with a limit of 2 the starts are at 0, 1 and 3, and at 3 `seen`
// is already 2, so the three bytes before it are returned. A text within the limit comes back
// whole.
std::string FirebaseAnalyticsImpl::CutToCharacters(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A byte 10xxxxxx continues the character before it; any other byte starts one.
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U;
        if (starts && seen++ == characters) {
            return std::string(text.substr(0, at));
        }
    }
    return std::string(text);
}

std::optional<firebase::Parameter::Value> FirebaseAnalyticsImpl::ToSdkValue(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& item) -> std::optional<firebase::Parameter::Value> {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return CutToCharacters(item, MaxTextCharacters);
            } else if constexpr (std::is_same_v<T, bool>) {
                return int64_t{item ? 1 : 0};
            } else if constexpr (std::is_floating_point_v<T>) {
                return static_cast<double>(item);
            } else {
                return static_cast<int64_t>(item);
            }
        },
        value);
}

void FirebaseAnalyticsImpl::SetCurrentScreen(std::optional<std::string> screenName) {
    _screenName = std::move(screenName);
}

void FirebaseAnalyticsImpl::LogEvent(std::string_view name) {
    Send(name, {});
}

void FirebaseAnalyticsImpl::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::vector<firebase::Parameter> sent;
    // The extra place is for the screen, which Send may append to this same vector.
    sent.reserve(parameters.size() + 1);
    for (const auto& [parameterName, value] : parameters) {
        if (std::optional<firebase::Parameter::Value> sdkValue = ToSdkValue(value)) {
            sent.push_back({CutToCharacters(parameterName, MaxNameCharacters), std::move(*sdkValue)});
        }
    }
    Send(name, std::move(sent));
}

void FirebaseAnalyticsImpl::Send(std::string_view name, std::vector<firebase::Parameter> parameters) const {
    firebase::Suite* suite = firebase::Suite::Current();
    if (suite == nullptr) {
        return;  // the back-end sends only once the core has started, which needs a suite
    }
    if (_screenName) {
        parameters.push_back(
            {std::string(ParameterScreenName), CutToCharacters(*_screenName, MaxTextCharacters)});
    }
    // Without a current scheduler the event is still written, with time 0.0.
    const engine::Scheduler* scheduler = engine::Scheduler::TryCurrent();
    suite->Analytics().Write(scheduler ? scheduler->Now() : 0.0, CutToCharacters(name, MaxNameCharacters),
                             parameters);
}

}  // namespace brenvik
