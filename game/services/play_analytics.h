// What analytics hears of one level play: its start, its win with how long it took, or its loss.
// The level screen sends these at the moments they name.
#pragma once

#include <cstdint>

#include "framework/analytics/analytics_manager.h"

namespace game {

/// The level events.
class PlayAnalytics {
  public:
    /// The level with zero-based index `level` was loaded: PlayEvent(level, "start"), then
    /// "conversion_play_start_<level>".
    static void Started(brenvik::IAnalyticsManager& analytics, int32_t level);
    /// The level was won `secondsSinceLoaded` after it was loaded (every frame counted, pauses and
    /// the intro too): PlayCompletedEvent("complete", level, DurationMilliseconds(...)), then
    /// "conversion_play_complete_<level>".
    static void Completed(brenvik::IAnalyticsManager& analytics, int32_t level, double secondsSinceLoaded);
    /// The level was lost (the hero died or the time ran out): "conversion_play_fail_<level>" only.
    static void Failed(brenvik::IAnalyticsManager& analytics, int32_t level);

    /// Whole milliseconds of `seconds`, cut towards zero (12.3456 s is 12345). A time beyond what
    /// 32 bits hold is held at the largest value, and anything not positive counts as 0.
    static int32_t DurationMilliseconds(double seconds);
};

}  // namespace game
