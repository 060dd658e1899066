/*
 * Calls a simulated platform host the way a game would and checks its answers, their timing and
 * threads, and what it records. An asynchronous call returns empty text at once; its answer
 * reaches the receiver under the callback tag from the envelope when SettleUntil moves simulated
 * time past the latency. Other operations answer in their return value and need no receiver. The
 * profile decides latencies, answers and silences, while the seed and the data folder decide the
 * device's identity.
 */
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/secret_text.h"

namespace {

using host::Host;
using host::HostOptions;
using host::HostProfile;

/// Remembers what reached the game's side and on which thread.
class RecordingReceiver final : public host::IBridgeReceiver {
  public:
    // Called from the host's worker thread as well as from inside call(), hence the lock. Both
    // lists grow together, so the same index means the same message.
    void callCpp(const std::string& tag, const std::string& message) override {
        const std::lock_guard lock(mutex);
        received.push_back(tag + "=" + message);
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex mutex;
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
};

// The texts are pasted in without escaping, so they must not hold quotes or backslashes.
std::string Envelope(const std::string& callbackTag, const std::string& message) {
    return R"({"callback_tag":")" + callbackTag + R"(","message":")" + message + R"("})";
}

/// A folder of this test's own, gone afterwards.
class TempFolder {
  public:
    // Named after the process and the test so that tests running at once do not share it, and
    // emptied in case an earlier process left one.
    TempFolder()
        : path(std::filesystem::temp_directory_path() /
               ("boomgrid-host-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST(Host, AnAsynchronousAnswerArrivesFromTheWorkerThreadWhenTimeIsSettledPastItsLatency) {
    HostProfile profile;
    profile.latencySeconds = 0.3;
    Host simulated(HostOptions{.profile = profile});
    RecordingReceiver receiver;
    simulated.initialize(&receiver);

    EXPECT_EQ(simulated.call("Platform_getDeviceId", Envelope("Platform_getDeviceId7", "")), "");
    // Just short of the 0.3 s latency, so the answer must still be held back.
    simulated.SettleUntil(0.2999);
    EXPECT_TRUE(receiver.received.empty());
    // Sums of 1/60 s frames land a rounding step off; the answer still counts as due.
    simulated.SettleUntil(18 * (1.0 / 60.0));
    ASSERT_EQ(receiver.received,
              std::vector<std::string>{"Platform_getDeviceId7=" + simulated.Identity().deviceId});
    // Even an answer released by settling on this thread is delivered from the worker.
    EXPECT_NE(receiver.threads[0], std::this_thread::get_id());
    EXPECT_EQ(simulated.PendingEvents(), 0U);
}

TEST(Host, TheProfileCanAnswerInsideTheCallOrNeverAndABadEnvelopeIsNotAnswered) {
    HostProfile profile;
    profile.answerInsideCall = {"Platform_getInstallReferrer"};
    profile.unanswered = {"Platform_getDeviceId"};
    profile.installReferrer = "utm_source=x";
    Host simulated(HostOptions{.profile = profile});
    RecordingReceiver receiver;
    simulated.initialize(&receiver);

    simulated.call("Platform_getInstallReferrer", Envelope("R0", ""));
    // No time has been settled yet, so the answer can only have come from inside the call.
    ASSERT_EQ(receiver.received, std::vector<std::string>{"R0=utm_source=x"});
    EXPECT_EQ(receiver.threads[0], std::this_thread::get_id());

    simulated.call("Platform_getDeviceId", Envelope("D1", ""));
    // In turn: no text, no members, a tag that is not a string, and text that is not JSON. None of
    // them yields a tag to answer to.
    for (const char* bad : {"", "{}", R"({"callback_tag":3,"message":""})", "not json"}) {
        simulated.call("Platform_testConnection", bad);
    }
    simulated.SettleUntil(100.0);
    // Long after any latency there is still just R0. The silenced D1 also leaves no event pending.
    EXPECT_EQ(receiver.received.size(), 1U);
    EXPECT_EQ(simulated.PendingEvents(), 0U);
}

TEST(Host, TheSameSeedGivesTheSameTranscriptWithJitter) {
    // Plays one whole session on a new host and returns its transcript as JSON lines, so two
    // sessions can be compared entry by entry.
    const auto run = [](std::uint32_t seed) {
        HostProfile profile;
        profile.jitterSeconds = 0.05;
        Host simulated(HostOptions{.profile = profile, .seed = seed});
        RecordingReceiver receiver;
        simulated.initialize(&receiver);
        for (int i = 0; i < 20; ++i) {
            simulated.call("Platform_getDeviceId", Envelope("D" + std::to_string(i), ""));
        }
        std::vector<std::string> lines;
        // Settles frame by frame as a game would, so that jitter can move an answer from one step
        // to another.
        for (double t = 0.0; t < 0.2; t += 1.0 / 60.0) {
            simulated.SettleUntil(t);
        }
        for (const host::TranscriptEntry& entry : simulated.GetTranscript().Entries()) {
            lines.push_back(entry.ToJsonLine());
        }
        return lines;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST(Host, TheDeviceIsMadeUpOnceAndKeptInTheDataFolder) {
    TempFolder folder;
    // Each temporary host ends with its statement, so the next one can learn the id only from the
    // folder.
    const std::string first = Host(HostOptions{.seed = 1, .dataDir = folder.path}).Identity().deviceId;
    EXPECT_EQ(first.size(), 36U);
    // The seed differs, so an equal id shows that the stored one wins over a newly made one.
    EXPECT_EQ(Host(HostOptions{.seed = 2, .dataDir = folder.path}).Identity().deviceId, first);

    // The id has the wrong type here. The host must replace it with a new one and store that, as
    // the host with seed 4 confirms.
    std::ofstream(folder.path / "host_device.json") << "{\"device_id\": 5}";
    const std::string remade = Host(HostOptions{.seed = 3, .dataDir = folder.path}).Identity().deviceId;
    EXPECT_NE(remade, first);
    EXPECT_EQ(Host(HostOptions{.seed = 4, .dataDir = folder.path}).Identity().deviceId, remade);
}

TEST(Host, MailAndHandOffAreAnsweredFromTheProfileAndOnlyWritten) {
    HostProfile profile;
    profile.installedApplications = {"org.example.other"};
    profile.mailAvailable = false;
    // Never initialized with a receiver: these operations answer in their return value.
    Host simulated(HostOptions{.profile = profile});
    EXPECT_EQ(simulated.call("Platform_openApplication", "org.example.other"), "true");
    EXPECT_EQ(simulated.call("Platform_openApplication", "org.example.missing"), "false");
    EXPECT_EQ(simulated.call("Platform_sendMail", R"({"recipient":"a@b.c","subject":"s","body":"b"})"),
              "false");
    EXPECT_EQ(simulated.call("NoSuchOperation", "x"), "");
    // Each of the four calls leaves one entry, the unknown operation included.
    EXPECT_EQ(simulated.GetTranscript().Entries().size(), 4U);
}

TEST(HostProfile, ReadsEveryMemberAndNamesTheOneThatIsWrong) {
    const HostProfile profile = HostProfile::Parse(
        R"({"latency_seconds":0.2,"latencies":{"X":1.5},"online":false,"view_size":{"width":10,"height":20},)"
        R"("signatures":{"SHA256":["ab"]},"unanswered":["Y"]})");
    EXPECT_DOUBLE_EQ(profile.LatencyFor("X"), 1.5);
    // "Z" has no latency of its own and falls back to the general one.
    EXPECT_DOUBLE_EQ(profile.LatencyFor("Z"), 0.2);
    EXPECT_FALSE(profile.online);
    EXPECT_EQ(profile.viewSize.height, 20);
    EXPECT_EQ(profile.signatures.at("SHA256"), std::vector<std::string>{"ab"});
    EXPECT_TRUE(profile.unanswered.contains("Y"));

    const struct {
        const char* json;
        const char* named;
    } bad[] = {
        {"[]", "not a JSON object"},
        {R"({"latency_seconds":-1})", "latency_seconds"},
        {R"({"latency_seconds":1e9})", "latency_seconds"},
        {R"({"latencies":{"X":"slow"}})", "latencies"},
        {R"({"online":"yes"})", "online"},
        {R"({"view_size":{"width":10}})", "view_size"},
        {R"({"screen_size":{"width":10,"height":3000000000}})", "screen_size"},
        {R"({"unanswered":[1]})", "unanswered"},
        {R"({"signatures":{"SHA1":"ab"}})", "signatures"},
    };
    // Each text must be refused with an error that names the member at fault. Among them are
    // values out of range, such as a height beyond a 32-bit signed integer, and a size that lacks
    // its height.
    for (const auto& [json, named] : bad) {
        try {
            HostProfile::Parse(json);
            // Reached only when Parse did not throw. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

TEST(RedactSecret, KeepsFourCharactersAtMost) {
    const struct {
        const char* secret;
        const char* shown;
    } cases[] = {{"abcdefgh", "abcd…"}, {"abcd", "…"}, {"", "…"}, {"ééééé", "éééé…"}};
    // A secret of four characters or fewer shows none of them, since its start would be the whole
    // of it. The last case counts characters and not bytes: each é takes two bytes in UTF-8, and a
    // cut after four bytes would leave two of them.
    for (const auto& [secret, shown] : cases) {
        EXPECT_EQ(host::RedactSecret(secret), shown) << secret;
    }
}

}  // namespace
