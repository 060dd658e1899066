/*
 * Maps the yes button to Quit, and both the no button and the back action to Stay, so going back
 * counts as a no.
 */
#include "game/ui/quit_dialog.h"

namespace game {

QuitDialog::QuitDialog(engine::Node& node, engine::Canvas& canvas) : Dialog(node, canvas, "quit_dialog") {
    Bind("Yes", "quit", "OnQuitButtonPressed", [this] { Hide(static_cast<std::int32_t>(Result::Quit)); });
    Bind("No", "stay", "OnStayButtonPressed", [this] { Hide(static_cast<std::int32_t>(Result::Stay)); });
    SetBackAction([this] { Hide(static_cast<std::int32_t>(Result::Stay)); });
}

}  // namespace game
