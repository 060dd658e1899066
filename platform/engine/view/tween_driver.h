// The game's one tween runner, advanced at step 5 of every frame through an App frame hook (after
// the scene's behaviours have updated, before drawing). It sits on a persistent object, so tweens
// keep playing across scene loads: a fade overlay tweens while one screen goes and the next comes.
//
// Reach it from anywhere with TweenDriver::Install(app).Runner() (or Find(app) when it may be
// absent). Tweens of a screen's nodes go with their nodes (see NodeTweenTarget).
#pragma once

#include "platform/engine/app/app.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/tween/tween_runner.h"

namespace engine {

class TweenDriver : public Behaviour {
  public:
    /// The app's driver, made on the first call on a persistent node called "Tweens".
    static TweenDriver& Install(App& app);
    /// The app's driver, or null before Install.
    static TweenDriver* Find(App& app);

    /// Hooks `runner` into `app`'s frame; prefer Install, which makes exactly one.
    TweenDriver(Node& node, App& app);
    ~TweenDriver() override;

    TweenRunner& Runner() { return _runner; }

    /// Unhooks from the frame and stops every tween left, without completing them.
    void OnDestroy() override;

  private:
    void Unhook();

    App& _app;
    FrameHookId _hook = 0;
    bool _hooked = false;
    TweenRunner _runner;
};

}  // namespace engine
