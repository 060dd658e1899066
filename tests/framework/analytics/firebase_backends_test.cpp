// The Firebase back-ends over the suite's stand-in (kept in memory): the shared core start, the
// queue of calls made before it, and what reaches the event store and the crash log.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/analytics/analytics_event_impl.h"
#include "framework/analytics/firebase_analytics_manager.h"
#include "framework/analytics/firebase_log_manager.h"
#include "framework/analytics/firebase_manager.h"
#include "platform/engine/log/log_capture.h"
#include "platform/firebase/suite.h"
#include "tests/support/simulated_frames.h"

namespace brenvik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The suite is reached through the global Suite::Current(), so a test has to call Install before
// it creates a back-end or reads what was sent.
class FirebaseBackendsTest : public ::testing::Test {
  protected:
    // Reset comes first because FirebaseManager keeps its start and returns it to later callers;
    // without it, a second Install in the same test would go on with the earlier start.
    void Install(firebase::SuiteOptions options) {
        FirebaseManager::Reset();
        firebase::Suite::Install(std::make_unique<firebase::Suite>(std::move(options)));
    }
    // Removes the suite and the kept start, so that the next test finds neither.
    void TearDown() override {
        FirebaseManager::Reset();
        firebase::Suite::Install(nullptr);
    }

    /// Each stored event as "name k=v k=v".
    static std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        for (const firebase::SinkEvent& event : firebase::Suite::Current()->Analytics().ReadAll()) {
            std::string line = event.name;
            for (const firebase::Parameter& parameter : event.parameters) {
                line += " " + parameter.name + "=";
                std::visit(
                    [&line](const auto& value) {
                        // The branch must be chosen at compile time, since std::to_string does not
                        // accept a string. It also writes a double with six decimals, so 0.5 would
                        // read "0.500000"; the test of value kinds compares the parameters
                        // directly instead.
                        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                            line += value;
                        } else {
                            line += std::to_string(value);
                        }
                    },
                    parameter.value);
            }
            lines.push_back(line);
        }
        return lines;
    }

    // As a fixture member it is built before the test body and destroyed after it, so it outlives
    // the back-ends and tasks local to a test.
    testing_support::SimulatedFrames frames;
};

TEST_F(FirebaseBackendsTest, CallsBeforeTheCoreIsReadyAreSentInOrderEachWithTheScreenCurrentThen) {
    Install({.dependencyDelayMilliseconds = 100});
    engine::LogCapture log;
    FirebaseAnalyticsManager analytics;
    engine::Task<bool> started = analytics.Initialize();
    // A second call while the start is running returns the same task.
    EXPECT_EQ(analytics.Initialize(), started);
    analytics.PushScreen("menu");
    analytics.LogEvent("one");
    analytics.PushScreen("level");
    analytics.LogEvent(AnalyticsEventImpl("two", {{"n", int32_t{2}}}));
    analytics.PopScreen();
    analytics.LogEvent("three");
    analytics.PopAllScreens();
    analytics.LogEvent("four");
    EXPECT_THAT(Sent(), IsEmpty());
    // Four screen changes and four events: the screen calls wait in the queue too. If they took
    // effect at once, all four events would be sent with the last state, which is no screen.
    EXPECT_EQ(analytics.PendingCount(), 8U);

    // The core's 100 ms at the game's frame rate.
    EXPECT_EQ(frames.RunUntil([&] { return started.IsDone(); }, 120), 6);
    EXPECT_TRUE(started.Result());
    // The screen name follows the event's own parameters. "three" is back on "menu" after the pop,
    // and "four" has no screen parameter because all screens were popped before it.
    EXPECT_THAT(Sent(), ElementsAre("one screen_name=menu", "two n=2 screen_name=level",
                                    "three screen_name=menu", "four"));
    // Once the core runs, a call reaches the store directly, without another frame.
    analytics.LogEvent("now");
    EXPECT_EQ(Sent().back(), "now");
    EXPECT_TRUE(firebase::Suite::Current()->IsDefaultInstanceCreated());

    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        lines.push_back(entry.message);
    }
    EXPECT_THAT(lines, ElementsAre("FirebaseManager: InitializeImpl",
                                   "FirebaseManager: CheckAndFixDependenciesAsync result = Available"));
}

