/*
 * Sorts events by the prefix of their name: those without it pass through as a copy, while library
 * events are mapped or dropped.
 */
#include "framework/analytics/analytics_parser.h"

#include "framework/analytics/analytics_utils.h"

namespace brenvik {

DefaultAnalyticsParser::DefaultAnalyticsParser(std::string_view configJson)
    : _config(AnalyticsConfig::Parse(configJson)) {}

std::vector<AnalyticsEventImpl> DefaultAnalyticsParser::Parse(const IAnalyticsEvent& event) const {
    // Copied before the test, so the name tested and the parameters sent come from one reading.
    AnalyticsEventImpl copy = AnalyticsEventImpl::CopyOf(event);
    if (AnalyticsUtils::IsLibraryEvent(copy.Name())) {
        return _config.Map(copy);
    }
    return {std::move(copy)};
}

std::vector<AnalyticsEventImpl> NullAnalyticsParser::Parse(const IAnalyticsEvent& event) const {
    AnalyticsEventImpl copy = AnalyticsEventImpl::CopyOf(event);
    if (AnalyticsUtils::IsLibraryEvent(copy.Name())) {
        return {};
    }
    return {std::move(copy)};
}

}  // namespace brenvik
