/*
 * Checks the layer between the game's calls and the analytics back-end. The parser sends library
 * events, known by their prefix, through the mapping and lets other events pass unchanged; the
 * manager hands the outcome and the screen changes to the back-end. RecordingAnalytics takes the
 * back-end's place and keeps a line for each thing it receives, so the tests can read the final
 * order of screens and events.
 */
#include "framework/analytics/analytics_manager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/analytics/ad_event.h"
#include "framework/analytics/analytics_event_impl.h"
#include "framework/analytics/analytics_parser.h"
#include "tests/framework/analytics/recording_analytics.h"

namespace brenvik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Lines;
using testing::RecordingAnalytics;

// The entries can overlap: a completed rewarded ad matches both and gives "ad_rewarded" and
// "paid", while a capped interstitial matches only the first.
const char* const AdConfig =
    R"({"events":[{"from":{"name":"ad"},"to":{"name":"ad_{event.parameters.format}"}},
                  {"from":{"parameters":{"result":"completed"}},"to":{"name":"paid"}}]})";
const AnalyticsEventImpl Click("track_click", {{"button", std::string("shop")}});
const AdEvent Rewarded(AdFormat::Rewarded, AdResult::Completed);

TEST(AnalyticsParserTest, GameEventsPassAsTheyAreAndLibraryEventsAreMappedOrDropped) {
    const DefaultAnalyticsParser mapping(AdConfig);
    EXPECT_THAT(Lines(mapping.Parse(Click)), ElementsAre("[track_click] [button=shop]"));
    EXPECT_THAT(Lines(mapping.Parse(Rewarded)), ElementsAre("[ad_rewarded]", "[paid]"));
    EXPECT_THAT(Lines(mapping.Parse(AdEvent(AdFormat::Interstitial, AdResult::Capped))),
                ElementsAre("[ad_interstitial]"));
    // It has the library prefix but neither the name "ad" nor a result, so no entry matches and it
    // is dropped instead of passing unmapped.
    EXPECT_THAT(Lines(mapping.Parse(AnalyticsEventImpl("brenvik_other", {}))), IsEmpty());

    const DefaultAnalyticsParser empty("{}");
    EXPECT_THAT(Lines(empty.Parse(Rewarded)), IsEmpty());
    EXPECT_THAT(Lines(empty.Parse(Click)), ElementsAre("[track_click] [button=shop]"));

    // Behaves like the empty configuration above, without needing any text to parse.
    const NullAnalyticsParser none;
    EXPECT_THAT(Lines(none.Parse(Rewarded)), IsEmpty());
    EXPECT_THAT(Lines(none.Parse(Click)), ElementsAre("[track_click] [button=shop]"));

    // The configuration is read in the constructor, so a broken one fails there and not at the
    // first event.
    EXPECT_THROW(DefaultAnalyticsParser("{"), std::runtime_error);
}

TEST(DefaultAnalyticsManagerTest, ScreensAndNamesPassUnchangedAndEventsAsMapped) {
    auto backend = std::make_shared<RecordingAnalytics>();
    DefaultAnalyticsManager analytics(backend, AdConfig);
    analytics.PushScreen("menu_scene");
    analytics.PushScreen("settings_dialog");
    // Going back reports the screen underneath again, hence the second "menu_scene" line.
    analytics.PopScreen();
    analytics.LogEvent(Click);
    analytics.LogEvent(Rewarded);
    // A library name sent as a name is not the mapping's business.
    analytics.LogEvent("brenvik_ad");
    // The two calls together add a single "null" line: going back with no screen left reports
    // nothing more.
    analytics.PopAllScreens();
    analytics.PopScreen();
    EXPECT_THAT(backend->lines,
                ElementsAre("current_screen = menu_scene", "current_screen = settings_dialog",
                            "current_screen = menu_scene", "[track_click] [button=shop]", "[ad_rewarded]",
                            "[paid]", "[brenvik_ad]", "current_screen = null"));
}

TEST(DefaultAnalyticsManagerTest, AMappingThatFailsReachesTheCallerAndSendsNothing) {
    auto backend = std::make_shared<RecordingAnalytics>();
    // The first entry maps without trouble and only the second asks for a parameter the ad event
    // lacks. That nothing arrives shows the whole mapping is finished before the first event is
    // handed on.
    DefaultAnalyticsManager analytics(backend, R"({"events":[{"from":{},"to":{"name":"first"}},
                               {"from":{},"to":{"name":"{event.parameters.placement}"}}]})");
    EXPECT_THROW(analytics.LogEvent(Rewarded), std::runtime_error);
    EXPECT_THAT(backend->lines, IsEmpty());
    // A game event does not go through the mapping, so the manager stays usable after the failure.
    analytics.LogEvent(Click);
    EXPECT_THAT(backend->lines, ElementsAre("[track_click] [button=shop]"));
}

TEST(DefaultAnalyticsManagerTest, LifecycleIsTheBackendsAndABadStartIsRefused) {
    auto backend = std::make_shared<RecordingAnalytics>();
    backend->initializeResult = false;
    DefaultAnalyticsManager analytics(backend, "{}");
    // The false set on the back-end comes back unchanged through the manager.
    EXPECT_FALSE(analytics.Initialize().Result());
    analytics.Destroy();
    EXPECT_EQ(backend->destroyed, 1);

    EXPECT_THROW(DefaultAnalyticsManager(nullptr, "{}"), std::invalid_argument);
    // The entry is an empty object without "from", which is refused while the manager is being
    // built.
    EXPECT_THROW(DefaultAnalyticsManager(backend, R"({"events":[{}]})"), std::runtime_error);
}

}  // namespace
}  // namespace brenvik
