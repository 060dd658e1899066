// Helpers of the analytics service: library event names, the texts of ad formats and results, and
// reading an event's marked members as its parameters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "framework/ads/ad_format.h"
#include "framework/ads/ad_result.h"
#include "framework/analytics/analytics_parameter_attribute.h"
#include "framework/analytics/analytics_value.h"

namespace brenvik {

/// An event type whose parameters are listed in a static `Fields` tuple of markers.
template <class Event>
concept MarkedAnalyticsEvent = requires {
    Event::Fields;
};

/// Static helpers.
class AnalyticsUtils {
  public:
    /// What every library event's name starts with.
    static constexpr std::string_view LibraryPrefix = "brenvik_";

    /// The library event name for `name`: the prefix followed by it.
    static std::string MakeLibraryEvent(std::string_view name);
    /// True when `name` starts with the library prefix.
    static bool IsLibraryEvent(std::string_view name);
    /// "app_open", "interstitial", "rewarded_interstitial", "rewarded"; "null" for any other value.
    static std::string ParseAdFormat(AdFormat format);
    /// "failed", "canceled", "completed", "not_initialized", "not_configured", "capped",
    /// "no_internet", "not_loaded"; "null" for any other value.
    static std::string ParseAdResult(AdResult result);

    /// The marked members of `event` with their current values, in the order they are listed.
    template <MarkedAnalyticsEvent Event>
    static AnalyticsParameters ParseParameter(const Event& event) {
        AnalyticsParameters parameters;
        std::apply(
            [&](const auto&... marker) {
                (parameters.Set(std::string(marker.Key()),
                                ToAnalyticsValue(std::invoke(marker.Member, event))),
                 ...);
            },
            Event::Fields);
        return parameters;
    }
};

}  // namespace brenvik
