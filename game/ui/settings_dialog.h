// The settings dialog: music, sound and notification toggles, the language button, the privacy
// policy and three social pages. The music and sound toggles change the saved audio settings at
// once; the notification and language buttons only click. The links open from Configs/links.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/ui/audio_toggles.h"
#include "game/ui/dialog.h"

namespace game {

class SettingsDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/SettingsDialog";
    enum class Result : std::int32_t { Close = 0 };

    /// `headless`: links are logged instead of opened.
    static SettingsDialog& Show(engine::Canvas& canvas, bool headless) {
        return ShowPrefab<SettingsDialog>(canvas, Prefab, headless);
    }

    SettingsDialog(engine::Node& node, engine::Canvas& canvas, bool headless);

    void OnCloseButtonPressed();
    void OnMusicButtonPressed();
    void OnSoundButtonPressed();
    void OnNotificationButtonPressed() {}
    void OnLanguageButtonPressed() {}
    void OnPolicyButtonPressed() const;
    void OnFacebookButtonPressed() const;
    void OnTwitterButtonPressed() const;
    void OnTikTokButtonPressed() const;

  private:
    void OpenLink(std::string_view key) const;

    AudioToggles _audioToggles;
    bool _headless;
};

}  // namespace game
