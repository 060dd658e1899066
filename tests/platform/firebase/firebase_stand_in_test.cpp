#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/log/log_capture.h"
#include "platform/firebase/analytics_sink.h"
#include "platform/firebase/crash_log.h"
#include "platform/firebase/remote_config.h"
#include "platform/firebase/suite.h"
#include "tests/support/simulated_frames.h"

namespace firebase {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class FirebaseStandInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side apart. The folder is
        // emptied first in case an earlier process with the same id left one behind.
        folder =
            fs::temp_directory_path() / ("boomgrid-firebase-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // device reads it.
    void WriteServer(const std::string& text) const { std::ofstream(folder / "server.json") << text; }
    // Each call builds a new device over the same two files, so a later one sees what an earlier
    // one stored. The clock captures the fixture and reads wallClock when it is called.
    RemoteConfig Device() const {
        return RemoteConfig(RemoteConfig::Options{.stateFile = folder / "device.json",
                                                  .serverFile = folder / "server.json",
                                                  .wallClock = [this] { return wallClock; }});
    }

    fs::path folder;
    // In milliseconds and fixed, so that a fetch time can be compared exactly.
    int64_t wallClock = 1'700'000'000'000;
};

TEST_F(FirebaseStandInTest, EventsKeepTheirOrderTypesAndTextsAcrossRuns) {
    const fs::path file = folder / "analytics.sqlite3";
    // Quotes and SQL in texts are only data: every value is bound, never spliced into a statement.
    const std::string hostile = "x'); DROP TABLE events; --\"";
    {
        // The scope closes this sink before the next one opens the file. Opening the file again is
        // what raises the run number from 1 to 2.
        AnalyticsSink sink(file);
        EXPECT_EQ(sink.Run(), 1);
        // The number 12 and the text "12" must come back as different types. The fractions 0.5 and
        // 0.25 are exact in binary, so they can be compared with plain equality.
        sink.Write(0.5, "first", {{"count", int64_t{12}}, {"ratio", 0.25}, {"text", std::string("12")}});
        sink.Write(1.0, hostile, {{hostile, hostile}});
    }
    AnalyticsSink again(file);
    EXPECT_EQ(again.Run(), 2);
    again.Write(0.0, "bare", {});
    const std::vector<SinkEvent> events = again.ReadAll();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].run, 1);
    EXPECT_EQ(events[0].simulatedSeconds, 0.5);
    EXPECT_THAT(events[0].parameters, ElementsAre(Parameter{"count", int64_t{12}}, Parameter{"ratio", 0.25},
                                                  Parameter{"text", std::string("12")}));
    EXPECT_EQ(events[1].name, hostile);
    EXPECT_EQ(events[2].run, 2);

    std::ostringstream dump;
    AnalyticsSink::Dump(file, dump);
    // The dump gives one JSON object per event with neither run nor time, so equal events give
    // equal text whenever they were sent. Numbers stand bare, texts are quoted, and the quote
    // inside the hostile name is escaped.
    EXPECT_EQ(dump.str(),
              "{\"name\":\"first\",\"parameters\":{\"count\":12,\"ratio\":0.25,\"text\":\"12\"}}\n"
              "{\"name\":\"x'); DROP TABLE events; --\\\"\",\"parameters\":{\"x'); DROP TABLE events; "
              "--\\\"\":\"x'); DROP TABLE events; --\\\"\"}}\n"
              "{\"name\":\"bare\",\"parameters\":{}}\n");
}

TEST_F(FirebaseStandInTest, DumpOfAFolderWithoutEventsPrintsNothingAndAForeignFileFails) {
    std::ostringstream dump;
    AnalyticsSink::Dump(folder / "analytics.sqlite3", dump);
    EXPECT_EQ(dump.str(), "");
    // SQLite creates a missing database by default when it opens one, so dumping must not leave an
    // empty file behind.
    EXPECT_FALSE(fs::exists(folder / "analytics.sqlite3"));
    std::ofstream(folder / "other.sqlite3") << "not a database";
    EXPECT_THROW(AnalyticsSink::Dump(folder / "other.sqlite3", dump), std::runtime_error);
}

