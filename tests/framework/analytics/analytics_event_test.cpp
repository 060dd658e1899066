/*
 * Pins the building blocks of analytics events: how marked members of a class become parameters,
 * how typed values are converted and written as text, how a parameter list treats a repeated name,
 * and which texts ad formats and results get. Many checks go through RecordingAnalytics::Line,
 * which writes an event as "[name] [key=value]" in parameter order, so that names, values and
 * order are compared together.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/analytics/ad_event.h"
#include "framework/analytics/analytics_parameter_attribute.h"
#include "framework/analytics/analytics_utils.h"
#include "framework/analytics/analytics_value.h"
#include "framework/analytics/dynamic_analytics_event.h"
#include "tests/framework/analytics/recording_analytics.h"

namespace brenvik {
namespace {

using testing::RecordingAnalytics;

/// Marked with and without names, a marked property, and a member nobody marked.
class ShopEvent final : public DynamicAnalyticsEvent<ShopEvent> {
  public:
    std::string EventName() const override { return "shop_open"; }
    // Computed from Page, so the parameter follows it: page 1 gives "tab_1" and page 3 gives
    // "tab_3".
    std::string Tab() const { return "tab_" + std::to_string(Page); }

    int32_t Page = 1;
    bool FirstVisit = true;
    // While it is empty the parameter is still listed, with an empty value, and is not left out.
    std::optional<double> Discount;
    std::string Secret = "not sent";

    // The order here is the order in which the parameters appear. An empty last argument makes the
    // member's own name the parameter name, as with FirstVisit and Tab. Secret is missing from the
    // tuple and therefore never becomes a parameter.
    static constexpr auto Fields = std::tuple{BRENVIK_ANALYTICS_PARAMETER(ShopEvent, Page, "page"),
                                              BRENVIK_ANALYTICS_PARAMETER(ShopEvent, FirstVisit, ""),
                                              BRENVIK_ANALYTICS_PARAMETER(ShopEvent, Tab, ""),
                                              BRENVIK_ANALYTICS_PARAMETER(ShopEvent, Discount, "discount")};
};

TEST(DynamicAnalyticsEventTest, MarkedMembersAreReadAnewUnderTheirMarkerOrOwnName) {
    ShopEvent event;
    EXPECT_EQ(RecordingAnalytics::Line(event),
              "[shop_open] [page=1] [FirstVisit=true] [Tab=tab_1] [discount=]");
    const AnalyticsParameters first = event.Parameters();
    // Values keep their type in the list: std::get would throw if the page had been turned into
    // text. Find returns a pointer, which is null for an unknown name.
    EXPECT_EQ(std::get<int32_t>(*first.Find("page")), 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*first.Find("discount")));
    EXPECT_EQ(first.Find("Secret"), nullptr);

    // The same object is changed and read again, so values stored at the first reading would show
    // up here as wrong text.
    event.Page = 3;
    event.FirstVisit = false;
    event.Discount = 0.25;
    EXPECT_EQ(RecordingAnalytics::Line(event),
              "[shop_open] [page=3] [FirstVisit=false] [Tab=tab_3] [discount=0.25]");
}

TEST(AnalyticsValueTest, ValuesAreWrittenAsText) {
    struct Case {
        AnalyticsValue value;
        const char* text;
    };
    // The float row matters because 0.3f widened to double is about 0.3000000119, so it has to be
    // written at float precision to give "0.3". The largest int64_t would likewise lose digits if
    // it went through a double.
    const std::vector<Case> cases = {
        {std::monostate{}, ""}, {std::string("rewarded"), "rewarded"},
        {int32_t{-7}, "-7"},    {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
        {0.3f, "0.3"},          {12.5, "12.5"},
        {true, "true"},         {false, "false"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsValueText(c.value), c.text);
    }
    // 4000000000 is above the int32_t limit of 2147483647, so an unsigned 32-bit value goes to
    // int64_t. Comparing the variants checks the chosen type as well as the number.
    EXPECT_EQ(ToAnalyticsValue(uint32_t{4000000000U}), AnalyticsValue(int64_t{4000000000}));
    EXPECT_EQ(ToAnalyticsValue(int16_t{5}), AnalyticsValue(int32_t{5}));
    // A character pointer also converts to bool, so this makes sure that a literal ends up as a
    // string.
    EXPECT_EQ(ToAnalyticsValue("text"), AnalyticsValue(std::string("text")));
}

TEST(AnalyticsParametersTest, ANameIsKeptOnceInItsFirstPlace) {
    AnalyticsParameters parameters{{"b", int32_t{1}}, {"a", int32_t{2}}};
    // Replaces both value and type, from the integer 1 to a string, but "b" stays ahead of "a".
    // That leaves three parameters after the two Set calls, not four.
    parameters.Set("b", std::string("again"));
    parameters.Set("c", true);
    EXPECT_EQ(RecordingAnalytics::Line(AnalyticsEventImpl("e", parameters)), "[e] [b=again] [a=2] [c=true]");
    EXPECT_EQ(parameters.size(), 3U);
}

TEST(AdEventTest, FormatAndResultAreSentAsTheirTexts) {
    // Banner and Rectangle have enumerators of their own and still give the text "null", the same
    // as a number outside the enumeration such as 42.
    const std::pair<AdFormat, const char*> formats[] = {
        {AdFormat::Banner, "null"},
        {AdFormat::Rectangle, "null"},
        {AdFormat::AppOpen, "app_open"},
        {AdFormat::Interstitial, "interstitial"},
        {AdFormat::RewardedInterstitial, "rewarded_interstitial"},
        {AdFormat::Rewarded, "rewarded"},
        {AdFormat::Null, "null"},
        {static_cast<AdFormat>(42), "null"},
    };
    for (const auto& [format, text] : formats) {
        EXPECT_EQ(AnalyticsUtils::ParseAdFormat(format), text);
    }
    const std::pair<AdResult, const char*> results[] = {
        {AdResult::Failed, "failed"},
        {AdResult::Canceled, "canceled"},
        {AdResult::Completed, "completed"},
        {AdResult::NotInitialized, "not_initialized"},
        {AdResult::NotConfigured, "not_configured"},
        {AdResult::Capped, "capped"},
        {AdResult::NoInternet, "no_internet"},
        {AdResult::NotLoaded, "not_loaded"},
        {static_cast<AdResult>(-1), "null"},
    };
    for (const auto& [result, text] : results) {
        EXPECT_EQ(AnalyticsUtils::ParseAdResult(result), text);
    }
    AdEvent event(AdFormat::Rewarded, AdResult::Completed);
    EXPECT_EQ(RecordingAnalytics::Line(event), "[brenvik_ad] [format=rewarded] [result=completed]");
    // The text is made when the event is read, not when it is built, so a result set later is the
    // one sent.
    event.Result = AdResult::Capped;
    EXPECT_EQ(RecordingAnalytics::Line(event), "[brenvik_ad] [format=rewarded] [result=capped]");
}

TEST(AnalyticsUtilsTest, LibraryEventsCarryThePrefix) {
    EXPECT_EQ(AnalyticsUtils::MakeLibraryEvent("ad"), "brenvik_ad");
    EXPECT_TRUE(AnalyticsUtils::IsLibraryEvent("brenvik_ad"));
    // The prefix alone is enough, with nothing after it. The names below fail because the
    // underscore is missing, the case differs, or the prefix is not at the very start.
    EXPECT_TRUE(AnalyticsUtils::IsLibraryEvent("brenvik_"));
    for (const char* name : {"track_play", "brenvik", "Brenvik_ad", " brenvik_ad", ""}) {
        EXPECT_FALSE(AnalyticsUtils::IsLibraryEvent(name)) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace brenvik
