/*
 * Builds the skin screen and switches between its two pages. Create instantiates the layout,
 * attaches tabs and pages to its named widgets, and hands them to SkinScene, which ties them
 * together by index. A tab press goes through SetSelectedTab to Refresh, which shows one page and
 * activates it. Leaving runs as a detached coroutine that may outlive the screen, so it reports
 * back only through an alive token.
 */
#include "game/ui/skin/skin_scene.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "framework/core/scene_loader.h"
#include "framework/core/utils.h"
#include "game/services/registered_service.h"
#include "game/ui/currency_bar.h"
#include "game/ui/skin/skin_art.h"
#include "game/ui/skin/skin_bomb_layer.h"
#include "game/ui/skin/skin_hero_layer.h"
#include "game/ui/skin/skin_tab_item.h"
#include "game/ui/ui_resources.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"

namespace game {

namespace {

// The gem bar sits in the top right corner, level with the tabs and the menu button.
constexpr engine::Vec2 kGemBarOffset{-170.0f, 70.0f};

// Finds a widget the screen cannot work without. A layout lacking it stops the build with an
// exception that names the layout and the widget, rather than passing a null on.
engine::Node& ScreenPart(engine::Canvas& canvas, std::string_view name) {
    engine::Widget* widget = canvas.FindWidget(name);
    if (widget == nullptr) {
        throw std::runtime_error("Layout " + std::string(SkinScene::Layout) + " has no " + std::string(name));
    }
    return widget->GetNode();
}

// A free function with parameters taken by value: they are copied into the coroutine's frame, so
// they stay valid after the starting lambda and the screen are gone. `leaving` is the exception,
// as it points into the screen.
engine::Task<void> LoadMenu(std::shared_ptr<brenvik::ISceneLoader> loader, engine::AliveToken screen,
                            bool* leaving) {
    try {
        // Thrown inside the try so that a missing loader takes the same path as a failed load:
        // logged, and the button released.
        if (!loader) {
            throw std::runtime_error("No scene loader is registered");
        }
        co_await loader->LoadScene<engine::Behaviour>(std::string(SkinScene::MenuSceneName));
    } catch (...) {
        const brenvik::FailureDescription failure = brenvik::Utils::DescribeFailure(std::current_exception());
        engine::PlatformLog::Error(failure.message);
        engine::PlatformLog::Error(failure.stackTrace);
        // The token must be checked before the write, because `leaving` dangles once the screen is
        // destroyed.
        if (screen) {
            // Still here: the button works again.
            *leaving = false;
        }
    }
}

}  // namespace

void SkinScene::Register(engine::App& app) {
    // The lambda keeps a reference to `app`, which must therefore outlive the registration.
    app.Scenes().Register(std::string(SceneName), [&app](engine::Scene& scene) { Build(scene, app); });
}

void SkinScene::Build(engine::Scene& scene, engine::App& app) {
    engine::Node& root = scene.CreateNode("SkinScene");
    auto& canvas =
        root.CreateChild("Canvas").AddBehaviour<engine::Canvas>(UiResources::Install(app).Context());
    const SkinArt& art = SkinArt::Install(app);
    Create(root, canvas, art.View(), art.Hero(), art.Bomb());
}

SkinScene& SkinScene::Create(engine::Node& root, engine::Canvas& canvas, const engine::ViewContext* view,
                             const std::shared_ptr<const engine::SkeletonData>& hero,
                             const std::shared_ptr<const engine::SkeletonData>& bomb) {
    // Has to come first: the ScreenPart calls below look up widgets that this layout creates.
    engine::Layout::Instantiate(Layout, canvas.GetNode());
    std::array<SkinTabItem*, 2> tabs{
        &ScreenPart(canvas, "TabHero").AddBehaviour<SkinTabItem>(),
        &ScreenPart(canvas, "TabBomb").AddBehaviour<SkinTabItem>(),
    };
    std::array<SkinLayerBase*, 2> pages{
        &ScreenPart(canvas, SkinHeroLayer::Name).AddBehaviour<SkinHeroLayer>(canvas, view, hero),
        &ScreenPart(canvas, SkinBombLayer::Name).AddBehaviour<SkinBombLayer>(canvas, view, bomb),
    };
    // The gems the prices are paid from; getting more is the menu's and the shop's business.
    GemBar& gems = GemBar::Show(canvas.GetNode());
    if (auto* bar = gems.GetNode().GetBehaviour<engine::Widget>()) {
        bar->SetAnchor(engine::Anchor::TopRight);
        bar->SetOffset(kGemBarOffset);
    }
    if (engine::Node* plus = gems.GetNode().FindDescendant("Plus")) {
        plus->SetActive(false);
    }
    return root.AddBehaviour<SkinScene>(canvas, tabs, pages);
}

SkinScene::SkinScene(engine::Node& node, engine::Canvas& canvas, std::array<SkinTabItem*, 2> tabs,
                     std::array<SkinLayerBase*, 2> pages)
    : Behaviour(node), _canvas(canvas), _tabItems(tabs), _layerShop(pages) {
    SetReceivesUpdates(false);
    if (!_initialized) {
        _initialized = true;
        _sceneLoader = RegisteredService<brenvik::ISceneLoader>();
    }
    // Same order as the tabs and pages passed in. Refresh pairs a tab with the page at its index,
    // so a different order would open the wrong page.
    constexpr std::array types{TabType::Hero, TabType::Bomb};
    for (std::size_t index = 0; index < _tabItems.size(); ++index) {
        const TabType type = types[index];
        // Set before the Refresh at the end of the constructor, which compares each tab's type
        // with the selected one.
        _tabItems[index]->SetTabType(type);
        _tabItems[index]->SetPressedCallback([this, type] { SetSelectedTab(type); });
    }
    if (auto* menu = dynamic_cast<engine::Button*>(canvas.FindWidget("BtnMenu"))) {
        menu->SetOnClick([this] { OnBtnMenuClicked(); });
    }
    canvas.SetBackAction([this] { OnBtnMenuClicked(); });
    // The hero page shows until the opener chooses a tab.
    Refresh();
}

void SkinScene::ShowTab(TabType type) {
    _selectedTab = type;
    Refresh();
}

void SkinScene::SetSelectedTab(TabType type) {
    // Pressing the tab already shown changes nothing. ShowTab has no such check and refreshes
    // regardless.
    if (type == _selectedTab) {
        return;
    }
    ShowTab(type);
}

// Brings both tabs and pages in line with _selectedTab. Going from Hero to Bomb, index 0 is
// deselected and its page hidden, then index 1 is selected, its page shown and activated.
// Repeating it is harmless, since a page fills itself just once.
void SkinScene::Refresh() {
    for (std::size_t index = 0; index < _tabItems.size(); ++index) {
        const bool selected = _tabItems[index]->GetTabType() == _selectedTab;
        _tabItems[index]->SetIsSelected(selected);
        _layerShop[index]->GetNode().SetActive(selected);
        if (selected) {
            _layerShop[index]->Activate();
        }
    }
}

void SkinScene::OnBtnMenuClicked() {
    if (_leaving) {
        return;
    }
    // Set before the load starts, so a press during it returns above. LoadMenu clears it only on
    // failure.
    _leaving = true;
    // Copied into locals so that the lambda captures the loader and token themselves and not
    // `this`.
    std::shared_ptr<brenvik::ISceneLoader> loader = _sceneLoader;
    engine::AliveToken screen = _alive.Token();
    bool* leaving = &_leaving;
    brenvik::Utils::NoAwait([loader, screen, leaving] { return LoadMenu(loader, screen, leaving); });
}

void SkinScene::OnDestroy() {
    // Expires the token held by a running LoadMenu, which then leaves _leaving alone.
    _alive.End();
}

}  // namespace game
