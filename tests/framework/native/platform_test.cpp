/*
 * Drives the platform queries at two levels. The lower one puts PlatformImplNative on a scripted
 * transport, so a test chooses the exact answer text for a tag and then reads back what was sent
 * and how the answer was parsed. The upper one calls the static Platform functions over a
 * simulated host, where answers arrive after a latency and time moves only when the frame loop
 * runs a frame. There a host has to be installed and the plugins initialised before the first
 * query. Referrer parsing and number formatting are checked on their own, with neither transport
 * nor host.
 */
#include "framework/native/platform.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "framework/native/host_answer.h"
#include "framework/native/platform_impl_native.h"
#include "platform/engine/log/log_capture.h"
#include "tests/framework/native/native_test_support.h"

namespace {

using brenvik::InstallReferrer;
using brenvik::PlatformImplNative;
using native_test::FrameLoop;
using native_test::MakeScriptedBridge;

// Only the exact text "true" counts as true. A capital letter, a "1", a trailing blank or an empty
// answer reads as false and raises no error, unlike the records and numbers tested below.
TEST(PlatformImplNative, SynchronousQueriesSendTheirTagAndReadBooleansStrictly) {
    auto [bridge, transport] = MakeScriptedBridge();
    PlatformImplNative platform(bridge);
    const struct {
        std::string answer;
        bool expected;
    } booleans[] = {{"true", true}, {"True", false}, {"1", false}, {"", false}, {"true ", false}};
    // The transport looks the tag up again on each call, so replacing the table entry is enough to
    // give the same platform object a new answer. This also shows that IsTablet does not keep its
    // first result.
    for (const auto& [answer, expected] : booleans) {
        transport->answers["Platform_isTablet"] = answer;
        EXPECT_EQ(platform.IsTablet(), expected) << '"' << answer << '"';
    }

    // Assigning the whole table drops the tablet entry. Nothing is listed for sending mail, so
    // that call gets the transport's empty string and SendMail returns false.
    transport->answers = {{"Platform_getApplicationId", "org.example"},
                          {"Platform_isApplicationInstalled", "true"}};
    // The loop above has already recorded five calls; clearing them lets the indexes below start
    // at the application id query.
    transport->sent.clear();
    EXPECT_EQ(platform.GetApplicationId(), "org.example");
    EXPECT_TRUE(platform.IsApplicationInstalled("com.other"));
    EXPECT_FALSE(platform.SendMail("a@b.c", "Sub \"ject\"", "Body"));
    ASSERT_EQ(transport->sent.size(), 3U);
    EXPECT_EQ(transport->sent[0].message, "");
    EXPECT_EQ(transport->sent[1].message, "com.other");
    // The message is compared as text, so the field order recipient, subject, body matters as well
    // as the escaping of the quotes in the subject.
    EXPECT_EQ(transport->sent[2].message, R"({"recipient":"a@b.c","subject":"Sub \"ject\"","body":"Body"})");
}

TEST(PlatformImplNative, RecordsFromTheHostAreReadWithTheirTypesAndRangesChecked) {
    auto [bridge, transport] = MakeScriptedBridge();
    PlatformImplNative platform(bridge);
    // Height comes first here, yet the result has to be 1280 by 720: fields are found by name, not
    // by position.
    transport->answers["Platform_getViewSize"] = R"({"height":720,"width":1280})";
    EXPECT_EQ(platform.GetViewSize(), (brenvik::PixelSize{1280, 720}));
    transport->answers["Platform_getDensity"] = "2.625";
    EXPECT_FLOAT_EQ(platform.GetDensity(), 2.625F);

    // Each entry breaks one rule: no JSON at all, an array for an object, a missing height, a
    // width given as text, a fractional width, and widths one above the largest and one below the
    // smallest 32-bit signed integer. None may be rounded, wrapped or replaced by a default.
    const char* badSizes[] = {"",
                              "[1280,720]",
                              R"({"width":1280})",
                              R"({"width":"1280","height":720})",
                              R"({"width":1280.5,"height":720})",
                              R"({"width":2147483648,"height":720})",
                              R"({"width":-2147483649,"height":720})"};
    for (const char* answer : badSizes) {
        transport->answers["Platform_getScreenSize"] = answer;
        // A plain try block is used because the error's text is checked too. ADD_FAILURE does not
        // end the test, so the remaining answers are still tried after one is wrongly accepted.
        try {
            platform.GetScreenSize();
            ADD_FAILURE() << "accepted " << answer;
        } catch (const brenvik::BadHostAnswer& error) {
            // The error has to name the query's tag, which tells a reader of the log which host
            // answer was bad.
            EXPECT_NE(std::string(error.what()).find("Platform_getScreenSize"), std::string::npos)
                << error.what();
        }
    }
    // The whole text must be one finite number that fits a float. "2.5x" starts well but has a
    // tail, and 1e99 is a valid double far beyond the float maximum of about 3.4e38.
    for (const char* answer : {"", "2,5", "abc", "2.5x", "nan", "inf", "1e99"}) {
        transport->answers["Platform_getDensity"] = answer;
        EXPECT_THROW(platform.GetDensity(), brenvik::BadHostAnswer) << answer;
    }
    // The list must be present, must be an array and must hold strings only; a single string is
    // not taken as a list of one.
    for (const char* answer : {"", R"({"signatures":"abc"})", R"({"signatures":[1]})"}) {
        transport->answers["Platform_getApplicationSignatures"] = answer;
        EXPECT_THROW(platform.GetApplicationSignatures("SHA1"), brenvik::BadHostAnswer) << answer;
    }
}

