// Remote configuration over the suite's stand-in, run after run on one data folder: the one-second
// limit of the start, activation of a late fetch at the next start, and the kept fetch time.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/analytics/firebase_manager.h"
#include "framework/analytics/firebase_remote_config_manager.h"
#include "framework/analytics/firebase_utils.h"
#include "framework/analytics/null_remote_config_manager.h"
#include "framework/core/data_manager.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/firebase/suite.h"
#include "tests/support/simulated_frames.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

constexpr const char* AdsConfigAsset = R"({"networks":[{"name":"admob"}]})";

// The folder, the wall clock, the prefs and the data manager last for the whole test, while each
// Start replaces the suite and the service. What one run leaves for the next can therefore travel
// only through the folder and the prefs.
class FirebaseRemoteConfigManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests apart when several run at once on the same
        // machine.
        folder =
            fs::temp_directory_path() / ("boomgrid-remote-config-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The manager is reset before the suite under it is removed, and the folder goes last
        // because the suite was given it as its data folder.
        FirebaseManager::Reset();
        firebase::Suite::Install(nullptr);
        fs::remove_all(folder);
    }

    // The value is pasted into the JSON as it is, so a string has to bring its own quotes:
    // R"("fast")" serves the text fast, while {"networks":[]} serves a document.
    void Serve(int fetchDelayMilliseconds, const std::string& adsConfig) const {
        std::ofstream(folder / "server.json") << R"({"values": {"ads_config": )" << adsConfig
                                              << R"(}, "fetch_delay_ms": )" << fetchDelayMilliseconds << "}";
    }

    /// One start of the game: a new suite over the folder, a new service over the kept prefs.
    struct Run {
        // Declared first, so that it is built before the service starts and destroyed after the
        // service and its task. The pointer keeps the object in place when a Run is moved.
        std::unique_ptr<testing_support::SimulatedFrames> frames =
            std::make_unique<testing_support::SimulatedFrames>();
        std::shared_ptr<FirebaseRemoteConfigManager> service;
        engine::Task<bool> started;
        int framesToStart = 0;
    };
    // Installs a fresh suite, then runs frames until the start is done. Whatever a caller sets in
    // the options is kept, apart from the data folder, the server file and the clock, which are
    // overwritten here.
    Run Start(firebase::SuiteOptions options = {}) {
        FirebaseManager::Reset();
        options.dataDir = folder;
        options.remoteConfigServer = folder / "server.json";
        // Reads the member at each call, so a test that moves wallClock also moves the time an
        // installed suite sees.
        options.wallClock = [this] { return wallClock; };
        firebase::Suite::Install(std::make_unique<firebase::Suite>(std::move(options)));
        Run run;
        // No test serves "flag", so its value can only come from these defaults.
        run.service = std::make_shared<FirebaseRemoteConfigManager>(
            data, RemoteConfigDefaults{{"ads_config", std::string(AdsConfigAsset)}, {"flag", true}});
        run.started = run.service->Initialize();
        // 600 frames are ten seconds, far above the one-second limit. A start that hangs ends here
        // with a wrong count instead of looping on.
        run.framesToStart = run.frames->RunUntil([&] { return run.started.IsDone(); }, 600);
        return run;
    }
    // The fallback text tells a key that was never written from one that holds an empty value.
    std::string Stored() const { return prefs->GetString(FirebaseRemoteConfigManager::DataKey, "(none)"); }

    fs::path folder;
    // Milliseconds. The trailing 123 makes the cut to whole seconds visible: 1'700'000'000'123 /
    // 1000 is stored as 1700000000.
    int64_t wallClock = 1'700'000'000'123;
    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    std::shared_ptr<DefaultDataManager> data = std::make_shared<DefaultDataManager>(prefs);
};

