/*
 * Checks the game's start-up, from initialising and registering the services to showing the menu.
 * The first tests call the service helper directly and finish each service by hand through a
 * promise, while the later ones mostly load the splash scene in a headless app and step it until a
 * condition holds. The service locator, preferences, asset root, host, store and Firebase suite
 * are shared by the whole process, so tests reset what they install. A simulated back end has to
 * be installed before the splash is loaded. Expected times are simulated seconds, which show how
 * long start-up waited.
 */
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/firebase_log_manager.h"
#include "framework/analytics/firebase_manager.h"
#include "framework/analytics/firebase_remote_config_manager.h"
#include "framework/analytics/null_log_manager.h"
#include "framework/core/audio_manager.h"
#include "framework/core/service_locator.h"
#include "framework/native/plugin_manager.h"
#include "game/app/demo_platform.h"
#include "game/app/service_utils.h"
#include "game/app/splash_scene.h"
#include "game/services/ad_removal_ads_manager.h"
#include "game/services/audio.h"
#include "game/services/click_event.h"
#include "game/services/iap_manager.h"
#include "game/services/null_ads_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/transition_layer.h"
#include "platform/engine/app/app.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/log/log_capture.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/firebase/suite.h"
#include "platform/host/host.h"
#include "platform/store/store_simulator.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Two separate interfaces let a test register two services side by side and look each one up on
// its own.
class ITestService : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "ITestService";
};
class IOtherTestService : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "IOtherTestService";
};

// Initialises when the test says so, with the answer the test gives.
template <class Interface>
class ManualService : public Interface {
  public:
    // The task stays pending until the test sets a result or an exception on the promise, so a
    // test decides the order in which services finish.
    engine::Task<bool> Initialize() override { return ready.GetTask(); }
    void Destroy() override {}
    engine::Promise<bool> ready;
};

TEST(ServiceUtilsTest, NothingIsRegisteredUntilEveryServiceHasFinishedAndFalseStillCounts) {
    brenvik::ServiceLocator::ResetForTests();
    auto first = std::make_shared<ManualService<ITestService>>();
    auto second = std::make_shared<ManualService<IOtherTestService>>();
    engine::Task<void> done = ServiceUtils::InitializeThenProvide(
        {ServiceUtils::Entry::Of(first), ServiceUtils::Entry::Of(second)});
    // The second service finishes first, and with false. It must still be unknown to the locator,
    // because the first one is pending.
    second->ready.SetResult(false);
    EXPECT_THROW(brenvik::ServiceLocator::Resolve<IOtherTestService>(), std::runtime_error);
    first->ready.SetResult(true);
    // No app is running here to step frames, so the combined task has to be complete by the time
    // SetResult returns.
    ASSERT_TRUE(done.IsDone());
    EXPECT_EQ(brenvik::ServiceLocator::Resolve<ITestService>(), first);
    EXPECT_EQ(brenvik::ServiceLocator::Resolve<IOtherTestService>(), second);
}

TEST(ServiceUtilsTest, FailedInitialisationFailsOnceAllHaveFinishedAndRegistersNothing) {
    brenvik::ServiceLocator::ResetForTests();
    auto failing = std::make_shared<ManualService<ITestService>>();
    auto slow = std::make_shared<ManualService<IOtherTestService>>();
    engine::Task<void> done = ServiceUtils::InitializeThenProvide(
        {ServiceUtils::Entry::Of(failing), ServiceUtils::Entry::Of(slow)});
    failing->ready.SetException(std::make_exception_ptr(std::runtime_error("no config")));
    // The failure is already known, but the combined task holds it back until the slow service has
    // finished too.
    EXPECT_FALSE(done.IsDone());
    slow->ready.SetResult(true);
    EXPECT_TRUE(done.IsFaulted());
    // This service succeeded, yet it is not registered, because one failure keeps the whole group
    // out.
    EXPECT_THROW(brenvik::ServiceLocator::Resolve<IOtherTestService>(), std::runtime_error);
}

