// The overlay that catches every press while an ad or a purchase is pending, so nothing under it can
// be pressed twice meanwhile. It appears and goes at once, without animation or sound.
#pragma once

#include <string_view>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/canvas.h"

namespace game {

class BlockDialog : public engine::Behaviour {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/BlockDialog";

    /// Builds the overlay over everything on `canvas`.
    static BlockDialog& Show(engine::Canvas& canvas);

    explicit BlockDialog(engine::Node& node) : Behaviour(node) { SetReceivesUpdates(false); }

    /// Takes the overlay away now.
    void Hide();
};

}  // namespace game