// An empty list is a valid answer and gives an empty signature, whereas a missing list is an
// error. With several signatures the first one, "AA", is returned.
TEST(PlatformImplNative, TheSha1SignatureIsTheFirstOrEmpty) {
    auto [bridge, transport] = MakeScriptedBridge();
    PlatformImplNative platform(bridge);
    transport->answers["Platform_getApplicationSignatures"] = R"({"signatures":[]})";
    EXPECT_EQ(platform.GetSha1Signature(), "");
    transport->answers["Platform_getApplicationSignatures"] = R"({"signatures":["AA","BB"]})";
    EXPECT_EQ(platform.GetSha1Signature(), "AA");
    EXPECT_EQ(transport->sent.back().message, R"({"algorithm":"SHA1"})");
}

// No frame loop exists in this test, so the task has to be complete when the call returns.
TEST(PlatformImplNative, TrackingAuthorizationAsksNothingAndIsOtherAtOnce) {
    auto [bridge, transport] = MakeScriptedBridge();
    PlatformImplNative platform(bridge);
    engine::Task<brenvik::AuthorizationStatus> status = platform.RequestTrackingAuthorization();
    ASSERT_TRUE(status.IsDone());
    EXPECT_EQ(status.Result(), brenvik::AuthorizationStatus::Other);
    EXPECT_TRUE(transport->sent.empty());
}

