/*
 * Runs the play screen around a level: it builds the scene, steps the LevelView, fills the HUD and
 * turns dialog answers into the next screen. After Build has made the screen, FadeToLevel calls
 * LoadLevel and then ShowIntro; from there Update drives the intro, the level and the clock, while
 * observer events lead to OnCompleted or OnFailed. Screen changes go through GoToPaidLevel and
 * GoToMenuScene, which share one navigation flag that the fade coroutines clear when they end. A
 * play is paid for inside the fade, once the level has loaded, and not where the balance is
 * checked.
 */
#include "game/play/level_scene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/log_manager.h"
#include "framework/core/audio_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/core/service_locator.h"
#include "framework/core/utils.h"
#include "game/actors/autoplay/autoplay_input_detector.h"
#include "game/actors/input/gamepad_input_detector.h"
#include "game/actors/input/keyboard_ability_input_detector.h"
#include "game/actors/input/keyboard_input_detector.h"
#include "game/actors/input/multiple_input_detector.h"
#include "game/level/booster_manager.h"
#include "game/level/character_manager.h"
#include "game/play/boss_stats.h"
#include "game/play/boss_theme_transition.h"
#include "game/play/level_art.h"
#include "game/play/level_builder.h"
#include "game/play/level_view.h"
#include "game/play/on_screen_controls.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_screen.h"
#include "game/services/click_event.h"
#include "game/services/level_service.h"
#include "game/services/play_analytics.h"
#include "game/services/shop_booster_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/block_dialog.h"
#include "game/ui/level_completed_dialog.h"
#include "game/ui/level_end_dialogs.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/pause_dialog.h"
#include "game/ui/reward_info_dialog.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/ui/transition_layer.h"
#include "game/ui/ui_resources.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/progress_bar.h"
#include "platform/engine/view/camera_binding.h"
#include "platform/engine/view/tween_driver.h"

