/*
 * Builds the menu, binds its buttons and draws the backdrop behind them. Build sets up the canvas
 * and its layout, then adds MenuScene, whose constructor looks the widgets up by name. A press on
 * one of the tabled buttons passes through Announce, which reports it or refuses it, and then
 * opens a dialog, shows the note or changes the screen. The routes, the chooser switch and the
 * screen change flag are file-level state, so they carry over from one menu to the next.
 */
#include "game/ui/menu/menu_scene.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/log_manager.h"
#include "framework/core/audio_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/core/utils.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_screen.h"
#include "game/services/audio.h"
#include "game/services/click_event.h"
#include "game/services/registered_service.h"
#include "game/services/store_item.h"
#include "game/services/store_manager.h"
#include "game/ui/currency_bar.h"
#include "game/ui/menu/coming_soon_note.h"
#include "game/ui/menu/test_layer.h"
#include "game/ui/not_enough_coin_gem_dialog.h"
#include "game/ui/quit_dialog.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/settings_dialog.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/ui/title_art.h"
#include "game/ui/transition_layer.h"
#include "game/ui/ui_resources.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"

namespace game {

namespace {

MenuRoutes gMenuRoutes;
bool gMenuTestLevelsShown = false;
// The menu's own screen change (to the skin screen) outlives the menu it leaves.
bool gMenuChangingScreen = false;

void LogMenuChangeFailure() {
    const brenvik::FailureDescription failure = brenvik::Utils::DescribeFailure(std::current_exception());
    engine::PlatformLog::Error(failure.message);
    engine::PlatformLog::Error(failure.stackTrace);
}

// Fades out, loads the skin screen and fades back in, returning to the menu when that fails. It is
// a free function with its own copy of the loader because it outlives the menu that started it;
// scenes is only a reference and has to outlive the coroutine. The caller sets
// gMenuChangingScreen, and the last line clears it after success and after a handled failure
// alike.
engine::Task<void> ChangeToSkinScene(std::shared_ptr<brenvik::ISceneLoader> loader,
                                     engine::SceneManager& scenes) {
    // co_await is not allowed in a catch handler, so the handler only logs and this flag tells the
    // code after it whether to recover.
    bool shown = false;
    try {
        co_await TransitionLayer::Instance().FadeIn(TransitionLayer::DefaultDuration);
        co_await loader->LoadScene<engine::Behaviour>(std::string(MenuScene::SkinSceneName));
        // A throw from this hook also leaves shown false, and the player goes back to the menu.
        if (gMenuRoutes.skinSceneShown && scenes.Current() != nullptr) {
            gMenuRoutes.skinSceneShown(*scenes.Current());
        }
        // Set before the fade-out: if only that fails, the skin screen is already there and is not
        // replaced by the menu.
        shown = true;
        co_await TransitionLayer::Instance().FadeOut(TransitionLayer::DefaultDuration);
    } catch (...) {
        LogMenuChangeFailure();
    }
    if (!shown) {
        // Never leave the player in front of a black screen: back to the menu, which may still be
        // there when the load failed before replacing it.
        try {
            if (scenes.Current() == nullptr || scenes.Current()->FindFirst<MenuScene>() == nullptr) {
                co_await loader->LoadScene<MenuScene>(std::string(MenuScene::SceneName));
            }
            co_await TransitionLayer::Instance().FadeOut(TransitionLayer::DefaultDuration);
        } catch (...) {
            LogMenuChangeFailure();
        }
    }
    gMenuChangingScreen = false;
}

}  // namespace

// The quit function holds a reference to app, so the app must outlive every copy of it, including
// the one in a quit dialog's callback.
MenuServices MenuServices::Registered(engine::App& app) {
    return MenuServices{.adsManager = RegisteredService<IAdsManager>(),
                        .analyticsManager = RegisteredService<brenvik::IAnalyticsManager>(),
                        .audioManager = RegisteredService<brenvik::IAudioManager>(),
                        .logManager = RegisteredService<brenvik::ILogManager>(),
                        .sceneLoader = RegisteredService<brenvik::ISceneLoader>(),
                        .storeManager = RegisteredService<IStoreManager>(),
                        .scenes = &app.Scenes(),
                        .headless = app.IsHeadless(),
                        .quit = [&app] { app.Quit(); }};
}

// Replaces the whole set and so drops a stage action set earlier; call SetStageAction afterwards
// to override that one route.
void MenuScene::SetRoutes(MenuRoutes routes) {
    gMenuRoutes = std::move(routes);
}

void MenuScene::SetStageAction(std::function<void(engine::Canvas&)> action) {
    gMenuRoutes.playStage = std::move(action);
}

void MenuScene::SetTestLevelsShown(bool shown) {
    gMenuTestLevelsShown = shown;
}

bool MenuScene::AreTestLevelsShown() {
    return gMenuTestLevelsShown;
}

bool MenuScene::IsChangingScreen() {
    return gMenuChangingScreen || (gMenuRoutes.isChangingScreen && gMenuRoutes.isChangingScreen());
}

void MenuScene::Build(engine::Scene& scene, engine::App& app) {
    engine::Node& root = scene.CreateNode("MenuScene");
    // The backdrop and title draw under the canvas, which is a child and so draws after them.
    auto& canvas =
        root.CreateChild("Canvas").AddBehaviour<engine::Canvas>(UiResources::Install(app).Context());
    // The widgets must exist before MenuScene is added: its constructor binds them by name and
    // does not look again later.
    engine::Layout::Instantiate(Layout, canvas.GetNode());
    root.AddBehaviour<MenuScene>(canvas, MenuServices::Registered(app));
}

MenuScene::MenuScene(engine::Node& node, engine::Canvas& canvas, MenuServices services)
    : Behaviour(node),
      _canvas(canvas),
      _adsManager(std::move(services.adsManager)),
      _analyticsManager(std::move(services.analyticsManager)),
      _audioManager(std::move(services.audioManager)),
      _logManager(std::move(services.logManager)),
      _sceneLoader(std::move(services.sceneLoader)),
      _storeManager(std::move(services.storeManager)),
      _scenes(services.scenes),
      _headless(services.headless),
      _quit(std::move(services.quit)) {
    SetReceivesUpdates(false);
    if (_analyticsManager) {
        _analyticsManager->PushScreen(AnalyticsScreen::MenuScene);
    }
    if (_audioManager) {
        _audioManager->PlayMusic(brenvik::AudioId(Audio::Menu));
    }

    engine::Node& top = canvas.GetNode();
    // The plus buttons use OpenShop and not Announce, so they do nothing during a screen change
    // but log no click here.
    _goldBar = &GoldBar::Show(top, _storeManager);
    _goldBar->SetPlusPressedCallback([this] { OpenShop(ShopDialog::GoldTab); });
    _gemBar = &GemBar::Show(top, _storeManager);
    _gemBar->SetPlusPressedCallback([this] { OpenShop(ShopDialog::GemTab); });

    // To add a button, name its widget here beside its handler; the layout needs a button of the
    // same name. "PlayButton" leads to the handler called stage.
    const struct {
        std::string_view widget;
        void (MenuScene::*handler)();
    } buttons[] = {
        {"SettingsButton", &MenuScene::OnSettingsButtonPressed},
        {"RankingButton", &MenuScene::OnRankingButtonPressed},
        {"FreeGemsButton", &MenuScene::OnFreeGemsButtonPressed},
        {"BonusButton", &MenuScene::OnBonusButtonPressed},
        {"BoosterButton", &MenuScene::OnBoosterButtonPressed},
        {"HeroesButton", &MenuScene::OnHeroesButtonPressed},
        {"BattleButton", &MenuScene::OnBattleButtonPressed},
        {"PlayButton", &MenuScene::OnStageButtonPressed},
        {"ShopButton", &MenuScene::OnShopButtonPressed},
        {"ChestButton", &MenuScene::OnChestButtonPressed},
    };
    for (const auto& [widget, handler] : buttons) {
        // The cast gives null for a missing widget and for one that is not a button; either way
        // the menu warns and binds the rest.
        if (auto* button = dynamic_cast<engine::Button*>(canvas.FindWidget(widget))) {
            button->SetOnClick([this, handler = handler] { (this->*handler)(); });
        } else {
            engine::PlatformLog::Warning("Menu: the layout has no button " + std::string(widget));
        }
    }
    if (auto* quit = dynamic_cast<engine::Button*>(canvas.FindWidget("QuitButton"))) {
        quit->SetOnClick([this] { AskToQuit(); });
    }
    if (engine::Widget* note = canvas.FindWidget("ComingSoon")) {
        _comingSoon = &note->GetNode().AddBehaviour<ComingSoonNote>();
    }
    if (gMenuTestLevelsShown) {
        _testLayer = &TestLayer::Show(top, [this](std::int32_t level) {
            // GoToLevelScene does not test for a running screen change, so the chooser's callback
            // does it here.
            if (!IsChangingScreen()) {
                GoToLevelScene(level);
            }
        });
    }
    canvas.SetBackAction([this] { AskToQuit(); });
}

// Gives up the alive mark for an ad still running, then empties the analytics screen stack rather
// than popping the one screen the constructor pushed.
void MenuScene::OnDestroy() {
    _alive.reset();
    if (_analyticsManager) {
        _analyticsManager->PopAllScreens();
    }
}

// Checks first, so a refused press leaves no log entry, event or sound. A missing service is
// skipped and the press still counts; only a screen change makes this return false.
bool MenuScene::Announce(std::string_view handler, std::string_view button) const {
    if (IsChangingScreen()) {
        return false;
    }
    if (_logManager) {
        _logManager->Log("", handler);
    }
    if (_analyticsManager) {
        _analyticsManager->LogEvent(ClickEvent(std::string(button)));
    }
    if (_audioManager) {
        _audioManager->PlaySound(brenvik::AudioId(Audio::Click));
    }
    return true;
}

void MenuScene::ShowComingSoon(std::string_view handler, std::string_view button, std::string_view text) {
    if (Announce(handler, button) && _comingSoon != nullptr) {
        _comingSoon->Show(text);
    }
}

void MenuScene::OpenShop(std::int32_t tab) {
    if (!IsChangingScreen()) {
        ShopDialog::Show(_canvas, tab);
    }
}

void MenuScene::OnSettingsButtonPressed() {
    if (Announce("OnSettingsButtonPressed", "settings")) {
        SettingsDialog::Show(_canvas, _headless);
    }
}

void MenuScene::OnRankingButtonPressed() {
    ShowComingSoon("OnRankingButtonPressed", "ranking", "RANKING: COMING SOON!");
}

void MenuScene::OnFreeGemsButtonPressed() {
    if (!Announce("OnFreeGemsButtonPressed", "free_gems")) {
        return;
    }
    // Capturing the store and not this means that adding the gems reads no member of the menu.
    std::shared_ptr<IStoreManager> store = _storeManager;
    RewardedAd::Play(_canvas, engine::AliveToken(_alive), _adsManager, [store] {
        if (store) {
            store->AddBalance(StoreItemId::Gem, FREE_GEMS_BONUS);
        }
    });
}

void MenuScene::OnBonusButtonPressed() {
    ShowComingSoon("OnBonusButtonPressed", "bonus", "DAILY BONUS: COMING SOON!");
}

void MenuScene::OnBoosterButtonPressed() {
    if (Announce("OnBoosterButtonPressed", "booster")) {
        ShopDialog::Show(_canvas, ShopDialog::BoosterTab);
    }
}

// The click is announced before the scene is looked up, so it is reported even when the skin
// screen is not registered.
void MenuScene::OnHeroesButtonPressed() {
    if (!Announce("OnHeroesButtonPressed", "heroes")) {
        return;
    }
    if (_scenes == nullptr || !_sceneLoader || !_scenes->IsRegistered(SkinSceneName)) {
        engine::PlatformLog::Warning("Menu: the scene " + std::string(SkinSceneName) +
                                     " is not in this build; the heroes button does nothing");
        return;
    }
    // Must come before the coroutine starts, since the coroutine clears it: set afterwards, it
    // could stay true past the end of the change and lock the buttons.
    gMenuChangingScreen = true;
    brenvik::Utils::NoAwait(
        [loader = _sceneLoader, scenes = _scenes] { return ChangeToSkinScene(loader, *scenes); });
}

void MenuScene::OnBattleButtonPressed() {
    ShowComingSoon("OnBattleButtonPressed", "battle", "BATTLE: COMING SOON!");
}

// Compares the balance but takes no gold; paying is left to the playStage route. With PLAY_COST at
// 200, a balance of 200 goes on and 199 opens the dialog. Without a store the check is skipped.
void MenuScene::OnStageButtonPressed() {
    if (!Announce("OnStageButtonPressed", "stage")) {
        return;
    }
    if (_storeManager && _storeManager->GetBalance(StoreItemId::Gold) < PLAY_COST) {
        // Nothing is taken and no level starts, whatever the answer: the player presses again.
        engine::Canvas& canvas = _canvas;
        NotEnoughCoinGemDialog::Open(_canvas, NotEnoughCoinGemDialog::DialogType::NotEnoughCoin,
                                     [&canvas](NotEnoughCoinGemDialog::Result result) {
                                         if (result == NotEnoughCoinGemDialog::Result::GoToShop) {
                                             ShopDialog::Show(canvas, ShopDialog::GoldTab);
                                         }
                                     });
        return;
    }
    if (!gMenuRoutes.playStage) {
        engine::PlatformLog::Info("Menu: play pressed; the level screen is not in this build");
        return;
    }
    gMenuRoutes.playStage(_canvas);
}

void MenuScene::OnShopButtonPressed() {
    if (Announce("OnShopButtonPressed", "shop")) {
        ShopDialog::Show(_canvas, ShopDialog::GemTab);
    }
}

void MenuScene::OnChestButtonPressed() {
    ShowComingSoon("OnChestButtonPressed", "chest", "CHESTS: COMING SOON!");
}

void MenuScene::GoToLevelScene(std::int32_t level) {
    if (!gMenuRoutes.playLevel) {
        engine::PlatformLog::Info("Menu: the level screen is not in this build");
        return;
    }
    gMenuRoutes.playLevel(level);
}

void MenuScene::AddGold(std::int32_t value) {
    if (_storeManager) {
        _storeManager->AddBalance(StoreItemId::Gold, value);
    }
}

void MenuScene::TestMap(std::int32_t map) {
    GoToLevelScene(map - 1);
}

// The quit button and the Back action both end here. The modal test keeps the question from
// opening over another dialog, or over itself when Back is pressed again.
void MenuScene::AskToQuit() {
    if (_canvas.TopModal() != nullptr || IsChangingScreen()) {
        return;
    }
    QuitDialog& dialog = QuitDialog::Show(_canvas);
    // Any result other than Quit leaves the game running. The quit function is copied into the
    // callback, so it does not depend on the menu's member.
    dialog.SetDidHideCallback([quit = _quit](std::int32_t result) {
        if (result == static_cast<std::int32_t>(QuitDialog::Result::Quit) && quit) {
            quit();
        }
    });
}

void MenuScene::Draw(engine::DrawQueue& queue) {
    // A night sky of soft bands, a floor for the buttons, and the title, all drawn to the screen's
    // shape: the canvas lays the buttons out on the same screen.
    const engine::Vec2 screen = _canvas.ScreenSize();
    const float scale = _canvas.Scale();
    constexpr int Bands = 48;
    for (int band = 0; band < Bands; ++band) {
        // Runs from 0 in the top band to 1 in the bottom one, hence Bands - 1: band 47 gives 47 /
        // 47.
        const float shade = static_cast<float>(band) / static_cast<float>(Bands - 1);
        const engine::Color color{0.09f + 0.08f * shade, 0.13f + 0.10f * shade, 0.26f + 0.12f * shade, 1.0f};
        const float height = screen.y / static_cast<float>(Bands);
        // Bands are placed by their centres: on a screen 960 high they are 20 apart and band 0
        // sits at 10. The extra 1 in height makes neighbours overlap, so no seam shows between
        // them.
        engine::DrawItem item = engine::DrawItem::Rectangle(
            {screen.x * 0.5f, height * (static_cast<float>(band) + 0.5f)}, {screen.x, height + 1.0f}, color);
        item.depth = 100.0f;
        queue.Submit(engine::DrawLayer::Ui, item);
    }
    // A centre 95 above the bottom edge and a height of 190 make the floor end exactly at that
    // edge at any scale.
    engine::DrawItem floor =
        engine::DrawItem::Rectangle({screen.x * 0.5f, screen.y - 95.0f * scale}, {screen.x, 190.0f * scale},
                                    engine::Color{0.03f, 0.04f, 0.10f, 0.55f});
    floor.depth = 90.0f;
    queue.Submit(engine::DrawLayer::Ui, floor);
    const engine::Vec2 title{screen.x * 0.5f, 250.0f * scale};
    engine::DrawItem panel =
        engine::DrawItem::Rectangle(title, {(TitleArt::Size(12.0f).x + 80.0f) * scale, 150.0f * scale},
                                    engine::Color{0.05f, 0.06f, 0.12f, 0.8f});
    panel.depth = 50.0f;
    queue.Submit(engine::DrawLayer::Ui, panel);
    TitleArt::Draw(queue, title, 12.0f * scale);
}

}  // namespace game
