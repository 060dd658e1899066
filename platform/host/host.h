// The simulated native plug-in host: the plug-in manager, message bridge and thread classes the
// framework's native transports talk to, with a main thread and a worker thread of its own.
//
// Time is simulated. Asynchronous answers, notifications and main-thread turns become events due at
// a simulated time; SettleUntil(now), which the game calls each frame before it drains its
// dispatcher, hands every event that is due to the host thread it belongs to, one after another,
// and returns when all have run. So the host's threads really deliver everything, yet what a frame
// sees depends only on simulated time, and the same seed gives the same transcript on every run.
//
// The host never starts programs, opens addresses or touches the network: mail, application
// hand-off and the connectivity test are answered from the profile and written to the transcript.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "platform/host/device_identity.h"
#include "platform/host/host_operation.h"
#include "platform/host/host_profile.h"
#include "platform/host/host_thread.h"
#include "platform/host/receivers.h"
#include "platform/host/transcript.h"

namespace host {

struct HostOptions {
    HostProfile profile;
    /// Seeds the host's own random source (latency jitter, made-up identifiers).
    std::uint32_t seed = 0;
    /// Where the device identity is kept; none keeps it in memory for the run.
    std::optional<std::filesystem::path> dataDir;
    /// Where the transcript is written; none keeps it in memory only.
    std::optional<std::string> transcriptPath;
};

class Host {
  public:
    /// Starts the host's threads. Throws std::runtime_error when the transcript cannot be written.
    explicit Host(HostOptions options);
    /// Stops the threads; events still waiting are dropped.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The installed host of the process, or null when the game runs without one.
    static Host* Current();
    /// The installed host. Throws std::logic_error if there is none.
    static Host& RequireCurrent();
    /// Installs `host` (null for none), destroying the one installed before. Nothing may be using
    /// the old host any more: the game's transports go first.
    static void Install(std::unique_ptr<Host> host);

    // The plug-in manager class.
    void setActivity(const void* activity);
    const void* getActivity() const;
    void initializePlugins(const std::string& version);
    void setLogLevel(int32_t level);
    void addPlugin(const std::string& name);
    void removePlugin(const std::string& name);

    // The message bridge class. A null receiver unregisters.
    void initialize(IBridgeReceiver* receiver);
    std::string call(const std::string& tag, const std::string& message);

    // The thread class. A null receiver unregisters.
    void initialize(IThreadReceiver* receiver);
    bool isMainThread() const;
    bool runOnMainThread();
    void runOnMainThreadDelayed(int32_t key, float delaySeconds);

    /// Adds (or replaces) an operation the host answers.
    void AddOperation(const std::string& tag, HostOperation operation);
    /// Sends a notification from the worker thread after `delaySeconds` of simulated time.
    void Notify(const std::string& tag, const std::string& message, double delaySeconds);

    /// Moves simulated time to `seconds` (never backwards) and runs every event due by then on its
    /// thread, including events those add that are due by then too. Library thread only.
    void SettleUntil(double seconds);
    /// The simulated time of the last settle.
    double Now() const;
    std::size_t PendingEvents() const;

    const HostProfile& Profile() const { return _profile; }
    const DeviceIdentity& Identity() const { return _identity; }
    const Transcript& GetTranscript() const { return _transcript; }
    /// The plug-ins added and not yet removed.
    std::set<std::string> Plugins() const;
    /// The framework version given to initializePlugins, empty before.
    std::string FrameworkVersion() const;

  private:
    struct Event {
        bool onMainThread = false;
        std::function<void()> run;
    };

    void Record(std::string entry, std::optional<std::string> tag = std::nullopt,
                std::optional<std::string> message = std::nullopt,
                std::optional<std::string> answer = std::nullopt);
    void Schedule(double delaySeconds, bool onMainThread, std::function<void()> run);
    void Deliver(const std::string& tag, const std::string& message);
    double JitteredLatency(const std::string& tag);

    HostProfile _profile;
    Transcript _transcript;
    std::mt19937 _random;
    DeviceIdentity _identity;

    mutable std::mutex _mutex;
    double _now = 0.0;
    std::uint64_t _lastEvent = 0;
    std::map<std::pair<double, std::uint64_t>, Event> _events;
    std::map<std::string, HostOperation, std::less<>> _operations;
    std::set<std::string> _plugins;
    std::string _version;
    const void* _activity = nullptr;
    IBridgeReceiver* _bridgeReceiver = nullptr;
    IThreadReceiver* _threadReceiver = nullptr;

    // Last, so they stop first, while everything their jobs touch still exists.
    HostThread _mainThread{"host-main"};
    HostThread _workerThread{"host-worker"};
};

}  // namespace host
