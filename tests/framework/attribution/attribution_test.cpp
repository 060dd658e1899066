/*
 * Runs the two attribution plugins through the plugin manager, once over an installed host and
 * once without one. With a host, each operation must appear in the host's transcript in call order
 * with its secrets shortened, and the ids must match the host's device identity. Without a host,
 * the same interfaces answer with empty values. The host has to be installed before the plugins
 * are initialized, and the plugins are reset before it is removed.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/attribution/adjust.h"
#include "framework/attribution/apps_flyer.h"
#include "framework/native/plugin_manager.h"
#include "framework/plugins/plugin_table.h"
#include "platform/engine/async/clock.h"
#include "platform/engine/async/scheduler.h"
#include "platform/engine/log/log_capture.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/host.h"

namespace {

using brenvik::PluginManager;

// Made up for this test; what matters is that neither shows up anywhere in the clear.
constexpr const char* AppToken = "tok3n-4pp-7e57";
// Like the other secrets here, longer than the four characters that the transcript shows before
// the ellipsis, so the full text is never part of the shortened one.
constexpr const char* EventToken = "ev3nt-t0ken-x";
constexpr const char* PushToken = "pu5h-t0ken-y";
constexpr const char* DevKey = "d3vk3y-5ecr3t";

class Attribution : public ::testing::Test {
  protected:
    void Start(bool withHost) {
        if (withHost) {
            // Has to come before InitializePlugins, which is where the two tests part: the plugins
            // created afterwards are either backed by this host or inert.
            host::Host::Install(
                std::make_unique<host::Host>(host::HostOptions{.transcriptPath = transcript.string()}));
        }
        PluginManager::InitializePlugins(scenes, brenvik::PluginTable());
    }
    void TearDown() override {
        // The plugins go while the host still exists, and the transcript file is deleted after the
        // host that writes it. Removing a file that was never created is no error, which covers
        // the test without a host.
        PluginManager::Reset();
        host::Host::Install(nullptr);
        std::filesystem::remove(transcript);
    }
    // Moves the clock first and then updates the scenes, so work that falls due in a frame sees
    // that frame's time.
    void Frames(int count) {
        for (int i = 1; i <= count; ++i) {
            clock.Set(clock.NowSeconds() + 1.0 / 60.0);
            scenes.UpdatePersistent(1.0F / 60.0F);
        }
    }

    std::filesystem::path transcript = std::filesystem::temp_directory_path() /
                                       ("boomgrid-attribution-" + std::to_string(::getpid()) + ".jsonl");
    // The order matters: the scheduler keeps to this clock and the scope installs that scheduler,
    // and destruction runs the other way round.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::ScopedScheduler installed{scheduler};
    engine::SceneManager scenes;
};

TEST_F(Attribution, EveryOperationReachesTheHostAndNoSecretIsWrittenInTheClear) {
    engine::LogCapture log;
    Start(true);
    auto adjust = PluginManager::CreatePlugin<brenvik::IAdjust>();
    auto appsFlyer = PluginManager::CreatePlugin<brenvik::IAppsFlyer>();
    adjust->Initialize(brenvik::AdjustConfig()
                           .SetToken(AppToken)
                           .SetEnvironment(brenvik::AdjustEnvironment::Production)
                           .SetLogLevel(brenvik::AdjustLogLevel::Warn)
                           .SetEventBufferingEnabled(true));
    adjust->SetEnabled(true);
    // The only call here that answers through a task; its result is read after the frames below
    // have run. The device ids come back directly.
    engine::Task<std::string> advertisingId = adjust->GetAdvertisingIdentifier();
    const std::string deviceId = adjust->GetDeviceIdentifier();
    adjust->SetPushToken(PushToken);
    adjust->TrackEvent(EventToken);
    appsFlyer->Initialize(DevKey, "id123");
    appsFlyer->StartTracking();
    const std::string appsFlyerId = appsFlyer->GetDeviceId();
    appsFlyer->SetDebugEnabled(false);
    appsFlyer->SetStopTracking(true);
    Frames(10);

    const host::DeviceIdentity& identity = host::Host::Current()->Identity();
    EXPECT_EQ(advertisingId.Result(), identity.advertisingId);
    EXPECT_EQ(deviceId, identity.adjustDeviceId);
    EXPECT_EQ(appsFlyerId, identity.appsFlyerDeviceId);

    std::vector<std::string> calls;
    // Only the entries marked as calls are compared, so anything else the host records does not
    // disturb the list.
    for (const host::TranscriptEntry& entry : host::Host::Current()->GetTranscript().Entries()) {
        if (entry.entry == "call") {
            // A call without a message leaves the trailing blank seen in the expected
            // "AdjustBridgeGetDeviceIdentifier ".
            calls.push_back(*entry.tag + " " + entry.message.value_or(""));
        }
    }
    // Enumerators cross the bridge as numbers, Production as 1 and Warn as 3. The callback tag is
    // the operation's name with a counter that starts at 0.
    EXPECT_EQ(
        calls,
        (std::vector<std::string>{
            R"(AdjustBridgeInitialize {"token":"tok3…","environment":1,"logLevel":3,"eventBufferingEnabled":true})",
            "AdjustBridgeSetEnabled true",
            R"(AdjustBridgeGetAdvertisingIdentifier {"callback_tag":"AdjustBridgeGetAdvertisingIdentifier0","message":""})",
            "AdjustBridgeGetDeviceIdentifier ", "AdjustBridgeSetPushToken pu5h…",
            "AdjustBridgeTrackEvent ev3n…",
            R"(AppsFlyerBridgeInitialize {"devKey":"d3vk…","iosAppId":"id123"})",
            "AppsFlyerBridgeStartTracking ", "AppsFlyerBridgeGetDeviceId ",
            "AppsFlyerBridgeSetDebugEnabled false", "AppsFlyerBridgeSetStopTracking true"}));

    // Collects both places where a secret could end up, the transcript file and the engine log,
    // into one text to search.
    std::ostringstream written;
    written << std::ifstream(transcript).rdbuf();
    for (const auto& entry : log.Entries()) {
        written << entry.message << '\n';
    }
    for (const char* secret : {AppToken, EventToken, PushToken, DevKey}) {
        EXPECT_EQ(written.str().find(secret), std::string::npos) << secret;
    }
    // Shows that the log really was captured; over an empty text the search for secrets would pass
    // without proving anything.
    EXPECT_NE(written.str().find("brenvik: Adjust: constructor"), std::string::npos);
    EXPECT_NE(written.str().find("brenvik: AppsFlyer: constructor"), std::string::npos);
}

TEST_F(Attribution, WithoutTheHostTheInertVersionsAnswerEmpty) {
    Start(false);
    auto adjust = PluginManager::CreatePlugin<brenvik::IAdjust>();
    auto appsFlyer = PluginManager::CreatePlugin<brenvik::IAppsFlyer>();
    adjust->Initialize(brenvik::AdjustConfig().SetToken(AppToken));
    engine::Task<std::string> advertisingId = adjust->GetAdvertisingIdentifier();
    // Done without a single frame, so code that waits for the id cannot hang where there is no
    // host.
    ASSERT_TRUE(advertisingId.IsDone());
    EXPECT_EQ(advertisingId.Result(), "");
    EXPECT_EQ(adjust->GetDeviceIdentifier(), "");
    EXPECT_EQ(appsFlyer->GetDeviceId(), "");
    adjust->Destroy();
    // Destroy takes the instance out of the manager, so the next request gets a different object.
    EXPECT_NE(PluginManager::CreatePlugin<brenvik::IAdjust>(), adjust);
}

}  // namespace
