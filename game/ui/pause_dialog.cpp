#include "game/ui/pause_dialog.h"

#include <string>

#include "framework/core/audio_manager.h"
#include "game/services/analytics_screen.h"
#include "game/ui/link_opener.h"
#include "game/ui/shop_dialog.h"

namespace game {

PauseDialog::PauseDialog(engine::Node& node, engine::Canvas& canvas, bool headless)
    : Dialog(node, canvas, std::string(AnalyticsScreen::PauseDialog)),
      _music(Find<engine::Toggle>("Music")),
      _sound(Find<engine::Toggle>("Sound")),
      _headless(headless) {
    if (AudioService()) {
        _musicEnabled = AudioService()->IsMusicEnabled();
        _soundEnabled = AudioService()->IsSoundEnabled();
    }
    ShowAudioState();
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

void PauseDialog::ShowAudioState() {
    _music.SetOn(_musicEnabled);
    _sound.SetOn(_soundEnabled);
}

void PauseDialog::OnCloseButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Continue));
}

void PauseDialog::OnContinueButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Continue));
}

void PauseDialog::OnReplayButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Restart));
}

void PauseDialog::OnMenuButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::GoToMenu));
}

void PauseDialog::OnSoundButtonPressed() {
    if (AudioService()) {
        // The audio service saves the setting as it changes.
        AudioService()->SetIsSoundEnabled(!AudioService()->IsSoundEnabled());
        _soundEnabled = AudioService()->IsSoundEnabled();
    }
    ShowAudioState();
}

void PauseDialog::OnMusicButtonPressed() {
    if (AudioService()) {
        AudioService()->SetIsMusicEnabled(!AudioService()->IsMusicEnabled());
        _musicEnabled = AudioService()->IsMusicEnabled();
    }
    ShowAudioState();
}

void PauseDialog::OnQuestionButtonPressed() const {
    LinkOpener::Open(LinkOpener::Link("URL_HELP"), _headless);
}

void PauseDialog::OnShopButtonPressed() {
    ShopDialog::Show(GetCanvas(), ShopDialog::GoldTab);
}

}  // namespace game
