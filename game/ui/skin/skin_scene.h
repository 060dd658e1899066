// The skin screen, loaded as "SkinScene" from the menu: a hero tab and a bomb tab, each showing its
// page of skin cards, the player's gems, and a menu button (or Escape, or the pad's B) back to the
// menu. Everything works with the mouse, a finger, the keyboard and a gamepad.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/app/app.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/alive_token.h"
#include "platform/engine/ui/canvas.h"

namespace brenvik {
class ISceneLoader;
}

namespace engine {
class SkeletonData;
class ViewContext;
}  // namespace engine

namespace game {

class SkinLayerBase;
class SkinTabItem;

class SkinScene : public engine::Behaviour {
  public:
    enum class TabType : std::int32_t { Hero = 0, Bomb = 1 };

    static constexpr std::string_view SceneName = "SkinScene";
    static constexpr std::string_view Layout = "Prefabs/UI/SkinScene";
    /// Where the menu button goes. Named, not linked: the menu's module builds on this one.
    static constexpr std::string_view MenuSceneName = "MenuScene";

    /// Registers the scene "SkinScene" with the app's scene manager.
    static void Register(engine::App& app);
    /// Builds the screen into `scene` (the scene manager's build function).
    static void Build(engine::Scene& scene, engine::App& app);
    /// Builds the screen's layout, pages and gem bar on `canvas` and attaches the screen to `root`;
    /// the portraits draw with `view` and the skeletons (any may be null: no portraits).
    static SkinScene& Create(engine::Node& root, engine::Canvas& canvas, const engine::ViewContext* view,
                             const std::shared_ptr<const engine::SkeletonData>& hero,
                             const std::shared_ptr<const engine::SkeletonData>& bomb);

    /// `tabs` and `pages` are in screen order, hero first.
    SkinScene(engine::Node& node, engine::Canvas& canvas, std::array<SkinTabItem*, 2> tabs,
              std::array<SkinLayerBase*, 2> pages);

    engine::Canvas& Canvas() const { return _canvas; }

    /// Selects the tab and shows its page (filling it the first time). The menu calls it with Hero
    /// right after loading the screen.
    void ShowTab(TabType type);
    TabType SelectedTab() const { return _selectedTab; }
    /// Selects the tab and shows its page, only when it differs from the selected one.
    void SetSelectedTab(TabType type);

    /// Goes back to the menu, without a fade; a failure is logged and leaves the player here.
    void OnBtnMenuClicked();

    void OnDestroy() override;

  private:
    void Refresh();

    engine::Canvas& _canvas;
    std::array<SkinTabItem*, 2> _tabItems;
    std::array<SkinLayerBase*, 2> _layerShop;
    bool _initialized = false;
    std::shared_ptr<brenvik::ISceneLoader> _sceneLoader;
    TabType _selectedTab = TabType::Hero;
    /// Set while the way back to the menu is under way, so a second press starts no second load.
    bool _leaving = false;
    engine::AliveFlag _alive;
};

}  // namespace game
