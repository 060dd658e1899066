/*
 * Ties a tween runner to the app's frame loop through a hook that must not outlive the behaviour.
 */
#include "platform/engine/view/tween_driver.h"

namespace engine {

TweenDriver& TweenDriver::Install(App& app) {
    if (TweenDriver* existing = Find(app)) {
        return *existing;
    }
    return app.Scenes().Persistent().CreateChild("Tweens").AddBehaviour<TweenDriver>(app);
}

TweenDriver* TweenDriver::Find(App& app) {
    return app.Scenes().PersistentScene().FindFirst<TweenDriver>();
}

TweenDriver::TweenDriver(Node& node, App& app) : Behaviour(node), _app(app) {
    SetReceivesUpdates(false);
    // The hook captures this, so it has to be removed before the object goes.
    _hook = _app.AddFrameHook([this](float dt) { _runner.Advance(dt); });
    _hooked = true;
}

TweenDriver::~TweenDriver() {
    Unhook();
}

void TweenDriver::OnDestroy() {
    Unhook();
    _runner.KillAll(false);
}

// Runs from both OnDestroy and the destructor; the flag makes the second call do nothing.
void TweenDriver::Unhook() {
    if (_hooked) {
        _app.RemoveFrameHook(_hook);
        _hooked = false;
    }
}

}  // namespace engine
