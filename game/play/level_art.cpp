/*
 * Loads the shared level resources in one constructor and keeps them on a node of the persistent
 * scene, where Install finds them again on later calls. Levels, tuning, viewport and theme
 * transitions are loaded first; without a native renderer the constructor stops there, leaving the
 * view and the other skeletons null.
 */
#include "game/play/level_art.h"

#include "platform/engine/animation/skeleton_data.h"
#include "platform/engine/app/app.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace game {

namespace {

std::shared_ptr<const engine::SkeletonData> LoadLevelSkeleton(const std::string& assetPath) {
    return engine::SkeletonData::LoadFile(engine::Assets::Resolve(assetPath, {".json"}));
}

}  // namespace

LevelArt& LevelArt::Install(engine::App& app) {
    if (auto* existing = app.Scenes().PersistentScene().FindFirst<LevelArt>()) {
        return *existing;
    }
    return app.Scenes().Persistent().CreateChild("LevelArt").AddBehaviour<LevelArt>(app);
}

LevelArt::LevelArt(engine::Node& node, engine::App& app) : Behaviour(node) {
    SetReceivesUpdates(false);
    for (std::shared_ptr<LevelConfig>& level : LevelConfig::LoadList()) {
        _levels.push_back(std::move(level));
    }
    _config = std::make_shared<DefaultConfigManager>(DefaultConfigManager::LoadAsset());
    // The aspect, 1280 / 720 or about 1.78, is set before the viewport handler is loaded with this
    // camera.
    _camera.SetAspect(1280.0f / 720.0f);
    _viewport = std::make_unique<ViewportHandler>(ViewportHandler::LoadAsset(_camera));
    try {
        _themeTransition = LoadLevelSkeleton("Animations/theme_transition");
    } catch (const std::exception& error) {
        engine::PlatformLog::Warning(std::string("No boss theme transitions: ") + error.what());
    }
    SDL_Renderer* renderer = app.GetRenderer().Native();
    if (renderer == nullptr) {
        return;
    }
    _sprites.LoadFolder(renderer, engine::Assets::Root() / "Atlases");
    try {
        _text = std::make_unique<engine::TextRenderer>(renderer, engine::Assets::Root());
    } catch (const std::exception& error) {
        engine::PlatformLog::Warning(std::string("The level screen shows no text: ") + error.what());
    }
    // Built after the sprites and the text renderer because it is given both; the text pointer is
    // null when loading the text failed.
    _view = std::make_unique<engine::ViewContext>(_sprites, app.GetRenderer().Camera(), _text.get());
    // Unlike the theme transitions, these three have no catch around them, so a load that throws
    // ends the construction.
    _hero = LoadLevelSkeleton("Animations/hero");
    _bomb = LoadLevelSkeleton("Animations/bomb");
    _monsters = LoadLevelSkeleton("Animations/monsters");
}

}  // namespace game
