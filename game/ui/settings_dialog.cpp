/*
 * Binds the settings dialog's buttons to their handlers once, in the constructor, and leaves the
 * work to helpers. The audio toggles flip music and sound, while a link button passes its key on
 * to be looked up and opened. The close button and the back action share one handler, which hides
 * the dialog with the Close result.
 */
#include "game/ui/settings_dialog.h"

#include "game/ui/link_opener.h"

namespace game {

// "Music" and "Sound" are used twice, for the toggle lookup here and for the bindings below, so a
// rename must change both.
SettingsDialog::SettingsDialog(engine::Node& node, engine::Canvas& canvas, bool headless)
    : Dialog(node, canvas, "settings_dialog"),
      _audioToggles(Find<engine::Toggle>("Music"), Find<engine::Toggle>("Sound"), AudioService()),
      _headless(headless) {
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

void SettingsDialog::OnCloseButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Close));
}

void SettingsDialog::OnMusicButtonPressed() {
    _audioToggles.FlipMusic();
}

void SettingsDialog::OnSoundButtonPressed() {
    _audioToggles.FlipSound();
}

void SettingsDialog::OpenLink(std::string_view key) const {
    // The four link buttons all end here, so the headless flag is handed on in a single place.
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
