// The analytics event of a level being loaded for play.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "framework/analytics/analytics_parameter_attribute.h"
#include "framework/analytics/dynamic_analytics_event.h"

namespace game {

/// "track_play" with the zero-based level index and the result "start".
class PlayEvent final : public brenvik::DynamicAnalyticsEvent<PlayEvent> {
  public:
    PlayEvent(int32_t level, std::string result) : Level(level), Result(std::move(result)) {}

    std::string EventName() const override { return "track_play"; }

    int32_t Level;
    std::string Result;

    static constexpr auto Fields = std::tuple{BRENVIK_ANALYTICS_PARAMETER(PlayEvent, Level, "level"),
                                              BRENVIK_ANALYTICS_PARAMETER(PlayEvent, Result, "result")};
};

}  // namespace game
