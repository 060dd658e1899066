/*
 * Checks how a JSON configuration turns one analytics event into the events that are sent on:
 * which entries match, how names and parameter texts are filled in from placeholders, and when a
 * bad configuration fails. The text goes through AnalyticsConfig::Parse and then Map, and Lines
 * flattens the result to one string per event, so expectations compare plain text in order. Errors
 * come in two groups: those Parse throws while reading, and those Map throws only once an entry
 * matches the event. The last test sends the shipped configuration down the same path.
 */
#include "framework/analytics/analytics_config.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/analytics/ad_event.h"
#include "framework/analytics/analytics_evaluator.h"
#include "framework/analytics/analytics_event_impl.h"
#include "tests/framework/analytics/recording_analytics.h"

namespace brenvik {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using testing::Lines;
using testing::RecordingAnalytics;

// Parses anew on each call, so no row of a table depends on another. An exception from either step
// is not caught here and fails the calling test.
std::vector<std::string> MapWith(const std::string& config, const IAnalyticsEvent& event) {
    return Lines(AnalyticsConfig::Parse(config).Map(event));
}

// Catches std::runtime_error alone; an exception of another type passes through and fails the test
// by itself. The fallback text contains none of the expected messages, so an action that throws
// nothing also fails the HasSubstr checks, with a readable reason.
std::string ThrownBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

const AdEvent RewardedCompleted(AdFormat::Rewarded, AdResult::Completed);
const AdEvent InterstitialCanceled(AdFormat::Interstitial, AdResult::Canceled);
// The name carries the "brenvik_" prefix that an entry's "from" leaves out, so "purchase" there
// matches this event. Its count is an integer on purpose: the table needs a parameter that is not
// text, both for matching and for writing.
const AnalyticsEventImpl Purchase("brenvik_purchase",
                                  {{"item", std::string("gem_pack")}, {"count", int32_t{2}}});

TEST(AnalyticsConfigTest, EntriesMatchAndSendInConfigurationOrder) {
    struct Case {
        const char* what;
        std::string config;
        // A reference, so the event keeps its own class and is not copied. The constants at
        // namespace scope outlive the table.
        const IAnalyticsEvent& event;
        std::vector<std::string> sent;
    };
    // A trace of the mapper row: RewardedCompleted has format "rewarded" and result "completed",
    // so the name becomes "ad_rewarded" and the mapper turns "completed" into "ok". {event.name}
    // gives the full "brenvik_ad", although "from" says only "ad". The count of 2 shows the
    // difference between matching and writing: a required text "2" does not match the integer, yet
    // the placeholder writes it as "2".
    const Case cases[] = {
        {"an empty configuration sends nothing", "{}", RewardedCompleted, {}},
        {"an entry without name or parameters matches every library event",
         R"({"events":[{"from":{},"to":{"name":"any_{event.name}"}}]})",
         Purchase,
         {"[any_brenvik_purchase]"}},
        {"the same entry, another event",
         R"({"events":[{"from":{},"to":{"name":"any_{event.name}"}}]})",
         RewardedCompleted,
         {"[any_brenvik_ad]"}},
        {"the name is matched with its prefix, exactly",
         R"({"events":[{"from":{"name":"ad"},"to":{"name":"a"}},{"from":{"name":"a"},"to":{"name":"b"}},
                       {"from":{"name":"brenvik_ad"},"to":{"name":"c"}}]})",
         RewardedCompleted,
         {"[a]"}},
        {"two matching entries send two events, in entry order",
         R"({"events":[{"from":{"name":"ad"},"to":{"name":"second"}},{"from":{},"to":{"name":"first"}}]})",
         RewardedCompleted,
         {"[second]", "[first]"}},
        {"a required parameter with another value does not match",
         R"({"events":[{"from":{"parameters":{"result":"completed"}},"to":{"name":"done"}}]})",
         InterstitialCanceled,
         {}},
        {"a required parameter with that value matches",
         R"({"events":[{"from":{"parameters":{"result":"completed"}},"to":{"name":"done"}}]})",
         RewardedCompleted,
         {"[done]"}},
        {"every required parameter must match",
         R"({"events":[{"from":{"parameters":{"result":"completed","format":"interstitial"}},"to":{"name":"x"}}]})",
         RewardedCompleted,
         {}},
        {"a value that is not text never equals",
         R"({"events":[{"from":{"parameters":{"count":"2"}},"to":{"name":"two"}}]})",
         Purchase,
         {}},
        {"a missing parameter does not match",
         R"({"events":[{"from":{"parameters":{"missing":""}},"to":{"name":"x"}}]})",
         Purchase,
         {}},
        {"a format without placeholders is fixed text",
         R"({"events":[{"from":{},"to":{"name":"ad_shown","parameters":{"kind":"full screen"}}}]})",
         RewardedCompleted,
         {"[ad_shown] [kind=full screen]"}},
        {"a token that is no reference is its own text",
         R"({"events":[{"from":{},"to":{"name":"x{abc}y","parameters":{"p":"{}"}}}]})",
         RewardedCompleted,
         {"[xabcy] [p=]"}},
        {"event references and mappers, parameters in the configuration's order",
         R"({"mappers":{"results":{"completed":"ok"}},
             "events":[{"from":{"name":"ad"},"to":{"name":"ad_{event.parameters.format}",
               "parameters":{"result":"{mappers.results[event.parameters.result]}",
                             "event":"{event.name}:{event.parameters.result}"}}}]})",
         RewardedCompleted,
         {"[ad_rewarded] [result=ok] [event=brenvik_ad:completed]"}},
        {"a parameter that is not text is written as text",
         R"({"events":[{"from":{"name":"purchase"},"to":{"name":"bought_{event.parameters.count}"}}]})",
         Purchase,
         {"[bought_2]"}},
    };
    for (const Case& c : cases) {
        // Compares number and order as well as text, so an empty list demands that no event at all
        // is sent.
        EXPECT_THAT(MapWith(c.config, c.event), ElementsAreArray(c.sent)) << c.what;
    }
}