// Fails before it has a task to give back.
class ThrowingService : public ITestService {
  public:
    engine::Task<bool> Initialize() override { throw std::runtime_error("no config"); }
    void Destroy() override {}
};

TEST(ServiceUtilsTest, AnInitialiseThatThrowsAtOnceStillLetsTheLaterServicesStart) {
    brenvik::ServiceLocator::ResetForTests();
    auto throwing = std::make_shared<ThrowingService>();
    auto later = std::make_shared<ManualService<IOtherTestService>>();
    engine::Task<void> done = ServiceUtils::InitializeThenProvide(
        {ServiceUtils::Entry::Of(throwing), ServiceUtils::Entry::Of(later)});
    // Had the exception stopped the loop over the services, the task would not be waiting for the
    // second one.
    EXPECT_FALSE(done.IsDone()) << "the later service is still initialising";
    later->ready.SetResult(true);
    ASSERT_TRUE(done.IsFaulted());
    // Reading the result throws the stored failure again with its type kept, which is how a caller
    // gets to see it.
    EXPECT_THROW(done.Result(), std::runtime_error);
    EXPECT_THROW(brenvik::ServiceLocator::Resolve<IOtherTestService>(), std::runtime_error);
}

TEST(ServiceUtilsTest, AudioTableHasEveryClipAtItsVolume) {
    const brenvik::AudioInfos infos = ServiceUtils::CreateAudioInfos();
    // The count notices an added or dropped clip; the paths and volumes below only sample the
    // table.
    ASSERT_EQ(infos.size(), 30U);
    EXPECT_EQ(infos.at(Audio::Click)->Path(), "Audio/sfx-click");
    EXPECT_EQ(infos.at(Audio::PickSkate)->Volume(), 0.5f);
    EXPECT_EQ(infos.at(Audio::Menu)->Path(), "Audio/bgm-menu");
    EXPECT_EQ(infos.at(Audio::Menu)->Volume(), 0.3f);
    EXPECT_EQ(infos.at(Audio::NotEnoughCoinGem)->Path(), "Audio/sfx-not-enough-coin-gem");
    EXPECT_EQ(infos.at(Audio::TransitionTheme)->Path(), "Audio/bgm-theme-transition");
}

// Writes a mono 16-bit PCM clip of 16 data bytes, which is 8 samples or one millisecond at 8000
// Hz. The numbers are written in the machine's own byte order, and the format wants little-endian,
// so this relies on a little-endian machine.
void WriteWav(const fs::path& file) {
    const uint32_t dataBytes = 16;
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus 16
    // of data give 52, for a file of 60 bytes.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, 8000);
    // Bytes per second follow from the rate and the sample size: 8000 samples of 2 bytes make
    // 16000. Change them together.
    u32(out, 16000);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    const std::string silence(dataBytes, '\0');
    out.write(silence.data(), dataBytes);
}

