// The level's pause dialog: continue (or close), replay, back to the menu, the music and sound
// toggles (saved at once), the help page, and the shop button, whose action (the level screen opens
// the shop on its gold tab above this dialog) the opener gives.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "game/ui/audio_toggles.h"
#include "game/ui/dialog.h"

namespace game {

class PauseDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/PauseDialog";
    enum class Result : std::int32_t { Continue = 0, Restart = 1, GoToMenu = 2 };

    /// `headless`: the help link is logged instead of opened.
    static PauseDialog& Show(engine::Canvas& canvas, bool headless) {
        return ShowPrefab<PauseDialog>(canvas, Prefab, headless);
    }

    PauseDialog(engine::Node& node, engine::Canvas& canvas, bool headless);

    void OnCloseButtonPressed();
    void OnContinueButtonPressed();
    void OnReplayButtonPressed();
    void OnMenuButtonPressed();
    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    void OnQuestionButtonPressed() const;
    void OnShopButtonPressed();
    /// What the shop button does (initially nothing); the dialog stays open beneath it.
    void SetShopPressedCallback(std::function<void()> callback) { _shopPressed = std::move(callback); }

  private:
    AudioToggles _audioToggles;
    bool _headless;
    std::function<void()> _shopPressed;
};

}  // namespace game
