/*
 * Plays the native side of the framework's plug-in calls in simulated time. A call finds its
 * operation by tag and either returns the answer or, for an asynchronous one, queues a delivery
 * under its due time. SettleUntil moves the clock on and runs due events on the main or worker
 * thread, where they look up the registered receiver, record the callback and invoke it. One mutex
 * guards the clock, events, operations and receivers; it is not recursive, so it is released
 * before recording, answering or calling a receiver.
 */
#include "platform/host/host.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/host/attribution_operations.h"
#include "platform/host/platform_operations.h"

namespace host {

namespace {

std::unique_ptr<Host> installed;

// Two events due within this of each other count as due together: frame times are sums of 1/60 s and
// latencies are decimal, so an answer due "at 0.5 s" may land a rounding step after the frame at 0.5 s.
constexpr double DueTolerance = 1e-9;

Transcript OpenTranscript(const std::optional<std::string>& path) {
    return path ? Transcript(*path) : Transcript();
}

std::mt19937 IdentityRandom(std::uint32_t seed) {
    // A stream of its own: whether an identity is made up or read back must not shift the latencies.
    std::seed_seq sequence{seed, 0x1d3a7e5bU};
    return std::mt19937(sequence);
}

std::optional<std::filesystem::path> IdentityFile(const std::optional<std::filesystem::path>& dataDir) {
    if (!dataDir) {
        return std::nullopt;
    }
    return *dataDir / "host_device.json";
}

}  // namespace

// Members are built in declaration order, so the profile is moved out first while the seed and
// paths are still read from the rest of options. The threads are already running when the body
// registers the operations.
Host::Host(HostOptions options)
    : _profile(std::move(options.profile)),
      _transcript(OpenTranscript(options.transcriptPath)),
      _random(options.seed),
      _identity([&] {
          std::mt19937 random = IdentityRandom(options.seed);
          return DeviceIdentity::LoadOrCreate(IdentityFile(options.dataDir), random);
      }()) {
    // An entry for this tag in latencies wins, because try_emplace leaves an existing one alone.
    // With 0.2 there and a connection latency of 0.05, the test takes 0.2 s before jitter.
    _profile.latencies.try_emplace("Platform_testConnection", _profile.connectionLatencySeconds);
    // The platform operations keep references to _profile and _identity, so both must be complete
    // by now and the host must stay at one address.
    AddPlatformOperations(*this);
    AddAttributionOperations(*this);
}

Host::~Host() = default;

Host* Host::Current() {
    return installed.get();
}

Host& Host::RequireCurrent() {
    if (!installed) {
        throw std::logic_error("No native host is installed");
    }
    return *installed;
}

void Host::Install(std::unique_ptr<Host> host) {
    installed = std::move(host);
}

void Host::Record(std::string entry, std::optional<std::string> tag, std::optional<std::string> message,
                  std::optional<std::string> answer) {
    double now = 0.0;
    {
        const std::lock_guard lock(_mutex);
        now = _now;
    }
    _transcript.Record(TranscriptEntry{now, HostThread::CurrentThreadName(), std::move(entry), std::move(tag),
                                       std::move(message), std::move(answer)});
}

void Host::setActivity(const void* activity) {
    {
        const std::lock_guard lock(_mutex);
        _activity = activity;
    }
    // Only whether there is one: an address would differ from run to run.
    Record("setActivity", std::nullopt, activity ? "present" : "none");
}

const void* Host::getActivity() const {
    const std::lock_guard lock(_mutex);
    return _activity;
}

void Host::initializePlugins(const std::string& version) {
    {
        const std::lock_guard lock(_mutex);
        _version = version;
    }
    Record("initializePlugins", std::nullopt, version);
}

void Host::setLogLevel(int32_t level) {
    Record("setLogLevel", std::nullopt, std::to_string(level));
}

void Host::addPlugin(const std::string& name) {
    {
        const std::lock_guard lock(_mutex);
        _plugins.insert(name);
    }
    Record("addPlugin", std::nullopt, name);
}

void Host::removePlugin(const std::string& name) {
    {
        const std::lock_guard lock(_mutex);
        _plugins.erase(name);
    }
    Record("removePlugin", std::nullopt, name);
}

void Host::initialize(IBridgeReceiver* receiver) {
    {
        const std::lock_guard lock(_mutex);
        _bridgeReceiver = receiver;
    }
    Record("MessageBridge.initialize", std::nullopt, receiver ? "receiver" : "none");
}

void Host::initialize(IThreadReceiver* receiver) {
    {
        const std::lock_guard lock(_mutex);
        _threadReceiver = receiver;
    }
    Record("Thread.initialize", std::nullopt, receiver ? "receiver" : "none");
}

// An unknown tag behaves as a synchronous operation that yields nothing, so it is still recorded
// and returns an empty string. An asynchronous call returns an empty string too; its real answer
// arrives through callCpp under the callback tag.
std::string Host::call(const std::string& tag, const std::string& message) {
    HostOperation operation;
    {
        const std::lock_guard lock(_mutex);
        const auto found = _operations.find(tag);
        if (found == _operations.end()) {
            operation.answer = [](const std::string&) { return std::optional<std::string>(); };
        } else {
            // Copied, so the answer function runs without the lock and may itself call the host,
            // even to replace this operation.
            operation = found->second;
        }
    }
    const auto shown = [&](const std::string& text) {
        return operation.shownMessage ? operation.shownMessage(text) : text;
    };
    if (!operation.async) {
        std::string answer = operation.answer(message).value_or(std::string());
        Record("call", tag, shown(message), answer);
        return answer;
    }

    // An asynchronous call: the message is the envelope naming the tag to answer under.
    const nlohmann::json envelope = nlohmann::json::parse(message, nullptr, false);
    // The order of the checks matters: indexing a const JSON object by a missing key is undefined,
    // so contains comes before each lookup. Text that failed to parse is not an object and stops
    // at the first check; a third member is refused as well.
    const bool wellFormed = envelope.is_object() && envelope.size() == 2 &&
                            envelope.contains("callback_tag") && envelope["callback_tag"].is_string() &&
                            envelope.contains("message") && envelope["message"].is_string();
    if (!wellFormed) {
        Record("call", tag, shown(message), "");
        Record("error", tag, "not a call envelope; not answered");
        return {};
    }
    const std::string callbackTag = envelope["callback_tag"].get<std::string>();
    const std::string inner = envelope["message"].get<std::string>();
    nlohmann::ordered_json shownEnvelope;
    shownEnvelope["callback_tag"] = callbackTag;
    shownEnvelope["message"] = shown(inner);
    Record("call", tag, shownEnvelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "");

    std::optional<std::string> answer;
    if (!_profile.unanswered.contains(tag)) {
        answer = operation.answer(inner);
    }
    if (!answer) {
        return {};
    }
    // Delivering here runs callCpp on the caller's thread before call returns, and draws no
    // jitter.
    if (_profile.answerInsideCall.contains(tag)) {
        Deliver(callbackTag, *answer);
    } else {
        // The answer is already worked out and only its delivery waits. Called at 1.0 s with a
        // latency of 0.05 s and no jitter, it is due at 1.05 s.
        Schedule(JitteredLatency(tag), false,
                 [this, callbackTag, text = std::move(*answer)] { Deliver(callbackTag, text); });
    }
    return {};
}

bool Host::isMainThread() const {
    return _mainThread.IsCurrent();
}

// Refusing queues nothing, so no callback follows. An accepted request is due at the current
// simulated time: it waits for the next settle, or runs later in the present one when a callback
// made it.
bool Host::runOnMainThread() {
    const bool accepted = _profile.mainThreadAccepts;
    Record("runOnMainThread", std::nullopt, std::nullopt, accepted ? "true" : "false");
    if (accepted) {
        Schedule(0.0, true, [this] {
            IThreadReceiver* receiver = nullptr;
            {
                const std::lock_guard lock(_mutex);
                receiver = _threadReceiver;
            }
            Record("runOnMainThreadCallback");
            if (receiver) {
                receiver->runOnMainThreadCallback();
            }
        });
    }
    return accepted;
}

void Host::runOnMainThreadDelayed(int32_t key, float delaySeconds) {
    Record("runOnMainThreadDelayed", std::nullopt, std::to_string(key) + " " + std::to_string(delaySeconds));
    // A negative or unreadable delay runs at the next turn, as a platform timer would.
    const double delay = std::isfinite(delaySeconds) && delaySeconds > 0.0F ? delaySeconds : 0.0;
    Schedule(delay, true, [this, key] {
        IThreadReceiver* receiver = nullptr;
        {
            const std::lock_guard lock(_mutex);
            receiver = _threadReceiver;
        }
        Record("runOnMainThreadDelayedCallback", std::nullopt, std::to_string(key));
        if (receiver) {
            receiver->runOnMainThreadDelayedCallback(key);
        }
    });
}

void Host::AddOperation(const std::string& tag, HostOperation operation) {
    const std::lock_guard lock(_mutex);
    _operations[tag] = std::move(operation);
}

void Host::Notify(const std::string& tag, const std::string& message, double delaySeconds) {
    Schedule(delaySeconds, false, [this, tag, message] { Deliver(tag, message); });
}

// Follow-up events are timed from the settled clock, not from the due time of the event that made
// them. Settling from 0 to 1.0 s, an event due at 0.2 s that asks for 0.5 s more gets one due at
// 1.5 s, which waits for a later settle.
void Host::SettleUntil(double seconds) {
    {
        const std::lock_guard lock(_mutex);
        if (seconds > _now) {
            _now = seconds;
        }
    }
    while (true) {
        Event event;
        {
            const std::lock_guard lock(_mutex);
            if (_events.empty() || _events.begin()->first.first > _now + DueTolerance) {
                return;
            }
            // Taken out of the map before it runs, since the job needs the mutex and may schedule
            // more. If a main-thread callback throws, the exception leaves SettleUntil and this
            // event is not run again.
            event = std::move(_events.begin()->second);
            _events.erase(_events.begin());
        }
        // One at a time, so the order in which deliveries reach the game is the order of due times.
        (event.onMainThread ? _mainThread : _workerThread).RunAndWait(event.run);
    }
}

double Host::Now() const {
    const std::lock_guard lock(_mutex);
    return _now;
}

std::size_t Host::PendingEvents() const {
    const std::lock_guard lock(_mutex);
    return _events.size();
}

std::set<std::string> Host::Plugins() const {
    const std::lock_guard lock(_mutex);
    return _plugins;
}

std::string Host::FrameworkVersion() const {
    const std::lock_guard lock(_mutex);
    return _version;
}

// The counter breaks ties: two events due at exactly 0.5 s get distinct keys, and the one queued
// first runs first.
void Host::Schedule(double delaySeconds, bool onMainThread, std::function<void()> run) {
    const std::lock_guard lock(_mutex);
    _events.emplace(std::pair{_now + delaySeconds, ++_lastEvent}, Event{onMainThread, std::move(run)});
}

// Without a receiver the message is recorded and then dropped. The receiver is read at delivery
// time, so one registered after the call still gets the answer.
void Host::Deliver(const std::string& tag, const std::string& message) {
    IBridgeReceiver* receiver = nullptr;
    {
        const std::lock_guard lock(_mutex);
        receiver = _bridgeReceiver;
    }
    Record("callCpp", tag, message);
    if (!receiver) {
        return;
    }
    try {
        receiver->callCpp(tag, message);
    } catch (const std::exception& error) {
        // What the game's side throws back is its own business; the host goes on.
        Record("error", tag, error.what());
    } catch (...) {
        Record("error", tag, "unknown exception");
    }
}

// With a latency of 0.05 s and a jitter of 0.02 s the result lies between 0.05 and 0.07 s. The
// generator is shared by all tags, so the draw is locked and the order of calls decides which tag
// gets which value.
double Host::JitteredLatency(const std::string& tag) {
    const double latency = _profile.LatencyFor(tag);
    if (_profile.jitterSeconds <= 0.0) {
        return latency;
    }
    const std::lock_guard lock(_mutex);
    return latency + std::uniform_real_distribution<double>(0.0, _profile.jitterSeconds)(_random);
}

}  // namespace host
