/*
 * Looks the callback up at the moment of a press, so one set or replaced after construction still
 * takes effect.
 */
#include "game/ui/dialog_fade_background.h"

#include "platform/engine/ui/press_area.h"

namespace game {

DialogFadeBackground::DialogFadeBackground(engine::Node& node, engine::PressArea& background)
    : Behaviour(node), _background(background) {
    SetReceivesUpdates(false);
    _background.SetOnPress([this] {
        if (_pressedCallback) {
            _pressedCallback();
        }
    });
}

}  // namespace game
