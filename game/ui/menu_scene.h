// The menu screen, loaded as "MenuScene" once start-up has finished.
//
// Stand-in until the real menu is built: the game's name over a calm backdrop, and a play, a settings
// and a quit button that work with the mouse, a finger, the keyboard and a gamepad. Escape (or the
// pad's B) asks before quitting, as the quit button does.
#pragma once

#include <string_view>

#include "platform/engine/app/app.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/canvas.h"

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

    /// Opens the quit question unless a dialog is already open.
    void AskToQuit();
    void OpenSettings();

  private:
    engine::App& _app;
    engine::Canvas& _canvas;
};

}  // namespace game
