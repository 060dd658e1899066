// The engine toolkit's demo scene (`boomgrid --demo toolkit`): a Tiled map drawn through the tile
// layer renderer, a skeleton walking back and forth and turning round, a title panel pulsing and
// fading by a tween sequence, a coin played frame by frame, and a physics body pushed into an
// L-shaped wall so that it slides along it, with the collider view on (F3 switches it). The camera
// follows the walker within the map. Its data lives under Demo/ in the asset folder.
#pragma once

#include <string_view>

#include "platform/engine/app/app.h"

namespace game {

class ToolkitDemo {
  public:
    /// The value of --demo that opens it.
    static constexpr std::string_view DemoName = "toolkit";
    /// The name it is registered under with the scene manager.
    static constexpr std::string_view SceneName = "ToolkitDemo";

    /// Registers the scene with `app`, which must outlive it. Loading it fails with a
    /// std::runtime_error naming the asset at fault when the demo's data cannot be read.
    static void Register(engine::App& app);
};

}  // namespace game