// Only Parse runs here, so each of these faults has to be found before any event arrives. That
// includes the placeholders inside a format: their braces and references are checked while
// reading.
TEST(AnalyticsConfigTest, ConfigurationErrorsAreRefusedWhenReadSayingWhere) {
    struct Case {
        std::string config;
        std::string message;
    };
    // The message leads to the fault by its path, with list positions counted from zero: when the
    // first entry is complete and the second lacks "to", the error names events[1].
    const Case cases[] = {
        {"", "text"},
        {"[]", "document: expected an object"},
        {R"({"events":{}})", "events: expected a list"},
        {R"({"events":[{"to":{"name":"x"}}]})", "events[0]: has no \"from\""},
        {R"({"events":[{"from":{},"to":{"name":"x"}},{"from":{}}]})", "events[1]: has no \"to\""},
        {R"({"events":[{"from":{},"to":{}}]})", "events[0].to: has no \"name\""},
        {R"({"events":[{"from":{"name":1},"to":{"name":"x"}}]})", "events[0].from.name: expected a text"},
        {R"({"events":[{"from":{"parameters":{"result":2}},"to":{"name":"x"}}]})",
         "events[0].from.parameters.result: expected a text"},
        {R"({"events":[{"from":{},"to":{"name":"x","parameters":{"p":true}}}]})",
         "events[0].to.parameters.p: expected a text"},
        {R"({"mappers":{"m":{"k":3}}})", "mappers.m.k: expected a text"},
        {R"({"mappers":{"m":[]}})", "mappers.m: expected an object"},
        {R"({"events":[{"from":{},"to":{"name":"a}b"}}]})",
         "\"a}b\": a closing brace without an opening one"},
        {R"({"events":[{"from":{},"to":{"name":"a{b"}}]})",
         "\"a{b\": an opening brace without a closing one"},
        {R"({"events":[{"from":{},"to":{"name":"{a{b}"}}]})", "an opening brace inside a placeholder"},
        {R"({"events":[{"from":{},"to":{"name":"{event.format}"}}]})",
         "\"event.format\": an event reference is event.name or event.parameters.<name>"},
        {R"({"events":[{"from":{},"to":{"name":"{event.parameters.}"}}]})", "an event reference is"},
        {R"({"events":[{"from":{},"to":{"name":"{mappers.m[format]}"}}]})",
         "\"mappers.m[format]\": a mapper's key must be an event reference"},
    };
    for (const Case& c : cases) {
        // Only a part of the message is required, so the text around it may change without
        // breaking the row.
        EXPECT_THAT(ThrownBy([&] { AnalyticsConfig::Parse(c.config); }), HasSubstr(c.message)) << c.config;
    }
}

// A well-formed reference to something that does not exist passes Parse and fails later, in Map.
// Parse is called outside ThrownBy, so an error already at reading would fail the test.
TEST(AnalyticsConfigTest, MissingReferencesFailWhenAMatchingEventIsMapped) {
    struct Case {
        std::string to;
        std::string message;
    };
    // Mapper "m" knows only "canceled" while the event's result is "completed", so the second row
    // finds the mapper but not the key. The first row does not even find the mapper.
    const Case cases[] = {
        {R"({"name":"{mappers.none[event.parameters.result]}"})", "there is no mapper \"none\""},
        {R"({"name":"{mappers.m[event.parameters.result]}"})", "mapper \"m\" has no key \"completed\""},
        {R"({"name":"x","parameters":{"p":"{event.parameters.placement}"}})",
         "the event \"brenvik_ad\" has no parameter \"placement\""},
    };
    for (const Case& c : cases) {
        // The row's text is set between a fixed head and a tail that closes the entry, the list
        // and the document, so it must be one complete JSON object.
        const AnalyticsConfig matching = AnalyticsConfig::Parse(
            R"({"mappers":{"m":{"canceled":"no"}},"events":[{"from":{"name":"ad"},"to":)" + c.to + "}]}");
        EXPECT_THAT(ThrownBy([&] { matching.Map(RewardedCompleted); }), HasSubstr(c.message)) << c.to;
        // An entry that does not match is never evaluated.
        EXPECT_TRUE(matching.Map(Purchase).empty()) << c.to;
    }
}

TEST(AnalyticsConfigTest, AFormatIsRenumberedWithOneEvaluatorPerPlaceholder) {
    // The three placeholders become {0}, {1} and {2} from left to right, while "ad_", "-" and "!"
    // stay as they are. The number is the index of the evaluator in Tokens().
    const Evaluator evaluator("ad_{event.parameters.format}-{mappers.r[event.parameters.result]}{x}!");
    EXPECT_EQ(evaluator.Format(), "ad_{0}-{1}{2}!");
    // Has to stop the test on failure, because the next lines index the list.
    ASSERT_EQ(evaluator.Tokens().size(), 3U);
    // The cast gives null for another class, so these lines pin which evaluator each form gets.
    // {x} is neither an event nor a mapper reference and becomes raw text.
    EXPECT_NE(dynamic_cast<const EventEvaluator*>(evaluator.Tokens()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const MapperEvaluator*>(evaluator.Tokens()[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const RawEvaluator*>(evaluator.Tokens()[2].get()), nullptr);
    EXPECT_EQ(Evaluator("fixed").Format(), "fixed");
    EXPECT_TRUE(Evaluator("").Tokens().empty());
}

TEST(AnalyticsConfigTest, TheShippedConfigurationMapsEveryShownAd) {
    std::ifstream file(BOOMGRID_SOURCE_DIR "/assets/Configs/analytics_config.json");
    ASSERT_TRUE(file) << "the shipped analytics configuration";
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const AnalyticsConfig shipped = AnalyticsConfig::Parse(text);
    // Every format and result the framework can report, and values beyond them.
    for (int32_t format = 0; format <= 7; ++format) {
        // Eight formats by nine results make 72 pairs. Each must give exactly one event, so the
        // shipped entries may neither leave a pair out nor overlap on one.
        for (int32_t result = 0; result <= 8; ++result) {
            const AdEvent event(static_cast<AdFormat>(format), static_cast<AdResult>(result));
            std::vector<std::string> sent;
            // The list is declared before the macro because the assignment runs in the macro's own
            // block and the next line still needs the result.
            ASSERT_NO_THROW(sent = Lines(shipped.Map(event))) << format << ", " << result;
            EXPECT_EQ(sent.size(), 1U) << format << ", " << result;
        }
    }
    EXPECT_THAT(Lines(shipped.Map(AdEvent(AdFormat::Interstitial, AdResult::Capped))),
                ElementsAre("[ad_interstitial] [result=capped]"));
    // The event itself carries "not_loaded" for this result; the shipped configuration renames it
    // to "no_fill", while "capped" above keeps its text.
    EXPECT_THAT(Lines(shipped.Map(AdEvent(AdFormat::Rewarded, AdResult::NotLoaded))),
                ElementsAre("[ad_rewarded] [result=no_fill]"));
    // Nothing the game sends itself is touched by it.
    EXPECT_TRUE(shipped.Map(AnalyticsEventImpl("track_click", {{"button", std::string("shop")}})).empty());
}

}  // namespace
}  // namespace brenvik