TEST_F(FirebaseStandInTest, CrashLogAppendsOneLinePerBreadcrumbAcrossRuns) {
    // This temporary is gone at the end of the statement and stands for the first run.
    CrashLog(folder / "crashlytics.log").Log("a.cpp:1: Start: first");
    CrashLog second(folder / "crashlytics.log");
    second.Log("b.cpp:2: Run: two\nlines");
    // Lines() returns this object's own breadcrumbs with their text unchanged. The file holds both
    // runs, and there the line break becomes a space so that one breadcrumb stays one line.
    EXPECT_THAT(second.Lines(), ElementsAre("b.cpp:2: Run: two\nlines"));
    std::ifstream in(folder / "crashlytics.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "a.cpp:1: Start: first\nb.cpp:2: Run: two lines\n");
}

TEST_F(FirebaseStandInTest, AFetchTakesItsDelayInFramesAndItsValuesWaitForActivationEvenAcrossRuns) {
    testing_support::SimulatedFrames frames;
    WriteServer(R"({"values": {"ads_config": {"a": [1, 2]}, "n": 7}, "fetch_delay_ms": 300})");
    {
        RemoteConfig device = Device();
        EXPECT_EQ(device.LastFetchStatus(), RemoteConfig::StatusNoFetchYet);
        device.SetDefaultsAsync({{"ads_config", "{}"}, {"n", "1"}}).Result();
        EXPECT_FALSE(device.ActivateAsync().Result()) << "nothing fetched yet";
        engine::Task<void> fetch = device.FetchAsync(0);
        // 300 ms at 1/60 s frames: the 18th frame reaches it.
        EXPECT_EQ(frames.RunUntil([&] { return fetch.IsDone(); }, 100), 18);
        EXPECT_EQ(device.LastFetchStatus(), RemoteConfig::StatusSuccess);
        // The fetch time comes from the wall clock passed in the options, not from the simulated
        // frames.
        EXPECT_EQ(device.FetchTimeMilliseconds(), wallClock);
        EXPECT_EQ(device.GetString("ads_config"), "{}") << "fetched, not active";
    }
    // The next run's device has the fetch and activates it once.
    RemoteConfig next = Device();
    // No default is set for "n" here, so the 7 read below can only come from the fetch stored by
    // the previous device.
    next.SetDefaultsAsync({{"ads_config", "{}"}}).Result();
    EXPECT_TRUE(next.ActivateAsync().Result());
    // The first activation used up the fetch, so there is nothing new to activate.
    EXPECT_FALSE(next.ActivateAsync().Result());
    // A value that is a JSON object is handed out as compact text, without the spaces the server
    // file had.
    EXPECT_EQ(next.GetString("ads_config"), R"({"a":[1,2]})");
    EXPECT_EQ(next.GetLong("n"), 7);
    // This third device sets no defaults and activates nothing, so its value comes from the state
    // file.
    EXPECT_EQ(Device().GetString("ads_config"), R"({"a":[1,2]})") << "active values are kept too";
}

TEST_F(FirebaseStandInTest, AnUnusableServerFailsTheFetchWithOneErrorNamingIt) {
    testing_support::SimulatedFrames frames;
    struct Case {
        const char* text;  // null: no file at all
        const char* error;
    };
    const Case cases[] = {
        {nullptr, "cannot be read"},
        {"  \n", "is empty"},
        {"not json", "is not JSON"},
        {"[1]", "must be a JSON object"},
        {R"({"fetch_delay_ms": -1})", "fetch_delay_ms"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, so that the null case really has none.
        fs::remove(folder / "server.json");
        if (c.text != nullptr) {
            WriteServer(c.text);
        }
        // A new capture for each case keeps the error count from adding up over the loop.
        engine::LogCapture log;
        RemoteConfig device = Device();
        // An unusable file leaves no delay to wait for, so the fetch is done without a frame being
        // run.
        EXPECT_TRUE(device.FetchAsync(0).IsDone()) << c.error;
        EXPECT_EQ(device.LastFetchStatus(), RemoteConfig::StatusFailure) << c.error;
        ASSERT_EQ(log.Count(engine::LogKind::Error), 1U) << c.error;
        EXPECT_TRUE(log.Contains(engine::LogKind::Error, (folder / "server.json").string())) << c.error;
        EXPECT_TRUE(log.Contains(engine::LogKind::Error, c.error)) << c.error;
    }
    // The failure switch fails after the delay, and keeps what was fetched before.
    WriteServer(R"({"values": {"k": "old"}})");
    RemoteConfig device = Device();
    // This server names no delay, so the fetch completes at once. It is left unactivated on
    // purpose for the check at the end.
    device.FetchAsync(0).Result();
    WriteServer(R"({"values": {"k": "new"}, "fetch_delay_ms": 100, "fail": true})");
    engine::Task<void> failing = device.FetchAsync(0);
    EXPECT_FALSE(failing.IsDone());
    // 100 ms is 6 frames of 1/60 s, well inside the limit of 10.
    frames.RunUntil([&] { return failing.IsDone(); }, 10);
    EXPECT_EQ(device.LastFetchStatus(), RemoteConfig::StatusFailure);
    // True because the earlier fetch is still waiting. The failed one neither replaced nor dropped
    // it, so "old" becomes active.
    EXPECT_TRUE(device.ActivateAsync().Result());
    EXPECT_EQ(device.GetString("k"), "old");
}

TEST_F(FirebaseStandInTest, ValuesOfTheWrongKindGiveTheKindsDefaultAndOneWarningPerKey) {
    RemoteConfig device(RemoteConfig::Options{});
    // The last value is the largest 64-bit signed integer. A double cannot hold it exactly, so
    // reading it by way of one would not give INT64_MAX back.
    device.SetDefaultsAsync({{"text", "abc"}, {"yes", "Yes"}, {"num", "2.5"}, {"big", "9223372036854775807"}})
        .Result();
    engine::LogCapture log;
    EXPECT_EQ(device.GetLong("text"), 0);
    EXPECT_EQ(device.GetDouble("text"), 0.0);
    EXPECT_FALSE(device.GetBool("text"));
    // Three reads of the same key as three kinds give one warning, because warnings are counted
    // per key.
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 1U);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "\"text\""));
    EXPECT_TRUE(device.GetBool("yes"));
    EXPECT_EQ(device.GetDouble("num"), 2.5);
    // Text with a fraction is not a whole number: it gives 0 and a warning, and is not cut down to
    // 2.
    EXPECT_EQ(device.GetLong("num"), 0);
    EXPECT_EQ(device.GetLong("big"), INT64_MAX);
    EXPECT_EQ(device.GetString("missing"), "");
    EXPECT_EQ(device.GetLong("missing"), 0);
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 2U) << "\"num\" once; a missing key is no warning";
}

TEST_F(FirebaseStandInTest, TheCoreAnswersItsStatusAfterItsDelay) {
    testing_support::SimulatedFrames frames;
    Suite suite(SuiteOptions{.dependencyStatus = "UnavailableOther", .dependencyDelayMilliseconds = 100});
    engine::Task<std::string> check = suite.CheckAndFixDependenciesAsync();
    // 100 ms at 1/60 s a frame is reached on the 6th frame.
    EXPECT_EQ(frames.RunUntil([&] { return check.IsDone(); }, 60), 6);
    EXPECT_EQ(check.Result(), "UnavailableOther");
    // Asking for the status must not create the default instance as a side effect.
    EXPECT_FALSE(suite.IsDefaultInstanceCreated());
}

}  // namespace
}  // namespace firebase
