// The level screen, loaded as "LevelScene" for every play of a level: the level view with its HUD
// (the clock, the hero's stats, the boss panel, the pause and booster buttons, the joystick and the
// action buttons while the player uses the pointer), the intro banner
// with the level paused under it, and the road out of the level: the completed, failed and
// time-out dialogs, the rewards and the fees (200 gold a play, 1000 a paid revive), then the next
// level, a replay or the menu. Whoever loads it calls LoadLevel and then ShowIntro.
//
// Only one screen change runs at a time: a second stage, replay or next press during a fade is
// ignored, so it cannot take a second fee. A level number outside the campaign plays the nearest
// real level; winning the last level shows that the campaign is complete and returns to the menu
// without a fee. A change that fails after the fade logs the error and fades back to the menu; a
// play's fee is taken only once its level has loaded.
// A player who leaves the window while the level runs finds it paused under the pause dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/observer_handle.h"
#include "platform/engine/app/app.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/canvas.h"

namespace brenvik {
class IAnalyticsManager;
class IAudioManager;
class ILogManager;
}  // namespace brenvik

namespace engine {
class Label;
class ProgressBar;
class Scene;
class Widget;
}  // namespace engine

namespace game {

class IAdsManager;
class ILevelService;
class IStoreManager;
class BossThemeTransition;
class LevelView;
class OnScreenControls;

class LevelScene : public engine::Behaviour {
  public:
    static constexpr std::string_view SceneName = "LevelScene";
    static constexpr std::string_view HudLayout = "Prefabs/UI/LevelHud";
    static constexpr std::int32_t PLAY_COST = 200;
    static constexpr std::int32_t REVIVE_COST = 1000;
    static constexpr std::int32_t LevelsPerStage = 7;
    static constexpr float IntroGrowSeconds = 0.5f;
    static constexpr float IntroHoldSeconds = 1.5f;

    /// What the not-enough dialog is asked for: gold to play, or gold to revive. Its answer is
    /// 0 close, 1 go to the shop, 2 an ad was watched for gold.
    enum class NotEnoughFor { Play, Revive };
    using NotEnoughHook = std::function<void(engine::Canvas& canvas, NotEnoughFor reason,
                                             std::function<void(std::int32_t)> done)>;
    /// Adds the level's backdrop picture under `root` (the app knows the backdrop's look).
    using BackdropMaker = std::function<void(engine::Node& root, const std::string& picture)>;

    /// Registers "LevelScene" with the app's scene manager.
    static void Register(engine::App& app, BackdropMaker backdrop);
    /// Builds the screen into `scene` (no level loaded yet).
    static void Build(engine::Scene& scene, engine::App& app);

    /// How the screen asks for the not-enough dialog; unset, it logs the request and answers close.
    static void SetNotEnoughHook(NotEnoughHook hook);
    /// Whether the bot plays the levels from now on (scripted runs).
    static void SetAutoplay(bool autoplay);

    /// The clock's text for `seconds` left: whole minutes, ":", two digits of seconds ("1:05").
    static std::string ClockText(float seconds);
    /// The intro banner: "BOSS <NAME>\nSTART" on a boss level, else "STAGE s-l\nSTART".
    static std::string IntroText(std::int32_t level, bool isBoss, const std::string& bossName);
    /// `level` moved into the campaign of `count` levels (0 when there are none).
    static std::int32_t NearestLevel(std::int32_t level, std::int32_t count);

    LevelScene(engine::Node& node, engine::App& app, engine::Canvas& canvas, LevelView& view);
    ~LevelScene() override;

    void LoadLevel(std::int32_t level);
    void ShowIntro();

    void OnPauseButtonPressed();
    void OnBoosterButtonPressed();

    /// The menu's stage button: pays PLAY_COST and goes to the saved level (the nearest real one),
    /// or, short of gold, asks for it on `canvas`.
    static void PlayStage(engine::App& app, engine::Canvas& canvas);
    /// Pays PLAY_COST and goes to `level`, or asks for gold.
    void CanPlayLevel(std::int32_t level);
    static void GoToLevel(std::int32_t level);
    /// GoToLevel, taking `fee` gold once the level has loaded (nothing when it fails to load).
    static void GoToPaidLevel(std::int32_t level, std::int32_t fee);
    static void GoToMenuScene();
    /// Whether a screen change is running.
    static bool IsNavigating();

    std::int32_t Level() const { return _level; }
    LevelView& View() { return _view; }
    const std::string& Clock() const { return _clockText; }
    bool IsIntroShowing() const { return _introSeconds >= 0.0f; }
    bool AreControlsShown() const { return _controlsShown; }
    const BossThemeTransition& ThemeTransition() const { return *_themeTransition; }
    /// The joystick and the action buttons.
    const OnScreenControls& Controls() const { return *_controls; }

    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void Subscribe();
    bool CanPause() const;
    void ShowPauseDialog();
    void RefreshStats();
    void RefreshClock();
    void SetControlsShown(bool shown);
    void OnCompleted();
    /// After a win (and a boss's theme transition): the next level, or the campaign's end.
    void GoOnAfterWin();
    void OnFailed();
    void OnTimeOutResult(std::int32_t result);
    void ShowFailedDialog();
    void OnFailedResult(std::int32_t result);
    void PaidRevive();
    void Revive();
    void ShowRewardInfoThen(std::int32_t type, std::function<void()> next);
    void LeaveWithInterstitial();
    void AskForGold(NotEnoughFor reason, std::function<void()> retry, std::function<void()> afterAd);
    void ShowCampaignComplete();
    std::int32_t Gold() const;
    void Breadcrumb(std::string_view member, std::int32_t line) const;
    void Click(std::string_view button) const;
    [[noreturn]] static void BadResult();

    engine::App& _app;
    engine::Canvas& _canvas;
    LevelView& _view;
    std::shared_ptr<IAdsManager> _ads;
    std::shared_ptr<brenvik::IAnalyticsManager> _analytics;
    std::shared_ptr<brenvik::IAudioManager> _audio;
    std::shared_ptr<brenvik::ILogManager> _log;
    std::shared_ptr<IStoreManager> _store;
    std::shared_ptr<ILevelService> _levelService;
    brenvik::ObserverHandle _observers;
    std::unique_ptr<OnScreenControls> _controls;
    BossThemeTransition* _themeTransition = nullptr;
    engine::Label* _time = nullptr;
    engine::Widget* _pauseButton = nullptr;
    engine::Widget* _boosterButton = nullptr;
    engine::Widget* _bossPanel = nullptr;
    engine::Label* _bossName = nullptr;
    engine::ProgressBar* _bossHealth = nullptr;
    engine::Widget* _introLayer = nullptr;
    engine::Label* _introText = nullptr;
    std::int32_t _level = 0;
    std::int32_t _countDown = -1;
    std::int32_t _bossMaxHealth = 0;
    float _elapsed = 0.0f;
    float _introSeconds = -1.0f;
    float _campaignEndSeconds = -1.0f;
    float _simulated = 0.0f;
    bool _controlsShown = true;
    bool _ended = false;
    /// Set by the app when the player leaves the window; read by the next update.
    bool _leftWindow = false;
    engine::FrameHookId _leaveHook = 0;
    std::string _clockText;
};

}  // namespace game
