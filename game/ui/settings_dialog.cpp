#include "game/ui/settings_dialog.h"

#include "framework/core/audio_manager.h"
#include "game/ui/link_opener.h"

namespace game {

SettingsDialog::SettingsDialog(engine::Node& node, engine::Canvas& canvas, bool headless)
    : Dialog(node, canvas, "settings_dialog"),
      _music(Find<engine::Toggle>("Music")),
      _sound(Find<engine::Toggle>("Sound")),
      _headless(headless) {
    if (AudioService()) {
        _musicEnabled = AudioService()->IsMusicEnabled();
        _soundEnabled = AudioService()->IsSoundEnabled();
    }
    ShowAudioState();
    Bind("Close", "close", "OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
    Bind("Music", "music", "OnMusicButtonPressed", [this] { OnMusicButtonPressed(); });
    Bind("Sound", "sound", "OnSoundButtonPressed", [this] { OnSoundButtonPressed(); });
    Bind("Notification", "notification", "OnNotificationButtonPressed",
         [this] { OnNotificationButtonPressed(); });
    Bind("Language", "language", "OnLanguageButtonPressed", [this] { OnLanguageButtonPressed(); });
    Bind("Policy", "policy", "OnPolicyButtonPressed", [this] { OnPolicyButtonPressed(); });
    Bind("Facebook", "facebook", "OnFacebookButtonPressed", [this] { OnFacebookButtonPressed(); });
    Bind("Twitter", "twitter", "OnTwitterButtonPressed", [this] { OnTwitterButtonPressed(); });
    Bind("TikTok", "tiktok", "OnTikTokButtonPressed", [this] { OnTikTokButtonPressed(); });
    SetBackAction([this] { OnCloseButtonPressed(); });
}

void SettingsDialog::ShowAudioState() {
    _music.SetOn(_musicEnabled);
    _sound.SetOn(_soundEnabled);
}

void SettingsDialog::OnCloseButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Close));
}

void SettingsDialog::OnMusicButtonPressed() {
    if (AudioService()) {
        // The audio service saves the setting as it changes.
        AudioService()->SetIsMusicEnabled(!AudioService()->IsMusicEnabled());
        _musicEnabled = AudioService()->IsMusicEnabled();
    }
    ShowAudioState();
}

void SettingsDialog::OnSoundButtonPressed() {
    if (AudioService()) {
        AudioService()->SetIsSoundEnabled(!AudioService()->IsSoundEnabled());
        _soundEnabled = AudioService()->IsSoundEnabled();
    }
    ShowAudioState();
}

void SettingsDialog::OpenLink(std::string_view key) const {
    LinkOpener::Open(LinkOpener::Link(key), _headless);
}

void SettingsDialog::OnPolicyButtonPressed() const {
    OpenLink("URL_POLICY");
}
void SettingsDialog::OnFacebookButtonPressed() const {
    OpenLink("URL_FACEBOOK");
}
void SettingsDialog::OnTwitterButtonPressed() const {
    OpenLink("URL_TWITTER");
}
void SettingsDialog::OnTikTokButtonPressed() const {
    OpenLink("URL_TIKTOK");
}

}  // namespace game
