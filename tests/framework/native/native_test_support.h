// What the native side's tests share: a frame loop on a manual clock that runs the app's frame order
// (clock, persistent objects, next-frame callbacks, timers), and a scripted transport.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/native/message_bridge.h"
#include "framework/native/plugin_manager.h"
#include "platform/engine/async/clock.h"
#include "platform/engine/async/scheduler.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/host.h"

namespace native_test {

/// The game's frame at its real size, without a window.
class FrameLoop {
  public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    FrameLoop() : _scheduler(_clock), _installed(_scheduler) {}
    ~FrameLoop() {
        // The native side's statics must not outlive the scenes and the host of this test.
        brenvik::PluginManager::Reset();
        host::Host::Install(nullptr);
    }

    void RunFrame() {
        ++_frames;
        _clock.Set(static_cast<double>(_frames) * FrameSeconds);
        _scenes.UpdatePersistent(static_cast<float>(FrameSeconds));
        _scheduler.BeginFrame();
        _scheduler.FireDueTimers();
    }
    /// Runs frames until `done` holds (checked before each) or `maxFrames` have run.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            RunFrame();
        }
        return done();
    }
    double Now() const { return _clock.NowSeconds(); }
    engine::SceneManager& Scenes() { return _scenes; }

  private:
    engine::ManualClock _clock;
    engine::Scheduler _scheduler;
    engine::ScopedScheduler _installed;
    engine::SceneManager _scenes;
    long _frames = 0;
};

/// A transport that records each call and answers from a table; it can also answer "from inside the
/// call", as a host on the same thread does.
class ScriptedTransport final : public brenvik::IMessageBridgeImpl {
  public:
    struct Sent {
        std::string tag;
        std::string message;
    };

    explicit ScriptedTransport(brenvik::MessageReceiver receive) : _receive(std::move(receive)) {}

    std::string Call(const std::string& tag, const std::string& message) override {
        sent.push_back({tag, message});
        if (onCall) {
            onCall(tag, message);
        }
        const auto found = answers.find(tag);
        return found == answers.end() ? std::string() : found->second;
    }
    /// Delivers a notification as the host would on the library thread.
    void Notify(const std::string& tag, const std::string& message) { _receive(tag, message); }

    std::vector<Sent> sent;
    std::map<std::string, std::string> answers;
    std::function<void(const std::string&, const std::string&)> onCall;

  private:
    brenvik::MessageReceiver _receive;
};

/// A bridge over a scripted transport the test keeps a pointer to.
inline std::pair<std::shared_ptr<brenvik::MessageBridge>, ScriptedTransport*> MakeScriptedBridge(
    int32_t firstCallbackNumber = 0) {
    ScriptedTransport* transport = nullptr;
    auto bridge = std::make_shared<brenvik::MessageBridge>(
        [&transport](brenvik::MessageReceiver receive) {
            auto made = std::make_unique<ScriptedTransport>(std::move(receive));
            transport = made.get();
            return made;
        },
        firstCallbackNumber);
    return {bridge, transport};
}

}  // namespace native_test
