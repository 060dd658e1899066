// The dialog gallery (`boomgrid --demo dialogs`): a screen of buttons that open each shared dialog,
// so its looks can be checked (and scripted) without playing up to the place that opens it.
#pragma once

#include <string_view>

#include "platform/engine/app/app.h"

namespace game {

class DialogGallery {
  public:
    static constexpr std::string_view DemoName = "dialogs";
    static constexpr std::string_view SceneName = "DialogGallery";
    static constexpr std::string_view Layout = "Prefabs/UI/DialogGallery";

    /// Registers the scene with `app`, which must outlive it.
    static void Register(engine::App& app);
    /// Starts the game's services as the splash screen does (the store and the ads service behind
    /// the bars and the not-enough dialog), running frames until they stand. Throws when they fail.
    static void StartServices(engine::App& app);
};

}  // namespace game
