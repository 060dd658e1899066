/*
 * Loads the portrait skeletons and atlases once and keeps them on a persistent node, where later
 * Install calls find them. The parts fail separately: an unreadable skeleton stays null, and
 * without a renderer or an atlas only the view is missing. Load errors are logged as warnings
 * instead of stopping the screen.
 */
#include "game/ui/skin/skin_art.h"

#include <exception>
#include <string>

#include "platform/engine/animation/skeleton_data.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace game {

namespace {

std::shared_ptr<const engine::SkeletonData> LoadPortraitSkeleton(const char* assetPath) {
    try {
        return engine::SkeletonData::LoadFile(engine::Assets::Resolve(assetPath, {".json"}));
    } catch (const std::exception& error) {
        // The cards still work without their portraits.
        engine::PlatformLog::Warning(std::string("Skin screen: no portraits from ") + assetPath + ": " +
                                     error.what());
        return nullptr;
    }
}

}  // namespace

SkinArt& SkinArt::Install(engine::App& app) {
    if (auto* existing = app.Scenes().PersistentScene().FindFirst<SkinArt>()) {
        return *existing;
    }
    return app.Scenes().Persistent().CreateChild("SkinArt").AddBehaviour<SkinArt>(app);
}

SkinArt::SkinArt(engine::Node& node, engine::App& app) : Behaviour(node) {
    SetReceivesUpdates(false);
    _hero = LoadPortraitSkeleton("Animations/hero");
    _bomb = LoadPortraitSkeleton("Animations/bomb");
    SDL_Renderer* renderer = app.GetRenderer().Native();
    if (renderer == nullptr) {
        return;
    }
    // The hero's parts live in their own atlas, the bombs' among the items.
    try {
        for (const char* atlas : {"Atlases/Hero", "Atlases/Items"}) {
            _sprites.Load(renderer, engine::Assets::Resolve(atlas, {".json"}));
        }
    } catch (const std::exception& error) {
        engine::PlatformLog::Warning(std::string("Skin screen: portraits not drawn: ") + error.what());
        return;
    }
    // Made last, so View() is non-null only when both atlases have loaded; if the second fails,
    // the first one's sprites stay loaded but there is no view. The header declares _view after
    // _sprites and _camera, so it is destroyed before the members it is built from.
    _view = std::make_unique<engine::ViewContext>(_sprites, _camera);
}

}  // namespace game
