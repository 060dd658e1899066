// The analytics event of a level won. It shares its name with PlayEvent; the two are told apart by
// their parameters.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "framework/analytics/analytics_parameter_attribute.h"
#include "framework/analytics/dynamic_analytics_event.h"

namespace game {

/// "track_play" with the result "complete", the zero-based level index and the play's duration in
/// whole milliseconds.
class PlayCompletedEvent final : public brenvik::DynamicAnalyticsEvent<PlayCompletedEvent> {
  public:
    PlayCompletedEvent(std::string result, int32_t level, int32_t duration)
        : Result(std::move(result)), Level(level), Duration(duration) {}

    std::string EventName() const override { return "track_play"; }

    std::string Result;
    int32_t Level;
    /// Milliseconds since the level was loaded.
    int32_t Duration;

    static constexpr auto Fields =
        std::tuple{BRENVIK_ANALYTICS_PARAMETER(PlayCompletedEvent, Result, "result"),
                   BRENVIK_ANALYTICS_PARAMETER(PlayCompletedEvent, Level, "level"),
                   BRENVIK_ANALYTICS_PARAMETER(PlayCompletedEvent, Duration, "duration")};
};

}  // namespace game