// A headless app over a small asset folder of its own (the two configs, the UI layouts and a silent
// clip for every entry of the audio table) and an in-memory preferences store.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        brenvik::ServiceLocator::ResetForTests();
        // The play history outlives a test, and music left from an earlier one would make
        // MenuMusicPlaying true too soon.
        engine::AudioDevice::ClearHistory();
        // The process id and the test's name together give each test its own folder, also when
        // several processes run at once.
        root = fs::temp_directory_path() /
               ("boomgrid-startup-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted run may have left a folder with the same name behind.
        fs::remove_all(root);
        fs::create_directories(root / "Configs");
        std::ofstream(root / "Configs" / "ads_config_android.json") << "{}";
        std::ofstream(root / "Configs" / "analytics_config.json") << "{}";
        // The menu is built from its layout files.
        fs::create_directories(root / "Prefabs");
        // The copy creates the last folder of the target path but not its parents, which is why
        // Prefabs is made first.
        fs::copy(fs::path(BOOMGRID_SOURCE_DIR) / "assets" / "Prefabs" / "UI", root / "Prefabs" / "UI",
                 fs::copy_options::recursive);
        // The clips come from the same table that start-up uses, so a new entry gets its file
        // without a change here. For example, the path Audio/sfx-click becomes Audio/sfx-click.wav
        // under the root.
        for (const auto& [id, info] : ServiceUtils::CreateAudioInfos()) {
            WriteWav(root / (info->Path() + ".wav"));
        }
        engine::Assets::SetRoot(root);
        engine::SetSharedPreferences(std::make_shared<engine::MemoryPreferences>());
    }
    void TearDown() override {
        engine::SetSharedPreferences(nullptr);
        engine::Assets::SetRoot({});
        fs::remove_all(root);
        brenvik::ServiceLocator::ResetForTests();
    }

    // Waits only for the splash scene itself to load. Service initialisation and the move to the
    // menu go on in the frames the test runs afterwards, so anything start-up should find must be
    // installed before this call.
    void Start(engine::App& app) {
        SplashScene::RegisterScenes(app);
        app.Scenes().LoadScene(SplashScene::SceneName).Result();
    }
    static bool OnMenu(engine::App& app) { return app.Scenes().Current()->FindFirst<MenuScene>() != nullptr; }
    static bool MenuMusicPlaying() {
        // The history keeps what has been played, so this also holds if the music started some
        // frames ago.
        for (const auto& record : engine::AudioDevice::History()) {
            if (record.kind == engine::PlayKind::Music && record.path == "Audio/bgm-menu") {
                return true;
            }
        }
        return false;
    }

    fs::path root;
};

TEST_F(StartupTest, SplashPlaysTheMenuMusicWaitsAndFadesOverToTheMenu) {
    engine::App app(engine::AppOptions{.headless = true});
    Start(app);
    // The splash is loaded, but no frame has been run by the test yet and the services are not
    // registered.
    EXPECT_THROW(brenvik::ServiceLocator::Resolve<IStoreManager>(), std::runtime_error);

    // Services are up within a few frames; the music starts while the splash is still shown.
    ASSERT_TRUE(app.RunUntil([&] { return MenuMusicPlaying(); }, 10));
    EXPECT_TRUE(app.Input().IsMultiTouchEnabled());
    EXPECT_EQ(app.TargetFrameRate(), 60);
    // Finding the splash here proves that the music did not wait for the menu.
    EXPECT_NE(app.Scenes().Current()->FindFirst<SplashScene>(), nullptr);
    EXPECT_NO_THROW(brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>());
    EXPECT_NO_THROW(brenvik::ServiceLocator::Resolve<IStoreManager>());

    ASSERT_TRUE(app.RunUntil([&] { return OnMenu(app); }, 600));
    EXPECT_NEAR(app.SimulatedSeconds(), 3.33, 0.05);
    EXPECT_TRUE(TransitionLayer::Instance().IsShown());  // opaque, about to fade out
    // These frames let the fade run out. The layer must then be hidden and its alpha exactly zero,
    // not just close to it.
    app.RunFrames(20);
    EXPECT_FALSE(TransitionLayer::Instance().IsShown());
    EXPECT_EQ(TransitionLayer::Instance().Alpha(), 0.0f);
}

// Joins each transcript entry with its tag and message, leaving out an absent part together with
// its space. A host must be installed, since the current one is used unchecked.
std::vector<std::string> HostEntries() {
    std::vector<std::string> entries;
    for (const host::TranscriptEntry& entry : host::Host::Current()->GetTranscript().Entries()) {
        entries.push_back(entry.entry + (entry.tag ? " " + *entry.tag : "") +
                          (entry.message ? " " + *entry.message : ""));
    }
    return entries;
}

