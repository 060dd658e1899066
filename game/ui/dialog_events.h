// Where the dialogs report what the player does with them: a dialog coming on screen and going
// (its analytics screen name), a button click (the click event's button name) and the handler that
// ran (for the log service). The game's composition root points these at the analytics and log
// services; unset, the reports go nowhere, as in tests that do not ask for them.
#pragma once

#include <functional>
#include <string_view>

namespace game {

struct DialogEvents {
    std::function<void(std::string_view screen)> screenShown;
    std::function<void(std::string_view screen)> screenGone;
    std::function<void(std::string_view button)> clicked;
    std::function<void(std::string_view handler)> handled;

    /// The run's one set.
    static DialogEvents& Current();
};

}  // namespace game