namespace game {

namespace {

constexpr std::string_view kLevelSceneSource = "Assets/Scripts/UI/LevelScene";
constexpr float kCampaignEndSeconds = 2.5f;

// One screen change at a time, across the screens it replaces.
bool gLevelSceneNavigating = false;
// Read once in the screen's constructor, so a change takes effect with the next screen that is
// built.
bool gLevelSceneAutoplay = false;
// Kept at file level because PlayStage asks for it from the menu, where no LevelScene object
// exists.
LevelScene::NotEnoughHook gNotEnoughHook;
LevelScene::BackdropMaker gBackdropMaker;

// Turns a failed lookup into null, which makes the services optional for callers that check the
// pointer. Only std::runtime_error and its subclasses are caught; other exceptions pass through.
template <class S>
std::shared_ptr<S> LevelSceneService() {
    try {
        return brenvik::ServiceLocator::Resolve<S>();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// Has to be called from inside a catch block, because std::current_exception is null anywhere
// else.
void LogNavigationFailure() {
    const brenvik::FailureDescription failure = brenvik::Utils::DescribeFailure(std::current_exception());
    engine::PlatformLog::Error(failure.message);
    engine::PlatformLog::Error(failure.stackTrace);
}

// Lets exceptions out to its callers, FadeToMenuOnce and FadeToLevel, which log them. It leaves
// the navigation flag alone, since the caller clears it.
engine::Task<void> FadeToMenu() {
    co_await TransitionLayer::Instance().FadeIn(TransitionLayer::DefaultDuration);
    co_await LevelSceneService<brenvik::ISceneLoader>()->LoadScene<MenuScene>(
        std::string(MenuScene::SceneName));
    co_await TransitionLayer::Instance().FadeOut(TransitionLayer::DefaultDuration);
}

// A free coroutine with its arguments by value, so nothing in it depends on the screen that
// started it, which is replaced halfway through.
engine::Task<void> FadeToLevel(std::int32_t level, std::int32_t fee) {
    // Remembers the outcome for the code after the handler: C++ does not allow co_await inside a
    // catch block, so the fallback to the menu cannot be awaited there.
    bool loaded = false;
    try {
        co_await TransitionLayer::Instance().FadeIn(TransitionLayer::DefaultDuration);
        LevelScene* screen = co_await LevelSceneService<brenvik::ISceneLoader>()->LoadScene<LevelScene>(
            std::string(LevelScene::SceneName));
        if (screen == nullptr) {
            throw std::runtime_error("The scene LevelScene has no level screen");
        }
        // The level is loaded before the intro is shown, because the intro text is made from the
        // loaded level's number and bosses.
        screen->LoadLevel(level);
        screen->ShowIntro();
        // Set before the payment and the fade-out: if either of those throws, the failure is
        // logged but the player stays on the level instead of being sent to the menu.
        loaded = true;
        // The play is paid once the level is there: a level that fails to load costs nothing.
        if (fee > 0) {
            if (auto store = LevelSceneService<IStoreManager>()) {
                store->AddBalance("gold", -fee);
            }
        }
        co_await TransitionLayer::Instance().FadeOut(TransitionLayer::DefaultDuration);
    } catch (...) {
        LogNavigationFailure();
    }
    if (!loaded) {
        // Never leave the player in front of a black screen.
        try {
            co_await FadeToMenu();
        } catch (...) {
            LogNavigationFailure();
        }
    }
    // Reached on success and after a logged failure alike. If it were skipped, the guards on the
    // flag would refuse each later screen change.
    gLevelSceneNavigating = false;
}

// The fade to the menu as a navigation of its own: it logs a failure and then frees the navigation
// flag that GoToMenuScene has set.
engine::Task<void> FadeToMenuOnce() {
    try {
        co_await FadeToMenu();
    } catch (...) {
        LogNavigationFailure();
    }
    gLevelSceneNavigating = false;
}

}  // namespace

// The stored builder holds the app by reference and runs whenever the scene is loaded, so the app
// has to outlive the registration.
void LevelScene::Register(engine::App& app, BackdropMaker backdrop) {
    gBackdropMaker = std::move(backdrop);
    app.Scenes().Register(std::string(SceneName), [&app](engine::Scene& scene) { Build(scene, app); });
}

// Puts the scene together in order of need: the level view first, then the canvas with its HUD,
// and the LevelScene behaviour last, because its constructor looks up widgets by name and
// subscribes to the view.
void LevelScene::Build(engine::Scene& scene, engine::App& app) {
    LevelArt& art = LevelArt::Install(app);
    // The camera outlives the screens: it must not follow the hero of the screen before.
    art.Camera().RemoveAllTargets();
    art.Camera().StopShaking();
    engine::Node& root = scene.CreateNode("LevelScene");
    LevelBuilder::Settings settings;
    settings.Levels = art.Levels();
    settings.Config = art.Config();
    settings.Services = LevelServices::Resolve();
    settings.Camera = &art.Camera();
    settings.Viewport = &art.Viewport();
    settings.View = art.View();
    // The tween driver is installed only when something is drawn; a headless level gets a null
    // runner.
    settings.Tweens = art.View() != nullptr ? &engine::TweenDriver::Install(app).Runner() : nullptr;
    settings.HeroSkeleton = art.Hero();
    settings.BombSkeleton = art.Bomb();
    settings.MonsterSkeleton = art.Monsters();
    settings.BossSkeletons = BossRenderer::LoadSkeletonAsset;
    LevelView& view = LevelBuilder::Build(scene, settings);
    if (art.View() != nullptr) {
        scene.CreateNode("Camera").AddBehaviour<engine::CameraBinding>(art.Camera(),
                                                                       app.GetRenderer().Camera());
    }
    auto& canvas =
        scene.CreateNode("Canvas").AddBehaviour<engine::Canvas>(UiResources::Install(app).Context());
    // The widgets have to exist before the behaviour on the next line is added, or its FindWidget
    // calls would find none of them.
    engine::Layout::Instantiate(HudLayout, canvas.GetNode());
    root.AddBehaviour<LevelScene>(app, canvas, view);
}

void LevelScene::SetNotEnoughHook(NotEnoughHook hook) {
    gNotEnoughHook = std::move(hook);
}

void LevelScene::SetAutoplay(bool autoplay) {
    gLevelSceneAutoplay = autoplay;
}

bool LevelScene::IsNavigating() {
    return gLevelSceneNavigating;
}

// Rounds down to whole seconds and shows a negative time as zero: 125.7 becomes 125 and reads
// 2:05, and -3 reads 0:00.
std::string LevelScene::ClockText(float seconds) {
    const auto whole = static_cast<std::int32_t>(std::floor(std::max(0.0f, seconds)));
    return fmt::format("{0:0}:{1:02}", whole / 60, whole % 60);
}

std::string LevelScene::IntroText(std::int32_t level, bool isBoss, const std::string& bossName) {
    if (isBoss) {
        std::string upper = bossName;
        // The parameter is an unsigned char because std::toupper is undefined for negative values,
        // which a plain char may hold.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return "BOSS " + upper + "\nSTART";
    }
    // Levels count from zero but are shown from one, so level 0 reads STAGE 1-1, and the level
    // numbered LevelsPerStage opens the second stage as 2-1.
    return fmt::format("STAGE {0}-{1}\nSTART", level / LevelsPerStage + 1, level % LevelsPerStage + 1);
}

// Brings a level number into the campaign: with 50 levels, 50 becomes 49 and -1 becomes 0. The
// inner max keeps the upper bound at zero or above for an empty campaign, since std::clamp needs a
// lower bound that does not exceed the upper.
std::int32_t LevelScene::NearestLevel(std::int32_t level, std::int32_t count) {
    return std::clamp(level, 0, std::max(0, count - 1));
}

// The services may be null and are checked where they are used. The widgets found by name may be
// missing too, so a layout can leave them out.
LevelScene::LevelScene(engine::Node& node, engine::App& app, engine::Canvas& canvas, LevelView& view)
    : Behaviour(node),
      _app(app),
      _canvas(canvas),
      _view(view),
      _ads(LevelSceneService<IAdsManager>()),
      _analytics(LevelSceneService<brenvik::IAnalyticsManager>()),
      _audio(LevelSceneService<brenvik::IAudioManager>()),
      _log(LevelSceneService<brenvik::ILogManager>()),
      _store(LevelSceneService<IStoreManager>()),
      _levelService(LevelSceneService<ILevelService>()) {
    if (_analytics) {
        _analytics->PushScreen(AnalyticsScreen::LevelScene);
    }
    _time = dynamic_cast<engine::Label*>(canvas.FindWidget("Time"));
    _pauseButton = canvas.FindWidget("PauseButton");
    _boosterButton = canvas.FindWidget("BoosterButton");
    _bossPanel = canvas.FindWidget("BossPanel");
    _bossName = dynamic_cast<engine::Label*>(canvas.FindWidget("BossName"));
    _bossHealth = dynamic_cast<engine::ProgressBar*>(canvas.FindWidget("BossHealth"));
    _introLayer = canvas.FindWidget("IntroLayer");
    _introText = dynamic_cast<engine::Label*>(canvas.FindWidget("IntroText"));
    // The keys play the level (Space drops a bomb, Escape pauses), so the HUD's buttons are the
    // pointer's only: a focused pause button would open the pause dialog with every bomb.
    if (auto* pause = dynamic_cast<engine::Button*>(_pauseButton)) {
        pause->SetOnClick([this] { OnPauseButtonPressed(); });
        pause->SetTakesFocus(false);
    }
    if (auto* booster = dynamic_cast<engine::Button*>(_boosterButton)) {
        booster->SetOnClick([this] { OnBoosterButtonPressed(); });
        booster->SetTakesFocus(false);
    }
    // Escape, or the pad's B, pauses; a dialog on top takes them first.
    canvas.SetBackAction([this] { OnPauseButtonPressed(); });
    if (_bossPanel != nullptr) {
        _bossPanel->GetNode().SetActive(false);
    }
    if (_introLayer != nullptr) {
        _introLayer->GetNode().SetActive(false);
    }

    // The top bar covers the view's top; the camera lets the field's top row come out from under it.
    if (engine::Widget* bar = canvas.FindWidget("TopBar")) {
        // The share is a fraction of the reference height: a bar 90 high on a reference height of
        // 1800 would give 0.05.
        view.SetHudTopShare(bar->Size().y / engine::Canvas::ReferenceSize.y);
    }
    // The hook only sets a flag; Update acts on it at the start of the next frame, before the
    // level steps.
    _leaveHook = app.AddLeaveHook([this] { _leftWindow = true; });
    // The view takes no updates of its own because Update steps it by hand, after the on-screen
    // controls have been read. With both, the level would advance twice a frame.
    _view.SetReceivesUpdates(false);
    _controls = std::make_unique<OnScreenControls>(canvas);
    {
        // Over the whole HUD, centred on the screen.
        const LevelArt& art = LevelArt::Install(app);
        engine::Node& node = canvas.GetNode().CreateChild("ThemeTransition");
        node.SetLocalPosition(
            {engine::Canvas::ReferenceSize.x / 2.0f, engine::Canvas::ReferenceSize.y / 2.0f, 0.0f});
        _themeTransition = &node.AddBehaviour<BossThemeTransition>(art.View(), art.ThemeTransition(),
                                                                   BossThemeTransition::DefaultAnimations());
    }
    // Autoplay replaces the player's detectors altogether. It takes its time from _simulated,
    // which stands still while the level is paused.
    if (gLevelSceneAutoplay) {
        _view.SetInputDetector(
            std::make_shared<AutoplayInputDetector>(_view.LevelManager(), [this] { return _simulated; }));
    } else {
        const engine::InputState& input = app.Input();
        _view.SetInputDetector(
            std::make_shared<MultipleInputDetector>(std::vector<std::shared_ptr<IInputDetector>>{
                std::make_shared<KeyboardInputDetector>(input),
                std::make_shared<KeyboardAbilityInputDetector>(input),
                std::make_shared<GamepadInputDetector>(input), _controls->Detector()}));
    }
    Subscribe();
    RefreshStats();
}

// Detaches the observers and the leave hook here as well as in OnDestroy, because their callbacks
// capture this object and must not be called after it is gone.
LevelScene::~LevelScene() {
    _observers.Clear();
    _app.RemoveLeaveHook(_leaveHook);
}

void LevelScene::OnDestroy() {
    _observers.Clear();
    _app.RemoveLeaveHook(_leaveHook);
    if (_analytics) {
        _analytics->PopAllScreens();
    }
}

void LevelScene::Subscribe() {
    _observers.Bind<LevelObserver>(_view.ObserverManager())
        .AddObserver(LevelObserver{
            .StatsChanged = [this] { RefreshStats(); },
            .LevelCompleting =
                [this] {
                    // Progress is counted as soon as completion begins, before any dialog, so
                    // leaving during the dialogs does not lose the win. After the last level the
                    // number lies one past the campaign, which NearestLevel brings back when the
                    // stage is started from the menu.
                    if (_levelService) {
                        _levelService->SetCurrentLevel(_levelService->CurrentLevel() + 1);
                    }
                    SetControlsShown(false);
                },
            .LevelCompleted = [this] { OnCompleted(); },
            .LevelFailing = [this] { SetControlsShown(false); },
            .LevelFailed = [this] { OnFailed(); },
            .TimeRemaining1Min = [] {},
            .HealthBossChanged =
                [this](std::int32_t health) {
                    if (_bossPanel != nullptr) {
                        _bossPanel->GetNode().SetActive(true);
                    }
                    // The highest health reported so far stands for full health. After reports of
                    // 20 and then 15, the bar shows 15 / 20 = 0.75. The check for a positive
                    // maximum avoids a division by zero.
                    _bossMaxHealth = std::max(_bossMaxHealth, health);
                    if (_bossHealth != nullptr && _bossMaxHealth > 0) {
                        _bossHealth->SetValue(static_cast<float>(health) /
                                              static_cast<float>(_bossMaxHealth));
                    }
                },
            .SkinBossChanged =
                [this](MonsterSkin skin) {
                    if (_bossPanel != nullptr) {
                        _bossPanel->GetNode().SetActive(true);
                    }
                    if (_bossName != nullptr) {
                        // A skin without an entry among the avatars leaves the name as it was.
                        for (const BossStats::Avatar& avatar : BossStats::DefaultAvatars()) {
                            if (avatar.Skin == skin) {
                                _bossName->SetText(avatar.Name);
                            }
                        }
                    }
                },
        });
}

// Writes the hero's figures into the HUD. The labels are looked up by name on each call, and those
// the layout lacks are skipped.
void LevelScene::RefreshStats() {
    const auto set = [this](const char* name, std::int32_t value) {
        if (auto* label = dynamic_cast<engine::Label*>(_canvas.FindWidget(name))) {
            label->SetText(fmt::format("x{}", value));
        }
    };
    ICharacterManager& hero = _view.LevelManager().CharacterManager();
    IBoosterManager& boosters = hero.BoosterManager();
    const auto& stock = _view.ShopBoosterStock();
    const auto shop = [&stock](BoosterType type) { return stock ? stock->CountBooster(type) : 0; };
    // Boosters held in the level and those in the shop stock are shown as one number: one held and
    // two in stock read x3. Without a stock the second part is zero.
    const auto held = [&](BoosterType type) { return boosters.GetStackableBooster(type) + shop(type); };
    set("FireCount", hero.GetStats(CharacterStats::BombFireLength));
    set("BombCount", hero.GetStats(CharacterStats::MaxBombCount));
    set("SpeedCount", hero.GetStats(CharacterStats::Speed));
    set("HealthCount", held(BoosterType::Heart));
    set("ShieldCount", held(BoosterType::Shield));
    _controls->SetCounts(held(BoosterType::Shield), held(BoosterType::ThroughBomb),
                         held(BoosterType::ThroughSoftBlock));
}

// Starts the level's bookkeeping and loads it into the view. It does not unpause anything or show
// the intro; FadeToLevel calls ShowIntro straight afterwards.
void LevelScene::LoadLevel(std::int32_t level) {
    _level = level;
    Breadcrumb("LoadLevel", 222);
    if (_analytics) {
        PlayAnalytics::Started(*_analytics, level);
    }
    _view.LoadLevel(level);
    // On a boss level the boss panel hangs under the top bar; the field starts below both.
    if (_view.HasBosses() && _bossPanel != nullptr) {
        const engine::Rect panel = _bossPanel->ScreenRect();
        // Replaces the share the constructor took from the top bar with the panel's lower edge: a
        // panel at y 120 that is 60 high, on a screen 1200 high, gives 180 / 1200 = 0.15.
        _view.SetHudTopShare((panel.y + panel.h) / _canvas.ScreenSize().y);
    }
    _elapsed = 0.0f;
    // Comes after the view has loaded the level, because the background is named by that level's
    // configuration.
    if (gBackdropMaker && _view.Config()) {
        gBackdropMaker(GetNode(), _view.Config()->Bg());
    }
    RefreshStats();
    RefreshClock();
}

// Holds the level paused with its controls hidden until Update has played the intro to its end. It
// needs a loaded level.
void LevelScene::ShowIntro() {
    if (_introText != nullptr) {
        _introText->SetText(
            IntroText(_level, _view.HasBosses(), _bossName != nullptr ? _bossName->Text() : ""));
    }
    SetControlsShown(false);
    if (_introLayer != nullptr) {
        _introLayer->GetNode().SetActive(true);
    }
    _view.SetIsPaused(true);
    // Zero starts the intro's clock in Update; a negative value means that no intro is running.
    _introSeconds = 0.0f;
}

// The flag does more than hide buttons: CanPause, the booster button and the joystick's update all
// read it, so hiding the controls also blocks pausing from the keyboard.
void LevelScene::SetControlsShown(bool shown) {
    _controlsShown = shown;
    // Pause and booster go with the controls: a restart during the completion cooldown would
    // replay a level whose win was already counted.
    for (engine::Widget* widget : {_pauseButton, _boosterButton}) {
        if (widget != nullptr) {
            widget->GetNode().SetActive(shown);
        }
    }
}

void LevelScene::Update(float dt) {
    // The player left the window while it stood still: the level waits for them under the pause
    // dialog, which opens before the level steps again.
    if (_leftWindow) {
        // Cleared even when pausing is not possible, so leaving the window during the intro does
        // not bring up a pause dialog later on.
        _leftWindow = false;
        if (CanPause()) {
            engine::PlatformLog::Info("Level screen: the window lost focus; paused");
            ShowPauseDialog();
        }
    }
    // Runs on through the intro and pauses, unlike _simulated below. This is the time reported
    // when the level is completed.
    _elapsed += dt;
    if (!_view.IsPaused()) {
        _simulated += dt;
    }
    // The joystick is read before the level steps, so a drag moves the hero in the same frame.
    _controls->Update(_app.Input(), _controlsShown && !_view.IsPaused() && _canvas.TopModal() == nullptr);
    _view.Update(dt);
    if (_introSeconds >= 0.0f) {
        _introSeconds += dt;
        // The text grows, holds and shrinks, and the two moving parts last equally long. With 0.5
        // seconds to grow and 1 to hold, for example, the intro would take 2 seconds.
        const float total = 2.0f * IntroGrowSeconds + IntroHoldSeconds;
        float scale = 1.0f;
        if (_introSeconds < IntroGrowSeconds) {
            scale = engine::EaseValue(engine::Ease::BackOut, _introSeconds / IntroGrowSeconds);
        } else if (_introSeconds > IntroGrowSeconds + IntroHoldSeconds) {
            // Runs the closing ease from 1 down to 0, with the time counted from the end of the
            // hold. BackIn dips below zero at first, so the text swells slightly before it
            // shrinks.
            scale = 1.0f - engine::EaseValue(
                               engine::Ease::BackIn,
                               (_introSeconds - IntroGrowSeconds - IntroHoldSeconds) / IntroGrowSeconds);
        }
        if (_introText != nullptr) {
            _introText->GetNode().SetLocalScale({scale, scale});
        }
        // The view was already updated above while paused, so the level takes its first step in
        // the next frame.
        if (_introSeconds >= total) {
            _introSeconds = -1.0f;
            if (_introLayer != nullptr) {
                _introLayer->GetNode().SetActive(false);
            }
            SetControlsShown(true);
            _view.SetIsPaused(false);
        }
    }
    // Counts only after ShowCampaignComplete has set it to zero. It goes back to -1 before the
    // menu is asked for, so the request is made once.
    if (_campaignEndSeconds >= 0.0f) {
        _campaignEndSeconds += dt;
        if (_campaignEndSeconds >= kCampaignEndSeconds) {
            _campaignEndSeconds = -1.0f;
            GoToMenuScene();
        }
    }
    // The pad's Start button is polled here because the canvas's back action does not cover it.
    if (!_ended && _canvas.TopModal() == nullptr && !IsIntroShowing() &&
        _app.Input().IsGamepadButtonPressed(SDL_CONTROLLER_BUTTON_START)) {
        OnPauseButtonPressed();
    }
    RefreshClock();
}

// Writes the remaining time into the HUD, in red from the moment the whole seconds reach 10, so
// 10.9 is already red and 11.0 still white.
void LevelScene::RefreshClock() {
    const float remaining = _view.RemainingTime();
    const auto whole = static_cast<std::int32_t>(std::floor(std::max(0.0f, remaining)));
    _clockText = ClockText(remaining);
    if (_time != nullptr) {
        _time->SetText(_clockText);
        engine::TextStyle style = _time->Style();
        style.color = whole <= 10 ? SDL_Color{235, 64, 52, 255} : SDL_Color{255, 255, 255, 255};
        _time->SetStyle(style);
    }
    // The sound starts in the first frame whose whole seconds are 10. At 10.9 after 11.0 it plays;
    // at 10.8 the stored value is already 10, so it does not repeat.
    if (whole <= 10 && whole != _countDown && whole == 10 && _audio) {
        _audio->PlaySound(brenvik::AudioId(Audio::Countdown));
    }
    _countDown = whole;
}

void LevelScene::Breadcrumb(std::string_view member, std::int32_t line) const {
    if (_log) {
        _log->Log("", member, kLevelSceneSource, line);
    }
}

void LevelScene::Click(std::string_view button) const {
    if (_analytics) {
        _analytics->LogEvent(ClickEvent(std::string(button)));
    }
    if (_audio) {
        _audio->PlaySound(brenvik::AudioId(Audio::Click));
    }
}

// The pause button, the back action, the pad's Start button and the lost window focus all pass
// through this check. _controlsShown covers the stretch between the start of completion or failure
// and the dialog, when _ended is not yet set.
bool LevelScene::CanPause() const {
    // Not under the intro, not once the level is ending, and never twice.
    return !_ended && _controlsShown && _canvas.TopModal() == nullptr;
}

void LevelScene::OnPauseButtonPressed() {
    if (!CanPause()) {
        return;
    }
    Breadcrumb("OnPauseButtonPressed", 430);
    Click("pause");
    ShowPauseDialog();
}

// Pauses without asking CanPause, so callers have to check it first.
void LevelScene::ShowPauseDialog() {
    _view.SetIsPaused(true);
    PauseDialog& dialog = PauseDialog::Show(_canvas, _app.IsHeadless());
    dialog.SetShopPressedCallback([this] { ShopDialog::Show(_canvas, ShopDialog::GoldTab); });
    dialog.SetDidHideCallback([this](std::int32_t result) {
        // A shop opened from the pause dialog may have sold boosters: the hearts shown are held.
        _view.ApplyShopBooster();
        _view.SetIsPaused(false);
        switch (static_cast<PauseDialog::Result>(result)) {
            case PauseDialog::Result::Continue:
                return;
            case PauseDialog::Result::Restart:
                // A restart is a new play: it goes through the balance check and costs the fee
                // again.
                CanPlayLevel(_level);
                return;
            case PauseDialog::Result::GoToMenu:
                GoToMenuScene();
                return;
        }
        // Reached only for a number that matches none of the cases above, since each of them
        // returns.
        BadResult();
    });
}

void LevelScene::OnBoosterButtonPressed() {
    if (_ended || !_controlsShown || _canvas.TopModal() != nullptr) {
        return;
    }
    Breadcrumb("OnBoosterButtonPressed", 455);
    Click("booster");
    _view.SetIsPaused(true);
    ShopDialog::Show(_canvas, ShopDialog::BoosterTab).SetDidHideCallback([this](std::int32_t) {
        // Applied whatever the shop's result was, because the result does not tell this code
        // whether anything was bought.
        _view.ApplyShopBooster();
        _view.SetIsPaused(false);
    });
}

void LevelScene::OnCompleted() {
    // Keeps the pause and booster buttons from working behind the closing dialogs. Only Revive
    // sets it back.
    _ended = true;
    if (_analytics) {
        PlayAnalytics::Completed(*_analytics, _level, _elapsed);
    }
    if (_audio) {
        _audio->PlaySound(brenvik::AudioId(Audio::LevelCompleted));
    }
    LevelCompletedDialog& dialog = LevelCompletedDialog::Show(_canvas);
    dialog.SetLevel(_level);
    dialog.SetIsMapBoss(_view.HasBosses());
    const bool boss = _view.HasBosses();
    dialog.SetDidHideCallback([this, boss](std::int32_t result) {
        // Either reward leads on in the same way; any other number throws in BadResult, so nothing
        // below runs for it.
        if (result != static_cast<std::int32_t>(LevelCompletedDialog::Result::DoubleReward) &&
            result != static_cast<std::int32_t>(LevelCompletedDialog::Result::NormalReward)) {
            BadResult();
        }
        if (!boss) {
            GoOnAfterWin();
            return;
        }
        if (_audio) {
            _audio->PlayMusic(brenvik::AudioId(Audio::TransitionTheme));
        }
        _themeTransition->Show(_view.BossSkin(), [this] {
            GoOnAfterWin();
            // While the next screen fades in, the transition's last picture stays under the fade.
            if (!gLevelSceneNavigating) {
                _themeTransition->Hide();
            }
        });
    });
}

void LevelScene::GoOnAfterWin() {
    // Levels count from zero: in a campaign of 10, winning level 8 leads to level 9, and winning
    // level 9 ends the campaign because 9 + 1 reaches 10.
    if (_level + 1 >= static_cast<std::int32_t>(LevelArt::Install(_app).Levels().size())) {
        ShowCampaignComplete();
        return;
    }
    CanPlayLevel(_level + 1);
}

void LevelScene::ShowCampaignComplete() {
    if (_introText != nullptr) {
        _introText->SetText("CAMPAIGN\nCOMPLETE");
        // The intro left the text shrunk to about nothing, so without this the message would be
        // too small to see.
        _introText->GetNode().SetLocalScale({1.0f, 1.0f});
    }
    if (_introLayer != nullptr) {
        _introLayer->GetNode().SetActive(true);
    }
    engine::PlatformLog::Info("Level screen: the campaign is complete");
    // Starts the wait that Update ends with the change to the menu.
    _campaignEndSeconds = 0.0f;
}

// Chooses the dialog by the clock: with no time left the player is offered a replay, otherwise the
// dialog with the revives.
void LevelScene::OnFailed() {
    _ended = true;
    if (_analytics) {
        PlayAnalytics::Failed(*_analytics, _level);
    }
    if (_audio) {
        _audio->PlaySound(brenvik::AudioId(Audio::LevelFailed));
    }
    if (_view.RemainingTime() <= 0.0f) {
        // No revive after a time-out: the clock would run out again at once.
        LevelTimeOutDialog::Show(_canvas).SetDidHideCallback(
            [this](std::int32_t result) { OnTimeOutResult(result); });
    } else {
        ShowFailedDialog();
    }
}

void LevelScene::OnTimeOutResult(std::int32_t result) {
    switch (static_cast<LevelTimeOutDialog::Result>(result)) {
        case LevelTimeOutDialog::Result::Fail:
            LeaveWithInterstitial();
            return;
        case LevelTimeOutDialog::Result::ReplayTicket:
            // The ticket replay is charged like any play, while the answer below, after watching
            // an ad, goes to the level with no fee.
            CanPlayLevel(_level);
            return;
        case LevelTimeOutDialog::Result::WatchAds:
            GoToLevel(_level);
            return;
    }
    BadResult();
}

void LevelScene::ShowFailedDialog() {
    LevelFailedDialog::Show(_canvas).SetDidHideCallback(
        [this](std::int32_t result) { OnFailedResult(result); });
}

void LevelScene::OnFailedResult(std::int32_t result) {
    switch (static_cast<LevelFailedDialog::Result>(result)) {
        case LevelFailedDialog::Result::Revive:
            ShowRewardInfoThen(
                static_cast<std::int32_t>(RewardInfoDialog::DialogType::RewardReviveByWatchAds),
                [this] { Revive(); });
            return;
        case LevelFailedDialog::Result::Fail:
            LeaveWithInterstitial();
            return;
        case LevelFailedDialog::Result::Buy:
            PaidRevive();
            return;
    }
    BadResult();
}

// Checks, charges and revives in that order. When gold is short it comes back here after a visit
// to the shop, or to the failed dialog after a reward, so the balance is checked again before
// anything is taken.
void LevelScene::PaidRevive() {
    if (Gold() < REVIVE_COST) {
        AskForGold(
            NotEnoughFor::Revive, [this] { PaidRevive(); }, [this] { ShowFailedDialog(); });
        return;
    }
    // The store can be used unchecked as long as the cost is above zero, because Gold returns zero
    // without a store and the branch above is then taken.
    _store->AddBalance("gold", -REVIVE_COST);
    ShowRewardInfoThen(static_cast<std::int32_t>(RewardInfoDialog::DialogType::RewardReviveByCoin),
                       [this] { Revive(); });
}

// Undoes what failing did to the screen: _ended is cleared so that pausing works again, and the
// controls hidden by LevelFailing come back before the level resumes.
void LevelScene::Revive() {
    _ended = false;
    SetControlsShown(true);
    _view.Revive();
}

void LevelScene::ShowRewardInfoThen(std::int32_t type, std::function<void()> next) {
    RewardInfoDialog& dialog = RewardInfoDialog::Show(_canvas);
    dialog.SetType(static_cast<RewardInfoDialog::DialogType>(type));
    // The next step runs once the dialog has hidden, whatever its result. It is moved into the
    // callback because this function has returned by then.
    dialog.SetDidHideCallback([next = std::move(next)](std::int32_t) { next(); });
}

// Covers the screen, shows the ad and goes to the menu once the ad task completes. The ad's answer
// is not looked at, and without an ads service the menu follows at once.
void LevelScene::LeaveWithInterstitial() {
    BlockDialog& block = BlockDialog::Show(_canvas);
    if (!_ads) {
        block.Hide();
        GoToMenuScene();
        return;
    }
    // The callback keeps the node and looks the overlay up again, so an overlay behaviour that has
    // been removed in the meantime is skipped.
    engine::Node* blockNode = &block.GetNode();
    engine::Task<AdAnswer> shown = _ads->ShowInterstitialAd();
    // The screen stays until the menu replaces it, so the overlay is still there when the ad ends.
    shown.OnComplete([blockNode] {
        if (auto* overlay = blockNode->GetBehaviour<BlockDialog>()) {
            overlay->Hide();
        }
        GoToMenuScene();
    });
}

// Zero without a store, so a play or a revive with a positive cost then counts as unaffordable.
std::int32_t LevelScene::Gold() const {
    return _store ? _store->GetBalance("gold") : 0;
}

// Starts the level when the gold suffices, rather than just answering the question. The fee is
// only passed on here; FadeToLevel takes it after loading.
void LevelScene::CanPlayLevel(std::int32_t level) {
    if (gLevelSceneNavigating) {
        return;
    }
    if (Gold() >= PLAY_COST) {
        GoToPaidLevel(level, PLAY_COST);
        return;
    }
    // Both ways of getting gold lead back to this check, so a player who returns from the shop
    // without enough is asked again.
    AskForGold(
        NotEnoughFor::Play, [this, level] { CanPlayLevel(level); }, [this, level] { CanPlayLevel(level); });
}

// Asks the player what to do about missing gold. Answer 0 leaves for the menu, 1 opens the shop
// and then runs retry, and 2 shows the coin reward and then runs afterAd.
void LevelScene::AskForGold(NotEnoughFor reason, std::function<void()> retry, std::function<void()> afterAd) {
    auto done = [this, retry = std::move(retry), afterAd = std::move(afterAd)](std::int32_t result) {
        switch (result) {
            case 0:
                GoToMenuScene();
                return;
            case 1:
                ShopDialog::Show(_canvas, ShopDialog::GoldTab).SetDidHideCallback([retry](std::int32_t) {
                    retry();
                });
                return;
            case 2:
                ShowRewardInfoThen(static_cast<std::int32_t>(RewardInfoDialog::DialogType::RewardCoin),
                                   afterAd);
                return;
            default:
                BadResult();
        }
    };
    if (gNotEnoughHook) {
        gNotEnoughHook(_canvas, reason, std::move(done));
        return;
    }
    engine::PlatformLog::Info(reason == NotEnoughFor::Play ? "Level screen: not enough coin to play"
                                                           : "Level screen: not enough coin to revive");
    // With no hook installed there is nobody to ask, so the answer is taken to be 0 and the player
    // goes to the menu.
    done(0);
}

// The way in from the menu. It has no LevelScene to work with, so it resolves the store and the
// level service itself.
void LevelScene::PlayStage(engine::App& app, engine::Canvas& canvas) {
    if (gLevelSceneNavigating) {
        return;
    }
    auto store = LevelSceneService<IStoreManager>();
    auto levels = LevelSceneService<ILevelService>();
    const auto count = static_cast<std::int32_t>(LevelArt::Install(app).Levels().size());
    // Without a level service play starts at level 0. A finished campaign, whose stored number
    // lies past the end, replays its last level.
    const std::int32_t level = NearestLevel(levels ? levels->CurrentLevel() : 0, count);
    if (store && store->GetBalance("gold") >= PLAY_COST) {
        GoToPaidLevel(level, PLAY_COST);
        return;
    }
    if (gNotEnoughHook) {
        // Back on the menu whatever the answer; the player presses the stage button again.
        gNotEnoughHook(canvas, NotEnoughFor::Play, [](std::int32_t) {});
        return;
    }
    engine::PlatformLog::Info("Menu: not enough coin to play");
}

void LevelScene::GoToLevel(std::int32_t level) {
    GoToPaidLevel(level, 0);
}

void LevelScene::GoToPaidLevel(std::int32_t level, std::int32_t fee) {
    if (gLevelSceneNavigating) {
        return;
    }
    // Set before the coroutine starts, so a second press during the fade is refused by the check
    // above and cannot be charged twice.
    gLevelSceneNavigating = true;
    // The lambda captures the numbers and not this object, because loading the new scene replaces
    // the screen while the coroutine is still running.
    brenvik::Utils::NoAwait([level, fee] { return FadeToLevel(level, fee); });
}

void LevelScene::GoToMenuScene() {
    if (gLevelSceneNavigating) {
        return;
    }
    gLevelSceneNavigating = true;
    brenvik::Utils::NoAwait([] { return FadeToMenuOnce(); });
}

// Throws, so code after a call to it does not run. Dialog callbacks use it for result numbers they
// do not know.
void LevelScene::BadResult() {
    throw std::out_of_range("result");
}

}  // namespace game