TEST_F(StartupTest, WithTheSimulatedHostTheSplashStartsItFirstAndStillReachesTheMenu) {
    engine::App app(engine::AppOptions{.headless = true});
    host::Host::Install(std::make_unique<host::Host>(host::HostOptions{}));
    Start(app);
    ASSERT_TRUE(app.RunUntil([&] { return OnMenu(app); }, 600));
    // The same time as without a host: starting it must not delay the menu.
    EXPECT_NEAR(app.SimulatedSeconds(), 3.33, 0.05);
    // Asking for tracking authorisation sends nothing.
    EXPECT_EQ(HostEntries(),
              (std::vector<std::string>{"setActivity present", "initializePlugins 2.10.3",
                                        "MessageBridge.initialize receiver", "Thread.initialize receiver"}));
    // The plugin manager and the host are process-wide, so both are put back before the next test.
    // The manager is reset while the host is still installed.
    brenvik::PluginManager::Reset();
    host::Host::Install(nullptr);
}

TEST_F(StartupTest, StartUpWaitsForTheAppStoreAtMostOneSecondAndSyncsAdRemovalWithItsReceipt) {
    struct Case {
        const char* name;
        const char* outcome;
        double menuSeconds;
        int removeAds;
        const char* price;
    };
    // Without a store the menu comes at 3.33 s; the store's start takes 0.3 s, and one that never
    // answers holds start-up for the one second it is given.
    const Case cases[] = {
        {"answering", nullptr, 3.63, 1, "$9.99"},
        {"never answering", "never", 4.33, 0, ""},
    };
    for (const Case& c : cases) {
        // Each round gets empty preferences, so that nothing saved in the first can reach the
        // second, which expects a balance of 0.
        engine::SetSharedPreferences(std::make_shared<engine::MemoryPreferences>());
        // Both rounds own the receipt, but only a store that answers can turn it into ad removal.
        // The file is complete before the simulator that is given its path is built.
        std::ofstream(root / "store_purchases.json") << R"({"receipts":["zephyl_remove_ads"]})";
        auto simulator = std::make_shared<store::StoreSimulator>(
            store::StoreOptions{.recordsFile = root / "store_purchases.json"});
        // A null outcome leaves the simulator's normal answer in place. The parsed value is
        // dereferenced unchecked, so the table may hold only outcomes that Parse accepts.
        if (c.outcome != nullptr) {
            simulator->SetNextOutcome(*store::ScriptedOutcome::Parse(c.outcome));
        }
        store::StoreSimulator::Install(simulator);
        {
            // The inner scope ends the app before the simulator is removed and the locator is
            // emptied.
            engine::App app(engine::AppOptions{.headless = true});
            Start(app);
            ASSERT_TRUE(app.RunUntil([&] { return OnMenu(app); }, 600)) << c.name;
            EXPECT_NEAR(app.SimulatedSeconds(), c.menuSeconds, 0.05) << c.name;
            // With no answer the receipt is never synced and the price stays empty, yet the menu
            // still opens: 3.33 s plus the full second gives 4.33 s.
            EXPECT_EQ(brenvik::ServiceLocator::Resolve<IStoreManager>()->GetBalance("remove_ads"),
                      c.removeAds)
                << c.name;
            EXPECT_EQ(brenvik::ServiceLocator::Resolve<IIapManager>()->GetItemPrice("gem_pack_2"), c.price)
                << c.name;
            // The purchase manager is shut down while the app and the simulated store still exist.
            brenvik::ServiceLocator::Resolve<IIapManager>()->Destroy();
        }
        store::StoreSimulator::Install(nullptr);
        brenvik::ServiceLocator::ResetForTests();
    }
}