TEST_F(FirebaseRemoteConfigManagerTest, AFirstStartOfflineWaitsOneSecondAndServesTheShippedDefaults) {
    std::ofstream(folder / "server.json") << R"({"fetch_delay_ms": 60000, "fail": true})";
    Run run = Start();
    // The fetch would take 60 seconds, so the limit ends the wait: 60 frames of 1/60 s.
    EXPECT_EQ(run.framesToStart, 60);
    EXPECT_TRUE(run.started.Result());
    EXPECT_EQ(run.service->GetString("ads_config"), AdsConfigAsset);
    EXPECT_TRUE(run.service->GetBool("flag"));
    // The epoch stands for "never fetched".
    EXPECT_EQ(run.service->Timestamp(), std::chrono::system_clock::time_point{});
    EXPECT_EQ(Stored(), "(none)");
}

TEST_F(FirebaseRemoteConfigManagerTest, AThreeSecondFetchIsActivatedAtTheNextStartWithItsFetchTime) {
    Serve(3000, R"({"networks":[]})");
    {
        // The scope ends the first run, with its frames and service, before the second one is
        // built.
        Run first = Start();
        // Three seconds are 180 frames and the core takes about 6 more. The 60 frames of the start
        // and the 200 after it make 260, enough for the fetch to land.
        EXPECT_EQ(first.framesToStart, 60);
        EXPECT_EQ(first.service->GetString("ads_config"), AdsConfigAsset);
        // The fetch goes on after the start and lands, fetched but not active.
        first.frames->RunUntil([] { return false; }, 200);
        EXPECT_EQ(first.service->GetString("ads_config"), AdsConfigAsset);
        EXPECT_EQ(Stored(), "(none)");
    }
    // The wall clock moves only when the test moves it, so this is the second in which the first
    // fetch landed. The day added next makes a stored time taken from the second start stand out.
    const int64_t firstFetch = wallClock / 1000;
    wallClock += 86'400'000;
    Run second = Start();
    // The second run's own fetch takes three seconds too and cannot be in yet, so this value is
    // the one the first run fetched.
    EXPECT_EQ(second.service->GetString("ads_config"), R"({"networks":[]})");
    EXPECT_EQ(Stored(), "{\"fetch_time\":" + std::to_string(firstFetch) + "}");
    EXPECT_EQ(second.service->Timestamp(),
              std::chrono::system_clock::time_point(std::chrono::seconds(firstFetch)));
    EXPECT_TRUE(second.service->GetBool("flag")) << "keys the server lacks keep their defaults";
}

TEST_F(FirebaseRemoteConfigManagerTest, AFetchWithinTheSecondIsActivatedInTheSameStart) {
    Serve(300, R"("fast")");
    Run run = Start();
    // The core's 100 ms and the fetch's 300 ms, in frames of 1/60 s.
    EXPECT_EQ(run.framesToStart, 24);
    EXPECT_EQ(run.service->GetString("ads_config"), "fast");
    EXPECT_EQ(Stored(), "{\"fetch_time\":" + std::to_string(wallClock / 1000) + "}");
}

TEST_F(FirebaseRemoteConfigManagerTest, WithoutTheCoreTheDefaultsServeAndNothingIsStored) {
    // With no delay, a fetch that ran would be in at once and "remote" would show below.
    Serve(0, R"("remote")");
    Run run = Start({.dependencyStatus = "UnavailableOther"});
    EXPECT_TRUE(run.started.Result());
    // The core's 100 ms are 6 frames and one is spare, so a failed core must end the start without
    // using up the one-second limit.
    EXPECT_LE(run.framesToStart, 7);
    EXPECT_EQ(run.service->GetString("ads_config"), AdsConfigAsset);
    EXPECT_EQ(Stored(), "(none)");
}

