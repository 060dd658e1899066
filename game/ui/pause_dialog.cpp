/*
 * Connects the pause layout's buttons to their actions. Close, continue, replay and menu end the
 * dialog through Hide with a Result that the opener acts on. Sound, music, help and shop do their
 * work while the dialog stays open, so they report no result.
 */
#include "game/ui/pause_dialog.h"

#include <string>

#include "game/services/analytics_screen.h"
#include "game/ui/link_opener.h"

namespace game {

// The toggles are looked up in the layout and handed to AudioToggles with the audio service, which
// then does the switching. The back action shares the close handler, so going back resumes the
// level.
PauseDialog::PauseDialog(engine::Node& node, engine::Canvas& canvas, bool headless)
    : Dialog(node, canvas, std::string(AnalyticsScreen::PauseDialog)),
      _audioToggles(Find<engine::Toggle>("Music"), Find<engine::Toggle>("Sound"), AudioService()),
      _headless(headless) {
    Bind("Close", "close", "OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
    Bind("Continue", "continue", "OnContinueButtonPressed", [this] { OnContinueButtonPressed(); });
    Bind("Replay", "replay", "OnReplayButtonPressed", [this] { OnReplayButtonPressed(); });
    Bind("Menu", "menu", "OnMenuButtonPressed", [this] { OnMenuButtonPressed(); });
    Bind("Sound", "sound", "OnSoundButtonPressed", [this] { OnSoundButtonPressed(); });
    Bind("Music", "music", "OnMusicButtonPressed", [this] { OnMusicButtonPressed(); });
    Bind("Question", "question", "OnQuestionButtonPressed", [this] { OnQuestionButtonPressed(); });
    Bind("Shop", "shop", "OnShopButtonPressed", [this] { OnShopButtonPressed(); });
    SetBackAction([this] { OnCloseButtonPressed(); });
}

void PauseDialog::OnCloseButtonPressed() {
    // Reports the same result as the continue button; the opener cannot tell the two apart.
    Hide(static_cast<std::int32_t>(Result::Continue));
}

void PauseDialog::OnContinueButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Continue));
}

void PauseDialog::OnReplayButtonPressed() {
    // Only reports the choice; restarting is left to whoever receives the result.
    Hide(static_cast<std::int32_t>(Result::Restart));
}

void PauseDialog::OnMenuButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::GoToMenu));
}

void PauseDialog::OnSoundButtonPressed() {
    _audioToggles.FlipSound();
}

void PauseDialog::OnMusicButtonPressed() {
    _audioToggles.FlipMusic();
}

void PauseDialog::OnQuestionButtonPressed() const {
    LinkOpener::Open(LinkOpener::Link("URL_HELP"), _headless);
}

void PauseDialog::OnShopButtonPressed() {
    // Without a callback the press does nothing, as calling an empty std::function would throw.
    if (_shopPressed) {
        _shopPressed();
    }
}

}  // namespace game