// The first expected field is the raw text, kept unchanged. A value ends at a second equals sign,
// so "a=b=c" gives "a"; a repeated key keeps its last value; a key without a value, or a value
// without a key, sets nothing. Escapes are not decoded: "%20a+b" stays as written.
TEST(InstallReferrer, ReadsTheCampaignFieldsFromTheQueryText) {
    const struct {
        std::string text;
        InstallReferrer expected;
    } cases[] = {
        {"utm_source=a&utm_medium=b", {"utm_source=a&utm_medium=b", "a", "b", "", "", ""}},
        {"utm_source=a=b=c", {"utm_source=a=b=c", "a", "", "", "", ""}},
        {"utm_term=x&utm_term=y", {"utm_term=x&utm_term=y", "", "", "y", "", ""}},
        {"utm_content&&=v&utm_campaign=", {"utm_content&&=v&utm_campaign=", "", "", "", "", ""}},
        {"", {}},
        {"utm_source=%20a+b&utm_campaign=c", {"utm_source=%20a+b&utm_campaign=c", "%20a+b", "", "", "", "c"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(InstallReferrer::Parse(text), expected) << text;
    }
}

// Widening 0.2F to double gives about 0.20000000298, and that tail must not reach the message.
// Whole numbers lose their decimal point, and NaN becomes null because JSON has no way to write
// it.
TEST(ShortestNumber, WritesTheFloatAsItWasMeant) {
    EXPECT_EQ(brenvik::ShortestNumber(0.2F).dump(), "0.2");
    EXPECT_EQ(brenvik::ShortestNumber(3.0F).dump(), "3");
    EXPECT_EQ(brenvik::ShortestNumber(1.1F).dump(), "1.1");
    EXPECT_EQ(brenvik::ShortestNumber(std::numeric_limits<float>::quiet_NaN()).dump(), "null");
}

/// The platform queries over the simulated host, at the game's frame size.
class PlatformOverHost : public ::testing::Test {
  protected:
    // The host goes in first because plugin initialisation looks for it. Each test calls this
    // itself, since the latencies differ and are fixed once the host is built.
    void Start(host::HostProfile profile) {
        host::Host::Install(std::make_unique<host::Host>(host::HostOptions{.profile = std::move(profile)}));
        brenvik::PluginManager::InitializePlugins(loop.Scenes(), {});
    }
    FrameLoop loop;
};

TEST_F(PlatformOverHost, TheConnectionTestGivesUpAtExactlyItsTimeOutAndDropsTheLateAnswerQuietly) {
    host::HostProfile profile;
    profile.connectionLatencySeconds = 0.5;
    Start(profile);
    // Opened after Start, so start-up entries do not count against the empty log expected below.
    engine::LogCapture log;

    engine::Task<bool> connected = brenvik::Platform::TestConnection("example.com", 0.2F);
    double doneAt = -1.0;
    connected.OnComplete([&] { doneAt = loop.Now(); });
    loop.RunUntil([&] { return connected.IsDone(); });
    // 0.2 s is 200 ms; the twelfth frame of 1/60 s reaches it.
    EXPECT_NEAR(doneAt, 0.2, 1e-9);
    EXPECT_FALSE(connected.Result());

    // Goes past 0.5 s, when the host's answer is due, although the caller was told false at 0.2 s.
    loop.RunUntil([&] { return loop.Now() > 0.6; });
    // No pending events means the late answer was really delivered; without this check an empty
    // log could just mean that it had not come yet.
    EXPECT_EQ(host::Host::Current()->PendingEvents(), 0U);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    // The late answer took its one-shot handler with it.
    EXPECT_THROW(brenvik::PluginManager::Bridge()->DeregisterHandler("Platform_testConnection0"),
                 std::invalid_argument);
}

TEST_F(PlatformOverHost, AnswersCompleteInTheFrameTheyAreDueOnTheLibraryThread) {
    host::HostProfile profile;
    profile.latencySeconds = 0.1;
    profile.connectionLatencySeconds = 0.05;
    profile.installReferrer = "utm_source=s&utm_medium=m";
    Start(profile);

    engine::Task<std::string> deviceId = brenvik::Platform::GetDeviceId();
    engine::Task<bool> connected = brenvik::Platform::TestConnection("example.com", 0.2F);
    engine::Task<InstallReferrer> referrer = brenvik::Platform::GetInstallReferrer();
    double connectedAt = -1.0;
    double deviceIdAt = -1.0;
    connected.OnComplete([&] { connectedAt = loop.Now(); });
    deviceId.OnComplete([&] { deviceIdAt = loop.Now(); });
    loop.RunUntil([&] { return referrer.IsDone(); });

    EXPECT_TRUE(connected.Result());
    // 0.05 s is three frames and 0.1 s is six. Completion may not come early, apart from rounding,
    // and must come less than one frame after the due time.
    EXPECT_GE(connectedAt, 0.05 - 1e-9);
    EXPECT_LT(connectedAt, 0.05 + FrameLoop::FrameSeconds);
    EXPECT_GE(deviceIdAt, 0.1 - 1e-9);
    EXPECT_LT(deviceIdAt, 0.1 + FrameLoop::FrameSeconds);
    EXPECT_EQ(deviceId.Result(), host::Host::Current()->Identity().deviceId);
    EXPECT_EQ(referrer.Result().utm_medium, "m");

    const std::vector<host::TranscriptEntry> entries = host::Host::Current()->GetTranscript().Entries();
    std::vector<std::string> answered;
    for (const host::TranscriptEntry& entry : entries) {
        if (entry.entry == "callCpp") {
            EXPECT_EQ(entry.thread, "host-worker");
            answered.push_back(*entry.tag);
        }
    }
    // The number ending each tag follows the order of the calls: device id 0, connection 1,
    // referrer 2. The answers follow their due times instead, so the connection's, due at 0.05 s,
    // overtakes the device id's, due at 0.1 s.
    EXPECT_EQ(answered, (std::vector<std::string>{"Platform_testConnection1", "Platform_getDeviceId0",
                                                  "Platform_getInstallReferrer2"}));
}

}  // namespace
