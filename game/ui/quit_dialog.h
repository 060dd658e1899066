// Asks before the game closes: opened on the menu by Escape (or the pad's B) and by its quit button.
// "QUIT" closes with Quit, "STAY", Escape and B with Stay.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/ui/dialog.h"

namespace game {

class QuitDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/QuitDialog";
    enum class Result : std::int32_t { Stay = 0, Quit = 1 };

    static QuitDialog& Show(engine::Canvas& canvas) { return ShowPrefab<QuitDialog>(canvas, Prefab); }

    QuitDialog(engine::Node& node, engine::Canvas& canvas);
};

}  // namespace game