TEST_F(FirebaseRemoteConfigManagerTest, FetchTimesAfter2038AreKeptWhole) {
    // In seconds this is 4102444800, above the signed 32-bit maximum of 2147483647. Narrowed to 32
    // bits it would turn negative.
    wallClock = int64_t{4'102'444'800'000};  // 2100-01-01
    Serve(0, R"("later")");
    Run run = Start();
    EXPECT_EQ(Stored(), "{\"fetch_time\":4102444800}");
    EXPECT_EQ(run.service->Timestamp().time_since_epoch(), std::chrono::seconds(4'102'444'800));
}

TEST(RemoteConfigDefaultsTest, BeforeFirebaseTheDefaultMustBeThereAndOfTheKindAsked) {
    auto data = std::make_shared<DefaultDataManager>(std::make_shared<engine::MemoryPreferences>());
    FirebaseRemoteConfigManager firebase(data,
                                         R"({"n": 3, "x": 0.5, "on": false, "s": "t", "doc": {"a": [1]}})");
    NullRemoteConfigManager null(R"({"n": 3, "x": 0.5, "on": false, "s": "t", "doc": {"a": [1]}})");
    // Neither service has been initialized here, and both must answer alike through the interface.
    for (IRemoteConfigManager* service :
         {static_cast<IRemoteConfigManager*>(&firebase), static_cast<IRemoteConfigManager*>(&null)}) {
        EXPECT_EQ(service->GetLong("n"), 3);
        EXPECT_EQ(service->GetDouble("x"), 0.5);
        EXPECT_FALSE(service->GetBool("on"));
        EXPECT_EQ(service->GetString("s"), "t");
        EXPECT_EQ(service->GetString("doc"), R"({"a":[1]})");
        EXPECT_THROW(service->GetString("missing"), std::out_of_range);
        // Kinds are not converted: the integer 3 is not widened to a double and a bool is not
        // turned into text. Only documents are read as strings, because that is how they are kept.
        EXPECT_THROW(service->GetDouble("n"), std::invalid_argument);
        EXPECT_THROW(service->GetString("on"), std::invalid_argument);
    }
    EXPECT_TRUE(null.Initialize().Result());
    // Unlike the Firebase service, which reports the epoch until something is fetched, this one
    // reports a later time.
    EXPECT_GT(null.Timestamp(), std::chrono::system_clock::time_point{});
    EXPECT_THROW(FirebaseRemoteConfigManager(nullptr, RemoteConfigDefaults{}), std::invalid_argument);
}

TEST(RemoteConfigDefaultsTest, JsonDefaultsKeepValuesAndTurnDocumentsIntoCompactText) {
    const RemoteConfigDefaults defaults = FirebaseUtils::ParseDefaults(
        R"({"ads_config": {"a": [1, 2], "b": {"c": "d"}}, "list": [ 1 ], "n": -7, "x": 1.5, "on": true,
            "s": "text", "huge": 18446744073709551615, "gone": null})");
    EXPECT_EQ(std::get<std::string>(defaults.at("ads_config")), R"({"a":[1,2],"b":{"c":"d"}})");
    EXPECT_EQ(std::get<std::string>(defaults.at("list")), "[1]");
    EXPECT_EQ(std::get<int64_t>(defaults.at("n")), -7);
    EXPECT_EQ(std::get<double>(defaults.at("x")), 1.5);
    EXPECT_TRUE(std::get<bool>(defaults.at("on")));
    EXPECT_EQ(std::get<std::string>(defaults.at("s")), "text");
    // 2^64 - 1 does not fit an int64_t, so the number is kept as a double, rounded in the same way
    // as the literal here.
    EXPECT_EQ(std::get<double>(defaults.at("huge")), 18446744073709551615.0);
    // A null entry is dropped, so asking for it later is the same as asking for a missing key.
    EXPECT_EQ(defaults.count("gone"), 0U);
    // Valid JSON whose top level is not an object is refused with the same exception as text that
    // does not parse.
    for (const char* notAnObject : {"[]", "3", "not json", ""}) {
        EXPECT_THROW(FirebaseUtils::ParseDefaults(notAnObject), std::invalid_argument) << notAnObject;
    }
}

}  // namespace
}  // namespace brenvik