TEST_F(StartupTest, ThePlatformDemoPrintsEveryAnswerAndAsksInOrder) {
    // Runs the whole demo in a new app and returns its printed text with the tags of the host's
    // answers. All of that is copied out before the host is removed, so runs can be compared
    // afterwards.
    const auto demo = [&](bool withHost) {
        engine::App app(engine::AppOptions{.headless = true});
        if (withHost) {
            // The data folder is the test's own and is kept between calls, so a second host finds
            // what the first one stored.
            host::Host::Install(std::make_unique<host::Host>(host::HostOptions{.dataDir = root}));
        }
        std::ostringstream out;
        EXPECT_EQ(PlatformDemo::Run(app, out), 0) << out.str();
        std::vector<std::string> answered;
        if (withHost) {
            for (const host::TranscriptEntry& entry : host::Host::Current()->GetTranscript().Entries()) {
                // Only calls back into the game count as answers. Each is expected to carry a tag,
                // which is read without a check.
                if (entry.entry == "callCpp") {
                    answered.push_back(*entry.tag);
                }
            }
        }
        brenvik::PluginManager::Reset();
        host::Host::Install(nullptr);
        return std::pair{out.str(), answered};
    };
    const auto [first, answered] = demo(true);
    // The number at the end of each tag rises from 0 to 2, and the tags stand in the order the
    // answers came, so a request answered out of turn would show.
    EXPECT_EQ(answered, (std::vector<std::string>{"Platform_getDeviceId0", "Platform_testConnection1",
                                                  "Platform_getInstallReferrer2"}));
    for (const char* line : {"GetViewSize = 1280x720\n", "TestConnection(example.com, 0.2) = true\n",
                             "RequestTrackingAuthorization = Other\n", "GetVersionCode = 1\n"}) {
        EXPECT_NE(first.find(line), std::string::npos) << line << first;
    }
    // One data folder, one device.
    const auto deviceLine = [](const std::string& text) {
        // Cuts out the text from the label up to the end of its line, without the line break, so
        // the identifiers of two runs can be compared.
        const std::size_t at = text.find("GetDeviceId = ");
        return text.substr(at, text.find('\n', at) - at);
    };
    EXPECT_EQ(deviceLine(demo(true).first), deviceLine(first));
    // Two empty identifiers would also be equal, so this makes sure that there is something after
    // the label.
    EXPECT_GT(deviceLine(first).size(), std::string("GetDeviceId = ").size());

    // Without a host the demo still has to finish with 0, and answers that come from the host are
    // printed as empty text.
    const std::string inert = demo(false).first;
    EXPECT_NE(inert.find("GetDeviceId = \n"), std::string::npos) << inert;
    EXPECT_NE(inert.find("GetVersionCode = \n"), std::string::npos) << inert;
}

TEST_F(StartupTest, MissingConfigurationStopsStartUpOnTheSplashWithOneLoggedFailure) {
    // SetUp has just written this file; taking it away makes one part of the configuration fail
    // while the rest stays valid.
    fs::remove(root / "Configs" / "analytics_config.json");
    engine::LogCapture log;
    engine::App app(engine::AppOptions{.headless = true});
    Start(app);
    // Long enough for the menu to have opened if start-up had gone on: the test with a failing
    // menu load gets past the splash in the same 300 frames.
    app.RunFrames(300);
    EXPECT_NE(app.Scenes().Current()->FindFirst<SplashScene>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 1U);
    EXPECT_TRUE(log.Contains(engine::LogKind::Exception, "Configs/analytics_config"));
    // The audio service does not depend on the missing file by name, but one failure keeps it
    // unregistered too.
    EXPECT_THROW(brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>(), std::runtime_error);
}

