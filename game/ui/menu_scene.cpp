/*
 * Builds the menu's node tree, wires its buttons and draws the backdrop and title behind them.
 * Build makes the canvas and its layout first, because the MenuScene constructor looks its buttons
 * up there by name. Play runs an action shared by all menus and set from outside through
 * SetStageAction; settings, the quit button and the back action open dialogs on the same canvas.
 * Analytics and audio are optional, and each use checks for them.
 */
#include "game/ui/menu_scene.h"

#include "framework/analytics/analytics_manager.h"
#include "framework/core/audio_manager.h"
#include "framework/core/service_locator.h"
#include "game/services/analytics_screen.h"
#include "game/services/click_event.h"
#include "game/ui/quit_dialog.h"
#include "game/ui/settings_dialog.h"
#include "game/ui/title_art.h"
#include "game/ui/ui_resources.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"

namespace game {

namespace {

// Kept outside the class so that it can be set before a menu exists and outlasts each one; it is
// read at every press, not when the menu is built.
std::function<void(engine::Canvas&)> gMenuStageAction;

}  // namespace

void MenuScene::SetStageAction(std::function<void(engine::Canvas&)> action) {
    // Replaces the earlier action; an empty function brings back the status message.
    gMenuStageAction = std::move(action);
}

void MenuScene::Build(engine::Scene& scene, engine::App& app) {
    engine::Node& root = scene.CreateNode("MenuScene");
    // The backdrop and title draw under the canvas, which is a child and so draws after them.
    auto& canvas =
        root.CreateChild("Canvas").AddBehaviour<engine::Canvas>(UiResources::Install(app).Context());
    engine::Layout::Instantiate(Layout, canvas.GetNode());
    root.AddBehaviour<MenuScene>(app, canvas);
}

MenuScene::MenuScene(engine::Node& node, engine::App& app, engine::Canvas& canvas)
    : Behaviour(node), _app(app), _canvas(canvas) {
    SetReceivesUpdates(false);
    try {
        _analytics = brenvik::ServiceLocator::Resolve<brenvik::IAnalyticsManager>();
        _analytics->PushScreen(AnalyticsScreen::MenuScene);
    } catch (const std::runtime_error&) {
        // A menu built without the services (a test scene) reports nothing.
    }
    // Resolved in its own try block, so missing analytics does not cost the menu its sound.
    try {
        _audio = brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>();
    } catch (const std::runtime_error&) {
    }
    // The cast gives null both for a missing widget and for one of another type; that control is
    // then simply left unwired.
    auto* play = dynamic_cast<engine::Button*>(canvas.FindWidget("PlayButton"));
    auto* status = dynamic_cast<engine::Label*>(canvas.FindWidget("Status"));
    if (play != nullptr) {
        play->SetOnClick([this, status] {
            // With an action set, the press is reported and sounded before the action gets the
            // canvas, and the return skips the message meant for a menu without levels.
            if (gMenuStageAction) {
                if (_analytics) {
                    _analytics->LogEvent(ClickEvent("stage"));
                }
                PlaySound(Audio::Click);
                gMenuStageAction(_canvas);
                return;
            }
            engine::PlatformLog::Info("Menu: play pressed; the level screen is not in this build yet");
            if (status != nullptr) {
                status->SetText("The levels open here in a coming build.");
            }
        });
    }
    if (auto* settings = dynamic_cast<engine::Button*>(canvas.FindWidget("SettingsButton"))) {
        settings->SetOnClick([this] { OpenSettings(); });
    }
    if (auto* quit = dynamic_cast<engine::Button*>(canvas.FindWidget("QuitButton"))) {
        quit->SetOnClick([this] { AskToQuit(); });
    }
    canvas.SetBackAction([this] { AskToQuit(); });
}

void MenuScene::OnDestroy() {
    if (_analytics) {
        _analytics->PopAllScreens();
    }
}

void MenuScene::PlaySound(Audio sound) const {
    if (_audio) {
        _audio->PlaySound(brenvik::AudioId(sound));
    }
}

void MenuScene::AskToQuit() {
    // Pressing back repeatedly, or while the settings are open, must not stack a second dialog on
    // the first.
    if (_canvas.TopModal() != nullptr) {
        return;
    }
    QuitDialog& dialog = QuitDialog::Show(_canvas);
    // The callback captures the app rather than this, so it does not depend on the menu when the
    // answer arrives.
    engine::App& app = _app;
    dialog.SetDidHideCallback([&app](std::int32_t result) {
        if (result == static_cast<std::int32_t>(QuitDialog::Result::Quit)) {
            app.Quit();
        }
    });
}

void MenuScene::OpenSettings() {
    if (_canvas.TopModal() == nullptr) {
        SettingsDialog::Show(_canvas, _app.IsHeadless());
    }
}

void MenuScene::Draw(engine::DrawQueue& queue) {
    // A calm backdrop of alternating stripes and the title; the buttons are the canvas's.
    const engine::Color stripeA = engine::Color::FromBytes(34, 58, 96);
    const engine::Color stripeB = engine::Color::FromBytes(40, 66, 108);
    // Positions are centres: stripe 0 at x = 40 covers 0 to 80 and stripe 15 at 1240 covers 1200
    // to 1280, so together they fill 1280 by 720.
    for (int stripe = 0; stripe < 16; ++stripe) {
        engine::DrawItem band =
            engine::DrawItem::Rectangle({40.0f + 80.0f * static_cast<float>(stripe), 360.0f}, {80.0f, 720.0f},
                                        stripe % 2 == 0 ? stripeA : stripeB);
        band.depth = 100.0f;
        queue.Submit(engine::DrawLayer::Ui, band);
    }
    // The panel takes its width from the title at size 12 plus 80, so this size and the one given
    // to Draw must change together.
    engine::DrawItem panel =
        engine::DrawItem::Rectangle({640.0f, 230.0f}, {TitleArt::Size(12.0f).x + 80.0f, 150.0f},
                                    engine::Color{0.05f, 0.06f, 0.12f, 0.8f});
    panel.depth = 50.0f;
    queue.Submit(engine::DrawLayer::Ui, panel);
    TitleArt::Draw(queue, {640.0f, 230.0f}, 12.0f);
}

}  // namespace game
