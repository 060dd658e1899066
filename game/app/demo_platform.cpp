/*
 * Puts a fixed series of questions to the platform layer and prints the answers as text. Run
 * starts the native plugins, then the coroutine AskEverything, and drives frames until it finishes
 * or the frame limit is reached. The coroutine appends to a list owned by Run, so whatever was
 * answered before a stall or failure is still printed. The exit code depends on whether the
 * coroutine reached its end, not on what the answers were.
 */
#include "game/app/demo_platform.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "framework/native/platform.h"
#include "game/app/native_host_setup.h"
#include "platform/engine/app/app.h"

namespace game {

namespace {

using brenvik::Platform;

// The demo's own examples; none is ever reached: the host only answers from its profile.
constexpr const char* OtherApplication = "org.example.other";
constexpr const char* ConnectionHost = "example.com";
constexpr float ConnectionTimeOut = 0.2F;

std::string Text(bool value) {
    return value ? "true" : "false";
}

// Asks one immediate query and makes its line, such as "IsTablet = true". An exception becomes a
// "failed:" line instead, so the queries after it are still asked.
std::string Line(const std::string& name, const std::function<std::string()>& answer) {
    try {
        return name + " = " + answer();
    } catch (const std::exception& error) {
        return name + " failed: " + error.what();
    }
}

// Width and height are the pair's first and second: {1280, 720} gives "1280x720".
std::string SizeText(brenvik::PixelSize size) {
    return fmt::format("{}x{}", size.first, size.second);
}

const char* StatusName(brenvik::AuthorizationStatus status) {
    switch (status) {
        case brenvik::AuthorizationStatus::NotDeterminted:
            return "NotDeterminted";
        case brenvik::AuthorizationStatus::Restricted:
            return "Restricted";
        case brenvik::AuthorizationStatus::Denied:
            return "Denied";
        case brenvik::AuthorizationStatus::Authorized:
            return "Authorized";
        case brenvik::AuthorizationStatus::Other:
            return "Other";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

// Keeps a reference to `lines` across its suspensions, so the list must outlive the task.
// Immediate queries go through Line; awaited ones cannot, as Line takes an ordinary function. An
// exception from an awaited query therefore ends the whole sequence and leaves the task faulted.
engine::Task<void> AskEverything(std::vector<std::string>& lines) {
    lines.push_back(Line(fmt::format("IsApplicationInstalled({})", OtherApplication),
                         [] { return Text(Platform::IsApplicationInstalled(OtherApplication)); }));
    lines.push_back(Line(fmt::format("OpenApplication({})", OtherApplication),
                         [] { return Text(Platform::OpenApplication(OtherApplication)); }));
    lines.push_back(Line("GetApplicationId", [] { return Platform::GetApplicationId(); }));
    lines.push_back(Line("GetApplicationName", [] { return Platform::GetApplicationName(); }));
    lines.push_back(Line("GetVersionName", [] { return Platform::GetVersionName(); }));
    lines.push_back(Line("GetVersionCode", [] { return Platform::GetVersionCode(); }));
    lines.push_back(Line("GetApplicationSignatures(SHA1)", [] {
        return fmt::format("[{}]", fmt::join(Platform::GetApplicationSignatures("SHA1"), ", "));
    }));
    lines.push_back(Line("GetSha1Signature", [] { return Platform::GetSha1Signature(); }));
    lines.push_back(Line("IsInstantApp", [] { return Text(Platform::IsInstantApp()); }));
    lines.push_back(Line("IsTablet", [] { return Text(Platform::IsTablet()); }));
    lines.push_back(Line("GetDensity", [] { return fmt::format("{}", Platform::GetDensity()); }));
    lines.push_back(Line("GetViewSize", [] { return SizeText(Platform::GetViewSize()); }));
    lines.push_back(Line("GetScreenSize", [] { return SizeText(Platform::GetScreenSize()); }));
    // The queries run one after another: until this one answers, none of those below is asked.
    lines.push_back("GetDeviceId = " + co_await Platform::GetDeviceId());
    lines.push_back(Line("SendMail(player@example.com, Hello, Hi)",
                         [] { return Text(Platform::SendMail("player@example.com", "Hello", "Hi")); }));
    const bool connected = co_await Platform::TestConnection(ConnectionHost, ConnectionTimeOut);
    lines.push_back(
        fmt::format("TestConnection({}, {}) = {}", ConnectionHost, ConnectionTimeOut, Text(connected)));
    const brenvik::InstallReferrer referrer = co_await Platform::GetInstallReferrer();
    lines.push_back(
        fmt::format("GetInstallReferrer: raw={} utm_source={} utm_medium={} utm_term={} utm_content={} "
                    "utm_campaign={}",
                    referrer.raw, referrer.utm_source, referrer.utm_medium, referrer.utm_term,
                    referrer.utm_content, referrer.utm_campaign));
    lines.push_back(std::string("RequestTrackingAuthorization = ") +
                    StatusName(co_await Platform::RequestTrackingAuthorization()));
}

}  // namespace

int PlatformDemo::Run(engine::App& app, std::ostream& out) {
    InitializeNativePlugins(app.Scenes());
    std::vector<std::string> lines;
    // Declared after `lines`, so it is destroyed first and the coroutine never holds a reference
    // to a dead list.
    engine::Task<void> asked = AskEverything(lines);
    // Counted in frames: 60 * 60 = 3600, a minute at 60 frames a second.
    constexpr std::uint64_t aMinute = 60 * 60;
    app.RunUntil([&asked] { return asked.IsDone(); }, aMinute);
    // Printed before the outcome is examined, so a run that stalls or fails still shows the
    // answers it got.
    for (const std::string& line : lines) {
        out << line << '\n';
    }
    if (!asked.IsDone()) {
        out << "(a query was not answered within a simulated minute)\n";
        return 1;
    }
    // Result rethrows what ended the coroutine, which is how its message is reached. A query that
    // failed inside Line does not count here: its line says so and the exit code stays 0.
    if (asked.IsFaulted()) {
        try {
            asked.Result();
        } catch (const std::exception& error) {
            out << "failed: " << error.what() << '\n';
        }
        return 1;
    }
    return 0;
}

}  // namespace game
