// Where the menu's buttons lead that the menu cannot reach by itself: the level screen is built on
// top of the menu, so the app hands the menu these ways into it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/canvas.h"

namespace game {

struct MenuRoutes {
    /// The stage button with enough gold: pays the play and goes to the saved level. Unset, the
    /// button says that the levels are not in this build.
    std::function<void(engine::Canvas& canvas)> playStage;
    /// Goes to level index `level` without any fee (the level chooser).
    std::function<void(std::int32_t level)> playLevel;
    /// Whether a screen change the routes started is still running; the menu's buttons wait for it.
    std::function<bool()> isChangingScreen;
    /// Runs on the skin screen's scene once the heroes button has loaded it (opens its hero tab).
    std::function<void(engine::Scene& scene)> skinSceneShown;
};

}  // namespace game