TEST_F(StartupTest, AnalyticsWritesToTheGameLogAndTheInertAdsServiceAnswers) {
    engine::App app(engine::AppOptions{.headless = true});
    Start(app);
    ASSERT_TRUE(app.RunUntil([&] { return OnMenu(app); }, 600));
    // Capturing starts only once the menu is up, so the lines found below cannot come from
    // start-up.
    engine::LogCapture log;
    auto analytics = brenvik::ServiceLocator::Resolve<brenvik::IAnalyticsManager>();
    analytics->PushScreen("menu_scene");
    analytics->LogEvent(ClickEvent("settings"));
    EXPECT_TRUE(log.Contains(engine::LogKind::Info, "PushScreen: current_screen = menu_scene"));
    EXPECT_TRUE(log.Contains(engine::LogKind::Info, "LogEvent: [track_click] [button=settings]"));
    // With no Firebase suite installed, the log service has to be the null one.
    EXPECT_NE(std::dynamic_pointer_cast<brenvik::NullLogManager>(
                  brenvik::ServiceLocator::Resolve<brenvik::ILogManager>()),
              nullptr);

    // The inert service stands behind the one that keeps interstitials from players who removed ads.
    auto adFree =
        std::dynamic_pointer_cast<AdRemovalAdsManager>(brenvik::ServiceLocator::Resolve<IAdsManager>());
    // The checks on both casts stop the test here, because the pointers are dereferenced right
    // after them.
    ASSERT_NE(adFree, nullptr);
    auto ads = std::dynamic_pointer_cast<NullAdsManager>(adFree->Inner());
    ASSERT_NE(ads, nullptr);
    // The answer has to be set before the ad is shown. The task then finishes while frames run, so
    // the test steps the app before reading it.
    ads->SetNextRewardedResult(brenvik::AdResult::Canceled);
    engine::Task<AdAnswer> rewarded = ads->ShowRewardedAd();
    ASSERT_TRUE(app.RunUntil([&] { return rewarded.IsDone(); }, 70));
    EXPECT_EQ(rewarded.Result(), (AdAnswer{false, "Canceled"}));
}

TEST_F(StartupTest, WithTheFirebaseSuiteTheFirebaseBackEndsServeAfterTheCoresStart) {
    // Whichever way the test ends, the later tests start without a suite.
    struct SuiteRelease {
        // A failed ASSERT returns from the test at once, so the clean-up sits in a destructor. The
        // object is declared before the app and is therefore destroyed after it, which keeps the
        // suite in place for as long as the app lives.
        ~SuiteRelease() {
            brenvik::FirebaseManager::Reset();
            firebase::Suite::Install(nullptr);
        }
    } release;
    // Clears whatever an earlier test left in the manager, so that it starts with the suite
    // installed next.
    brenvik::FirebaseManager::Reset();
    firebase::Suite::Install(std::make_unique<firebase::Suite>(firebase::SuiteOptions{}));
    engine::App app(engine::AppOptions{.headless = true});
    Start(app);
    ASSERT_TRUE(app.RunUntil([&] { return OnMenu(app); }, 600));
    // The core's 100 ms come before the splash's wait.
    EXPECT_NEAR(app.SimulatedSeconds(), 3.43, 0.05);
    EXPECT_NE(std::dynamic_pointer_cast<brenvik::FirebaseLogManager>(
                  brenvik::ServiceLocator::Resolve<brenvik::ILogManager>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<brenvik::FirebaseRemoteConfigManager>(
                  brenvik::ServiceLocator::Resolve<brenvik::IRemoteConfigManager>()),
              nullptr);
    brenvik::ServiceLocator::Resolve<brenvik::IAnalyticsManager>()->LogEvent(ClickEvent("settings"));
    const std::vector<firebase::SinkEvent> events = firebase::Suite::Current()->Analytics().ReadAll();
    // Exactly one event also means that start-up and the opening of the menu sent none of their
    // own.
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].name, "track_click");
}

TEST_F(StartupTest, FailingMenuLoadIsLoggedAsMessageThenTrace) {
    engine::LogCapture log;
    engine::App app(engine::AppOptions{.headless = true});
    Start(app);
    // Registered after the splash has loaded, this takes the place of the menu scene that Start
    // registered, and the splash meets it when it moves on.
    app.Scenes().Register(std::string(MenuScene::SceneName),
                          [](engine::Scene&) { throw std::runtime_error("menu prefab is broken"); });
    app.RunFrames(300);
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries()) {
        if (entry.kind == engine::LogKind::Error) {
            errors.push_back(entry.message);
        }
    }
    // One failure gives two error entries in a fixed order: first the bare message, then a text
    // that names the exception's type.
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0], "menu prefab is broken");
    EXPECT_NE(errors[1].find("std::runtime_error"), std::string::npos);
    // The failure was caught and logged as errors, unlike a missing configuration file, which is
    // logged as an exception.
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 0U);
}

}  // namespace
}  // namespace game
