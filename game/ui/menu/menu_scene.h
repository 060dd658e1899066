// The menu screen, the hub of the game, loaded as "MenuScene" after start-up and whenever the level
// or the skin screen comes back. From here the player starts the next level for 200 gold, opens the
// shop on one of its tabs, the settings, the skin screen, or watches an ad for 40 free gems; the gold
// and gem bars follow the balances. Ranking, bonus, battle and chest only report their click and say
// that they are coming soon. Escape (or the pad's B) asks before quitting, as the quit button does.
//
// Every button handler logs its own name to the log service, sends its click event, plays the click
// sound, then acts. While a screen change runs (the fade to a level or to the skin screen), the
// buttons do nothing, so a second press can neither pay twice nor start a second change.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/level/constant.h"
#include "game/ui/menu/menu_routes.h"
#include "game/ui/menu/menu_services.h"
#include "platform/engine/app/app.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/canvas.h"

namespace game {

class ComingSoonNote;
class CurrencyBar;
class TestLayer;

class MenuScene : public engine::Behaviour {
  public:
    /// The scene name the menu is registered and loaded under.
    static constexpr std::string_view SceneName = "MenuScene";
    static constexpr std::string_view Layout = "Prefabs/UI/MenuLayer";
    /// The skin screen the heroes button goes to.
    static constexpr std::string_view SkinSceneName = "SkinScene";
    static constexpr std::int32_t PLAY_COST = Constant::PLAY_COST;
    static constexpr std::int32_t FREE_GEMS_BONUS = Constant::FREE_GEMS_BONUS;

    /// Builds the menu into `scene` (the scene manager's build function for "MenuScene") with the
    /// registered services.
    static void Build(engine::Scene& scene, engine::App& app);

    /// Where the stage button, the level chooser and the heroes button lead (see MenuRoutes).
    static void SetRoutes(MenuRoutes routes);
    /// Sets only the stage button's route.
    static void SetStageAction(std::function<void(engine::Canvas& canvas)> action);
    /// Whether menus built from now on carry the level chooser (--test-levels).
    static void SetTestLevelsShown(bool shown);
    static bool AreTestLevelsShown();

    /// Binds the buttons and bars the canvas's layout holds, and shows the chooser when asked to.
    MenuScene(engine::Node& node, engine::Canvas& canvas, MenuServices services);

    void Draw(engine::DrawQueue& queue) override;
    void OnDestroy() override;

    void OnSettingsButtonPressed();
    void OnRankingButtonPressed();
    void OnFreeGemsButtonPressed();
    void OnBonusButtonPressed();
    void OnBoosterButtonPressed();
    void OnHeroesButtonPressed();
    void OnBattleButtonPressed();
    void OnStageButtonPressed();
    void OnShopButtonPressed();
    void OnChestButtonPressed();

    /// Goes to level index `level` through the level screen, without any fee.
    void GoToLevelScene(std::int32_t level);
    /// Adds `value` to the gold balance (for a developer's control; nothing on the menu calls it).
    void AddGold(std::int32_t value);
    /// Plays level number `map` (1 for the first) without any fee.
    void TestMap(std::int32_t map);

    /// Opens the quit question unless a dialog is already open.
    void AskToQuit();
    /// Whether a screen change is running, so the buttons wait.
    static bool IsChangingScreen();

    engine::Canvas& GetCanvas() const { return _canvas; }
    CurrencyBar* GoldBar() const { return _goldBar; }
    CurrencyBar* GemBar() const { return _gemBar; }
    ComingSoonNote* ComingSoon() const { return _comingSoon; }
    /// The level chooser, or null when the menu has none.
    TestLayer* LevelChooser() const { return _testLayer; }

  private:
    /// What every handler does first: its name to the log service, the click event, the sound.
    /// False, with nothing done, while a screen change runs: the handler then does nothing.
    bool Announce(std::string_view handler, std::string_view button) const;
    void ShowComingSoon(std::string_view handler, std::string_view button, std::string_view text);
    void OpenShop(std::int32_t tab);

    engine::Canvas& _canvas;
    CurrencyBar* _goldBar = nullptr;
    CurrencyBar* _gemBar = nullptr;
    ComingSoonNote* _comingSoon = nullptr;
    TestLayer* _testLayer = nullptr;
    std::shared_ptr<IAdsManager> _adsManager;
    std::shared_ptr<brenvik::IAnalyticsManager> _analyticsManager;
    std::shared_ptr<brenvik::IAudioManager> _audioManager;
    std::shared_ptr<brenvik::ILogManager> _logManager;
    std::shared_ptr<brenvik::ISceneLoader> _sceneLoader;
    std::shared_ptr<IStoreManager> _storeManager;
    engine::SceneManager* _scenes;
    bool _headless;
    std::function<void()> _quit;
    /// Held while the menu exists: an ad that ends later checks it before touching the screen.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace game
