// How the simulated host behaves: how long its answers take, whether the device is online, the
// device and application facts it reports and the failures it plays. Read from a JSON document (the
// default one ships in the assets as Host/host_profile.json); every member is optional and falls back
// to the defaults below.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct HostProfile {
    struct Size {
        int32_t width = 0;
        int32_t height = 0;
    };

    /// Simulated seconds an asynchronous answer takes, unless `latencies` names its tag.
    double latencySeconds = 0.05;
    /// Per-tag latencies, in simulated seconds.
    std::map<std::string, double, std::less<>> latencies;
    /// Up to this many more seconds are added to each latency, drawn from the host's own random source.
    double jitterSeconds = 0.0;
    /// Asynchronous operations answered at once, from inside the call on the caller's thread.
    std::set<std::string, std::less<>> answerInsideCall;
    /// Asynchronous operations the host never answers.
    std::set<std::string, std::less<>> unanswered;
    /// Whether the host main thread accepts runOnMainThread requests.
    bool mainThreadAccepts = true;

    /// What the connectivity test answers, and after how long.
    bool online = true;
    double connectionLatencySeconds = 0.05;

    std::string applicationId = "org.boomgrid.game";
    std::string applicationName = "Boomgrid";
    std::string versionName = "0.1.0";
    std::string versionCode = "1";
    /// Signature texts by algorithm name.
    std::map<std::string, std::vector<std::string>, std::less<>> signatures = {
        {"SHA1", {"5E:8F:16:06:2E:A3:CD:2C:4A:0D:54:78:76:BA:A6:F3:8C:AB:F6:25"}}};
    bool instantApp = false;
    bool tablet = false;
    /// The density as the host writes it.
    std::string density = "2.0";
    Size viewSize{1280, 720};
    Size screenSize{1280, 720};
    std::string installReferrer = "utm_source=boomgrid&utm_medium=desktop";
    /// Applications the device has; asking to open any of them succeeds.
    std::set<std::string, std::less<>> installedApplications;
    /// Whether a mail composer would have opened.
    bool mailAvailable = true;

    /// Reads a profile. Throws std::runtime_error naming the member for a member of the wrong type or
    /// out of range, or for text that is not a JSON object.
    static HostProfile Parse(std::string_view json);
    /// Parse() of a file's contents; throws std::runtime_error naming the file when it cannot be read.
    static HostProfile Load(const std::string& path);

    /// The latency of an asynchronous answer to `tag`, before jitter.
    double LatencyFor(std::string_view tag) const;
};

}  // namespace host
