/*
 * Builds the shared text renderer and sprite library once, on the persistent node, and hands them
 * out as pointers in a `UiContext`. Loading failures are logged rather than thrown, so the game
 * runs on with whatever did load.
 */
#include "game/ui/ui_resources.h"

#include <exception>
#include <string>

#include "platform/engine/assets/assets.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/tween_driver.h"

namespace game {

UiResources& UiResources::Install(engine::App& app) {
    // The persistent scene itself is searched, so no static pointer has to be kept in step with
    // the node's lifetime.
    if (auto* existing = app.Scenes().PersistentScene().FindFirst<UiResources>()) {
        return *existing;
    }
    return app.Scenes().Persistent().CreateChild("UiResources").AddBehaviour<UiResources>(app);
}

UiResources::UiResources(engine::Node& node, engine::App& app) : Behaviour(node), _app(app) {
    SetReceivesUpdates(false);
    try {
        _text = std::make_unique<engine::TextRenderer>(app.GetRenderer().Native(), engine::Assets::Root());
    } catch (const std::exception& error) {
        // Without fonts the screens still work; they show no text.
        engine::PlatformLog::Warning(std::string("UI: no text: ") + error.what());
    }
    // The UI's own pictures, and the item icons (gold, gem, hearts, boosters) the screens show too.
    for (const char* atlas : {"Atlases/UI", "Atlases/Items"}) {
        if (!engine::Assets::Exists(atlas, {".json"})) {
            continue;
        }
        // Caught per atlas, so a failure in the first still lets the second load.
        try {
            _sprites.Load(app.GetRenderer().Native(), engine::Assets::Resolve(atlas, {".json"}));
        } catch (const std::exception& error) {
            engine::PlatformLog::Warning(std::string("UI: pictures not loaded: ") + error.what());
        }
    }
}

engine::UiContext UiResources::Context() const {
    // The text pointer is null when the constructor could not make the renderer; the sprite
    // pointer is set even if no atlas loaded.
    return {.input = &_app.Input(),
            .text = _text.get(),
            .sprites = &_sprites,
            .tweens = &engine::TweenDriver::Install(_app).Runner()};
}

}  // namespace game
