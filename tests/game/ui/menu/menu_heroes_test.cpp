// The heroes button's road to the skin screen through the scene loader: a fade, the load, the hero
// tab, a fade back in; nothing at all while the skin screen is not in the build; and the menu again,
// not a black screen, when the skin screen fails to load.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/core/scene_loader.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/transition_layer.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/tween/tween_runner.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"

namespace game {
namespace {

// Runs the menu as a registered scene under a real scene manager, loader and transition overlay,
// so a press on the heroes button goes through the whole screen change. Tests decide what the skin
// scene is by registering it, or not, before the press, then step frames and look at the current
// scene, the overlay and the recorded route calls.
class MenuHeroesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Assets::SetRoot(std::filesystem::path(BOOMGRID_SOURCE_DIR) / "assets");
        // The factory runs when the scene is loaded, not here, and would build a new menu on a
        // later load. It captures the fixture, whose input, tweens and loader the menu uses.
        scenes.Register(std::string(MenuScene::SceneName), [this](engine::Scene& scene) {
            engine::Node& root = scene.CreateNode("MenuScene");
            auto& canvas = root.CreateChild("Canvas").AddBehaviour<engine::Canvas>(
                engine::UiContext{.input = &input, .tweens = &tweens});
            engine::Layout::Instantiate(MenuScene::Layout, canvas.GetNode());
            root.AddBehaviour<MenuScene>(canvas, MenuServices{.sceneLoader = loader, .scenes = &scenes});
        });
        // Routes are static and this one captures the fixture, so TearDown clears them. It records
        // the name of the scene the menu reports as shown.
        MenuScene::SetRoutes(
            {.skinSceneShown = [this](engine::Scene& scene) { shownOn.push_back(scene.Name()); }});
        scenes.LoadScene(MenuScene::SceneName);
        Frames(1);
    }
    void TearDown() override {
        MenuScene::SetRoutes({});
        engine::Layout::ClearCache();
        engine::Assets::SetRoot({});
    }

    // Steps one frame of 1/60 s at a time: input first, then the current scene, the persistent
    // part and the tweens. The 60 frames the tests use make one second, which has to cover the
    // fade out, the load and the fade in.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            input.BeginFrame();
            scenes.UpdateCurrent(1.0f / 60.0f);
            scenes.UpdatePersistent(1.0f / 60.0f);
            tweens.Advance(1.0f / 60.0f);
        }
    }
    // Null both when no scene is current and when the current one holds no menu, so it also tells
    // whether the menu is on screen.
    MenuScene* Menu() const { return scenes.Current() ? scenes.Current()->FindFirst<MenuScene>() : nullptr; }
    void PressHeroes() {
        ASSERT_NE(Menu(), nullptr);
        // The cast is to a reference, so a widget that is not a button throws std::bad_cast
        // instead of giving null.
        dynamic_cast<engine::Button&>(*Menu()->GetCanvas().FindWidget("HeroesButton")).Press();
    }

    engine::InputState input;
    engine::TweenRunner tweens;
    engine::SceneManager scenes;
    // Declared after scenes, as is the loader, because both initializers use it and members are
    // built in order of declaration.
    TransitionLayer& overlay = TransitionLayer::Install(scenes);
    std::shared_ptr<brenvik::ISceneLoader> loader = std::make_shared<brenvik::DefaultSceneLoader>(scenes);
    std::vector<std::string> shownOn;
};

// The skin scene is not registered here. Comparing the menu's pointer before and after shows that
// it is the same menu, not one loaded again.
TEST_F(MenuHeroesTest, WithoutTheSkinScreenTheButtonChangesNothing) {
    MenuScene* menu = Menu();
    PressHeroes();
    Frames(60);
    EXPECT_EQ(Menu(), menu);
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_FALSE(MenuScene::IsChangingScreen());
}

TEST_F(MenuHeroesTest, TheSkinScreenLoadsBehindTheFadeOnItsHeroTab) {
    scenes.Register(std::string(MenuScene::SkinSceneName),
                    [](engine::Scene& scene) { scene.CreateNode("SkinScreen"); });
    PressHeroes();
    // Checked before any frame runs: the overlay and the changing flag go up with the press
    // itself, leaving no frame in which another button could start a second change.
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_TRUE(MenuScene::IsChangingScreen()) << "the other buttons wait meanwhile";
    Frames(60);
    ASSERT_NE(scenes.Current(), nullptr);
    EXPECT_EQ(scenes.Current()->Name(), MenuScene::SkinSceneName);
    EXPECT_EQ(shownOn, std::vector<std::string>{std::string(MenuScene::SkinSceneName)});
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_FALSE(MenuScene::IsChangingScreen());
}

// The scene is registered, so the change does begin, but its factory throws during the load. The
// menu must be current afterwards, the route must not have been called, and both the overlay and
// the changing flag must be cleared.
TEST_F(MenuHeroesTest, ASkinScreenThatFailsToLoadFadesBackToTheMenu) {
    scenes.Register(std::string(MenuScene::SkinSceneName),
                    [](engine::Scene&) { throw std::runtime_error("no skin screen today"); });
    PressHeroes();
    Frames(60);
    EXPECT_NE(Menu(), nullptr);
    EXPECT_TRUE(shownOn.empty());
    EXPECT_FALSE(overlay.IsShown()) << "the player is not left in front of a black screen";
    EXPECT_FALSE(MenuScene::IsChangingScreen());
}

}  // namespace
}  // namespace game