TEST_F(FirebaseBackendsTest, NamesAndTextsAreCutByCharacterAndValuesTakeTheSuitesKinds) {
    // With no delay the result can be read at once, without running any frames.
    Install({.dependencyDelayMilliseconds = 0});
    FirebaseAnalyticsManager analytics;
    EXPECT_TRUE(analytics.Initialize().Result());
    // Four groups of eleven characters and an "x" make 45, five more than the 40 that are kept.
    const std::string name45 = "abcdefghij_abcdefghij_abcdefghij_abcdefghij_x";
    // 39 letters and then a two-byte character: the 40th character is kept whole.
    const std::string wide = std::string(39, 'p') + "\xC3\xA9" + "tail";
    // The text of "id" has 99 letters, a three-byte character as the 100th and a "b" that is cut
    // off. The 102 bytes that remain show that characters are counted; a cut at 100 bytes would
    // split the last one.
    analytics.LogEvent(AnalyticsEventImpl(name45, {{"flag", true},
                                                   {"off", false},
                                                   {"big", int64_t{1} << 40},
                                                   {"f", 0.5f},
                                                   {"none", AnalyticsValue{}},
                                                   {wide, std::string(120, 't')},
                                                   {"id", std::string(99, 'a') + "\xE2\x82\xAC" + "b"}}));
    const std::vector<firebase::SinkEvent> events = firebase::Suite::Current()->Analytics().ReadAll();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].name, name45.substr(0, 40));
    // Seven parameters go in and six come out, because the empty value is left out. Booleans
    // become the integers 1 and 0, and the float becomes a double.
    EXPECT_THAT(events[0].parameters,
                ElementsAre(firebase::Parameter{"flag", int64_t{1}}, firebase::Parameter{"off", int64_t{0}},
                            firebase::Parameter{"big", int64_t{1} << 40}, firebase::Parameter{"f", 0.5},
                            firebase::Parameter{std::string(39, 'p') + "\xC3\xA9", std::string(100, 't')},
                            firebase::Parameter{"id", std::string(99, 'a') + "\xE2\x82\xAC"}));
}

TEST_F(FirebaseBackendsTest, ACoreThatCannotStartLeavesCallsQueuedAndStillStartsWithinOneSecond) {
    struct Case {
        firebase::SuiteOptions options;
        const char* error;
        // The frames until both starts are done. At 60 frames a second, 100 ms are 6 frames and
        // the limit of one second is 60.
        int frames;
    };
    const Case cases[] = {
        {{.dependencyStatus = "UnavailableOther", .dependencyDelayMilliseconds = 100},
         "Could not resolve all Firebase dependencies",
         6},
        {{.present = false}, "Cannot find Firebase.FirebaseApp", 0},
        // A check slower than the limit: the back-end goes on after one second.
        {{.dependencyDelayMilliseconds = 5000}, nullptr, 60},
    };
    for (const Case& c : cases) {
        Install(c.options);
        engine::LogCapture log;
        FirebaseAnalyticsManager analytics;
        FirebaseLogManager crashLog;
        // Both back-ends get a call before their start, so each queue already holds one when the
        // core fails or is late.
        analytics.LogEvent("kept");
        crashLog.Log("kept", "Member", "dir/file.cpp", 3);
        engine::Task<bool> started = analytics.Initialize();
        engine::Task<bool> logStarted = crashLog.Initialize();
        const int ran = frames.RunUntil([&] { return started.IsDone() && logStarted.IsDone(); }, 200);
        EXPECT_GE(ran, c.frames);
        // One frame more is allowed, for tasks that see the end of the wait only on the next
        // frame.
        EXPECT_LE(ran, c.frames + 1);
        // The start reports success even without a working core. A true result therefore does not
        // mean that calls are being delivered, as the pending counts below show.
        EXPECT_TRUE(started.Result());
        EXPECT_TRUE(logStarted.Result());
        if (c.error != nullptr) {
            // One error and not two, although two back-ends were started: they share the same core
            // start.
            EXPECT_EQ(log.Count(engine::LogKind::Error), 1U) << c.error;
            EXPECT_TRUE(log.Contains(engine::LogKind::Error, c.error));
        }
        analytics.LogEvent("later");
        // "kept" and "later" are both waiting. Calls made after the finished start are queued as
        // well, as long as the core is not ready.
        EXPECT_EQ(analytics.PendingCount(), 2U);
        EXPECT_EQ(crashLog.PendingCount(), 1U);
        EXPECT_THAT(Sent(), IsEmpty());
        EXPECT_THAT(firebase::Suite::Current()->Crashlytics().Lines(), IsEmpty());
    }
}

