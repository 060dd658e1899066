/*
 * Checks how play events are named, typed and ordered, using a recorder that turns each event into
 * one line of text. A start and a win each send a track_play event followed by a conversion event
 * with the level in its name. A loss sends the conversion event alone.
 */
#include "game/services/play_analytics.h"

#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/click_event.h"
#include "game/services/play_completed_event.h"
#include "game/services/play_event.h"
#include "tests/framework/analytics/recording_analytics.h"

namespace game {
namespace {

using brenvik::testing::RecordingAnalytics;
using ::testing::ElementsAre;

TEST(GameAnalyticsEventTest, RecordsSendTheirFieldsUnderTheirParameterNames) {
    EXPECT_EQ(RecordingAnalytics::Line(ClickEvent("free_gems")), "[track_click] [button=free_gems]");
    EXPECT_EQ(RecordingAnalytics::Line(PlayEvent(3, "start")), "[track_play] [level=3] [result=start]");
    // The completed event lists its result before its level, the reverse of PlayEvent, and the
    // compared line keeps that order.
    EXPECT_EQ(RecordingAnalytics::Line(PlayCompletedEvent("complete", 3, 61630)),
              "[track_play] [result=complete] [level=3] [duration=61630]");
    // Levels and durations travel as 32-bit integers.
    const brenvik::AnalyticsParameters completed = PlayCompletedEvent("complete", 1, 2).Parameters();
    EXPECT_TRUE(std::holds_alternative<int32_t>(*completed.Find("level")));
    EXPECT_TRUE(std::holds_alternative<int32_t>(*completed.Find("duration")));
    EXPECT_TRUE(std::holds_alternative<std::string>(*PlayEvent(0, "start").Parameters().Find("result")));
}

TEST(PlayAnalyticsTest, AStartAWinAndALossSendTheirEventsInOrder) {
    RecordingAnalytics analytics;
    PlayAnalytics::Started(analytics, 0);
    // 12.3456 seconds is 12345.6 milliseconds, which is sent as 12345.
    PlayAnalytics::Completed(analytics, 0, 12.3456);
    PlayAnalytics::Started(analytics, 13);
    PlayAnalytics::Failed(analytics, 13);
    EXPECT_THAT(analytics.lines,
                ElementsAre("[track_play] [level=0] [result=start]", "[conversion_play_start_0]",
                            "[track_play] [result=complete] [level=0] [duration=12345]",
                            "[conversion_play_complete_0]", "[track_play] [level=13] [result=start]",
                            "[conversion_play_start_13]", "[conversion_play_fail_13]"));
}

TEST(PlayAnalyticsTest, TheDurationIsWholeMillisecondsCutTowardsZero) {
    // A minute of the game's frames, summed as the level screen sums them.
    double minute = 0.0;
    for (int frame = 0; frame < 3600; ++frame) {
        // As a float, 1.0f / 60.0f is slightly more than a sixtieth, so the sum ends just above 60
        // and the cut gives 60000, not 59999.
        minute += 1.0f / 60.0f;
    }
    // Negative times and NaN count as 0. 3.0e6 seconds is 3,000,000,000 milliseconds, above the
    // int32_t maximum of 2,147,483,647, so the result is held at that maximum; converting such a
    // value directly is undefined in C++.
    const std::pair<double, int32_t> cases[] = {
        {12.3456, 12345},
        {0.0, 0},
        {0.0009, 0},
        {1.0 / 60.0, 16},
        {minute, 60000},
        {-1.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {3.0e6, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
    };
    for (const auto& [seconds, milliseconds] : cases) {
        EXPECT_EQ(PlayAnalytics::DurationMilliseconds(seconds), milliseconds) << seconds;
    }
}

}  // namespace
}  // namespace game
