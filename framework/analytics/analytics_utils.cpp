/*
 * Adds and tests the library prefix, and turns ad formats and results into the fixed texts that
 * configuration rules are matched against.
 */
#include "framework/analytics/analytics_utils.h"

namespace brenvik {

std::string AnalyticsUtils::MakeLibraryEvent(std::string_view name) {
    return std::string(LibraryPrefix) + std::string(name);
}

bool AnalyticsUtils::IsLibraryEvent(std::string_view name) {
    // Only the start of the name counts, and case matters. An event of the game named "brenvik_x"
    // would therefore be treated as a library event by the parsers.
    return name.starts_with(LibraryPrefix);
}

std::string AnalyticsUtils::ParseAdFormat(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return "app_open";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedInterstitial:
            return "rewarded_interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        // Listed by name instead of under a default, so a compiler can warn when a new format is
        // not handled.
        case AdFormat::Banner:
        case AdFormat::Rectangle:
        case AdFormat::Null:
            break;
    }
    return "null";
}

std::string AnalyticsUtils::ParseAdResult(AdResult result) {
    switch (result) {
        case AdResult::Failed:
            return "failed";
        case AdResult::Canceled:
            return "canceled";
        case AdResult::Completed:
            return "completed";
        case AdResult::NotInitialized:
            return "not_initialized";
        case AdResult::NotConfigured:
            return "not_configured";
        case AdResult::Capped:
            return "capped";
        case AdResult::NoInternet:
            return "no_internet";
        case AdResult::NotLoaded:
            return "not_loaded";
    }
    // Reached only by a value that is none of the results listed above.
    return "null";
}

}  // namespace brenvik
