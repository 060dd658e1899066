// The menu screen, loaded as "MenuScene" once start-up has finished.
//
// Stand-in until the real menu is built: the game's name over a calm backdrop, and a play, a settings
// and a quit button that work with the mouse, a finger, the keyboard and a gamepad. Escape (or the
// pad's B) asks before quitting, as the quit button does.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/services/audio.h"
#include "platform/engine/app/app.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/canvas.h"

namespace brenvik {
class IAnalyticsManager;
class IAudioManager;
}  // namespace brenvik

namespace game {

/// The menu screen's main component (stand-in).
class MenuScene : public engine::Behaviour {
  public:
    /// The scene name the menu is registered and loaded under.
    static constexpr std::string_view SceneName = "MenuScene";
    static constexpr std::string_view Layout = "Prefabs/UI/MenuLayer";

    /// Builds the menu into `scene` (the scene manager's build function for "MenuScene").
    static void Build(engine::Scene& scene, engine::App& app);

    MenuScene(engine::Node& node, engine::App& app, engine::Canvas& canvas);

    void Draw(engine::DrawQueue& queue) override;
    void OnDestroy() override;

    /// What the stage button does (the level screen pays the play and loads the saved level); unset,
    /// the button only says that the levels are not in this build.
    static void SetStageAction(std::function<void(engine::Canvas& canvas)> action);

    /// Opens the quit question unless a dialog is already open.
    void AskToQuit();
    void OpenSettings();

  private:
    void PlaySound(Audio sound) const;

    engine::App& _app;
    std::shared_ptr<brenvik::IAnalyticsManager> _analytics;
    std::shared_ptr<brenvik::IAudioManager> _audio;
    engine::Canvas& _canvas;
};

}  // namespace game