TEST_F(FirebaseBackendsTest, TheQueueKeepsTheNewestCallsWithOneWarning) {
    Install({.dependencyDelayMilliseconds = 100});
    engine::LogCapture log;
    FirebaseAnalyticsManager analytics;
    engine::Task<bool> started = analytics.Initialize();
    // Five calls more than the queue holds. The oldest are dropped, so e0 to e4 are gone and e5 to
    // e10004 remain, 10000 in all, with one warning for the five.
    for (int i = 0; i < 10005; ++i) {
        analytics.LogEvent("e" + std::to_string(i));
    }
    EXPECT_EQ(analytics.PendingCount(), FirebaseCallQueue::Capacity);
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 1U);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "FirebaseAnalyticsManager"));
    frames.RunUntil([&] { return started.IsDone(); }, 100);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), FirebaseCallQueue::Capacity);
    EXPECT_EQ(sent.front(), "e5");
    EXPECT_EQ(sent.back(), "e10004");
}

// The expected line contains this function's name and file, which Log takes from the place of the
// call. Renaming either breaks the pattern in the test below.
void WriteCrashBreadcrumb(ILogManager& log) {
    log.Log("breadcrumb");
}

TEST_F(FirebaseBackendsTest, BreadcrumbsReachTheCrashLogInTheirLineFormOnceTheCoreHasStarted) {
    Install({.dependencyDelayMilliseconds = 50});
    FirebaseLogManager crashLog;
    WriteCrashBreadcrumb(crashLog);
    engine::Task<bool> started = crashLog.Initialize();
    // Made after Initialize but before the core is ready, so it is queued behind the first
    // breadcrumb; the third call, after the start, goes straight through.
    crashLog.Log("", "OnPauseButtonPressed", "Assets/Scripts/UI/LevelScene", 430);
    frames.RunUntil([&] { return started.IsDone(); }, 100);
    crashLog.Log("after", "Run", "a/b.cpp", 7);
    const std::vector<std::string>& lines = firebase::Suite::Current()->Crashlytics().Lines();
    ASSERT_EQ(lines.size(), 3U);
    // The line number is matched as digits only, because it moves with edits to this file.
    EXPECT_THAT(lines[0], ::testing::MatchesRegex(
                              "firebase_backends_test\\.cpp:[0-9]+: WriteCrashBreadcrumb: breadcrumb"));
    // An empty message leaves out the last part together with its colon. Of the path only the
    // piece after the last slash is kept, including an extension if there is one, as in "b.cpp".
    EXPECT_EQ(lines[1], "LevelScene:430: OnPauseButtonPressed");
    EXPECT_EQ(lines[2], "b.cpp:7: Run: after");
}

TEST_F(FirebaseBackendsTest, TheCoreStartsOnceForEveryBackEnd) {
    Install({.dependencyDelayMilliseconds = 0});
    engine::LogCapture log;
    FirebaseAnalyticsManager analytics;
    FirebaseLogManager crashLog;
    EXPECT_EQ(FirebaseManager::Initialize(), FirebaseManager::Initialize());
    analytics.Initialize().Result();
    crashLog.Initialize().Result();
    // These are the two lines that one core start writes. Two back-ends and two direct calls asked
    // for it, so a repeated start would raise the count.
    EXPECT_EQ(log.Count(engine::LogKind::Info), 2U);
    EXPECT_THROW(FirebaseAnalyticsManager(nullptr), std::invalid_argument);
    EXPECT_THROW(FirebaseLogManager(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace brenvik
