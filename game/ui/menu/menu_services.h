// The services the menu works with, resolved once when the menu is made. Any of them may be missing
// (a menu on a test screen, a demo started without the services); the menu then does without it.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/app/app.h"
#include "platform/engine/scene/scene_manager.h"

namespace brenvik {
class IAnalyticsManager;
class IAudioManager;
class ILogManager;
class ISceneLoader;
}  // namespace brenvik

namespace game {

class IAdsManager;
class IStoreManager;

struct MenuServices {
    std::shared_ptr<IAdsManager> adsManager;
    std::shared_ptr<brenvik::IAnalyticsManager> analyticsManager;
    std::shared_ptr<brenvik::IAudioManager> audioManager;
    std::shared_ptr<brenvik::ILogManager> logManager;
    std::shared_ptr<brenvik::ISceneLoader> sceneLoader;
    std::shared_ptr<IStoreManager> storeManager;
    /// The scenes the loader can reach: a screen that is not among them is reported, not loaded.
    engine::SceneManager* scenes = nullptr;
    /// Links of the settings dialog are logged instead of opened.
    bool headless = false;
    /// Ends the game (the quit question's answer).
    std::function<void()> quit;

    /// The registered services and the app's scenes.
    static MenuServices Registered(engine::App& app);
};

}  // namespace game
