// The first screen: shows the game's name while the framework and every service start, plays the
// menu music, and after a short pause fades over to the menu.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/app/app.h"
#include "platform/engine/async/task.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/sprites/sprite_atlas.h"

namespace game {

/// The splash screen's main component. Its start-up sequence runs once, when it starts.
class SplashScene : public engine::Behaviour {
  public:
    /// The scene name the splash screen is registered and loaded under.
    static constexpr std::string_view SceneName = "SplashScene";
    /// How long the splash stays up once the services are ready, in milliseconds.
    static constexpr int DisplayMilliseconds = 3000;

    /// Registers the splash screen and the menu with the app's scene manager, puts the transition
    /// overlay on its persistent root and, with a window, opens the sound device.
    static void RegisterScenes(engine::App& app);

    SplashScene(engine::Node& node, engine::App& app);

    /// Turns on multi-touch, aims at 60 frames per second, and starts the start-up sequence without
    /// waiting for it (a failure is written to the log).
    void Start() override;
    void Update(float dt) override { _seconds += dt; }
    void Draw(engine::DrawQueue& queue) override;

    /// The start-up sequence, from the frame after the splash is first shown: the sound card (with
    /// `sound`), native plug-ins, the tracking-authorisation request, every service,
    /// the menu music, the 3 s pause, then fade in, load "MenuScene", fade out. A failure in the
    /// fade-and-load part is written to the log as two error entries (message, then trace) and ends
    /// the sequence; earlier failures fail the task.
    static engine::Task<void> RunStartup(engine::SceneManager& scenes, bool sound);

  private:
    void DrawStandInPicture(engine::DrawQueue& queue) const;
    void DrawLoadingBar(engine::DrawQueue& queue, float y) const;

    engine::App& _app;
    // The splash picture of the built assets; shapes stand in when it is missing.
    std::optional<engine::SpriteAtlas> _picture;
    float _seconds = 0.0f;
};

}  // namespace game
