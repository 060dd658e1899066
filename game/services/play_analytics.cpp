/*
 * Turns the moments of a level play into analytics events. The start and the win each log an event
 * with parameters first and then a plain name ending in the level index, while a loss logs just
 * the plain name.
 */
#include "game/services/play_analytics.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/services/play_completed_event.h"
#include "game/services/play_event.h"

namespace game {

void PlayAnalytics::Started(brenvik::IAnalyticsManager& analytics, int32_t level) {
    analytics.LogEvent(PlayEvent(level, "start"));
    analytics.LogEvent("conversion_play_start_" + std::to_string(level));
}

void PlayAnalytics::Completed(brenvik::IAnalyticsManager& analytics, int32_t level,
                              double secondsSinceLoaded) {
    analytics.LogEvent(PlayCompletedEvent("complete", level, DurationMilliseconds(secondsSinceLoaded)));
    analytics.LogEvent("conversion_play_complete_" + std::to_string(level));
}

void PlayAnalytics::Failed(brenvik::IAnalyticsManager& analytics, int32_t level) {
    analytics.LogEvent("conversion_play_fail_" + std::to_string(level));
}

int32_t PlayAnalytics::DurationMilliseconds(double seconds) {
    // Converting a double beyond int32's range is undefined, so it is held at the end first.
    const double milliseconds = std::trunc(seconds * 1000.0);
    // The negated test also catches NaN, for which any ordering comparison is false. A time of
    // 0.0009 s becomes 0.9 ms, is cut to 0 and leaves here too.
    if (!(milliseconds > 0.0)) {
        return 0;
    }
    // The int32 maximum is exact as a double, so 3000000 s, or infinity, stops here and the cast
    // below stays in range.
    if (milliseconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(milliseconds);
}

}  // namespace game
