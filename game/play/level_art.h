// What every level screen of a run draws and plays with, loaded once on a persistent node: the
// campaign and the game tuning, the sprite atlases, the text renderer, the skeletons of the hero,
// the bomb and the monsters, and the camera with the viewport handler fitted to it. Pictures are
// loaded only when the app draws frames.
#pragma once

#include <memory>
#include <vector>

#include "game/level/config_manager.h"
#include "game/level/level_config.h"
#include "game/level/viewport_handler.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/text/text_renderer.h"
#include "platform/engine/view/view_context.h"

namespace engine {
class App;
class SkeletonData;
}  // namespace engine

namespace game {

class LevelArt : public engine::Behaviour {
  public:
    /// The run's art, made on the first call.
    static LevelArt& Install(engine::App& app);

    LevelArt(engine::Node& node, engine::App& app);

    const std::vector<std::shared_ptr<ILevelConfig>>& Levels() const { return _levels; }
    const std::shared_ptr<IConfigManager>& Config() const { return _config; }
    engine::CameraController& Camera() { return _camera; }
    const ViewportHandler& Viewport() const { return *_viewport; }
    /// Null when nothing is drawn.
    const engine::ViewContext* View() const { return _view.get(); }
    const std::shared_ptr<const engine::SkeletonData>& Hero() const { return _hero; }
    const std::shared_ptr<const engine::SkeletonData>& Bomb() const { return _bomb; }
    const std::shared_ptr<const engine::SkeletonData>& Monsters() const { return _monsters; }
    /// The boss theme transitions; loaded whether or not frames are drawn, so a run waits for them
    /// alike. Null when the file is missing or broken (the transition is then skipped).
    const std::shared_ptr<const engine::SkeletonData>& ThemeTransition() const { return _themeTransition; }

  private:
    std::vector<std::shared_ptr<ILevelConfig>> _levels;
    std::shared_ptr<IConfigManager> _config;
    engine::CameraController _camera;
    std::unique_ptr<ViewportHandler> _viewport;
    engine::SpriteLibrary _sprites;
    std::unique_ptr<engine::TextRenderer> _text;
    std::unique_ptr<engine::ViewContext> _view;
    std::shared_ptr<const engine::SkeletonData> _hero;
    std::shared_ptr<const engine::SkeletonData> _bomb;
    std::shared_ptr<const engine::SkeletonData> _monsters;
    std::shared_ptr<const engine::SkeletonData> _themeTransition;
};

}  // namespace game
