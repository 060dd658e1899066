/*
 * Runs the shop as one dialog in which _selectedTab decides which tab is lit, which page is active
 * and what the title says. Tab presses, the currency bars' plus buttons and the opener's tab
 * number all lead to ShowTab, which stores the type and lets Refresh bring tabs, pages and title
 * in line with it. The constructor wires the parts but selects no page; the static Show does that
 * right after.
 */
#include "game/ui/shop/shop_dialog.h"

#include <utility>

#include "framework/core/audio_manager.h"

#include "game/services/store_item.h"
#include "game/services/store_manager.h"
#include "game/ui/currency_bar.h"
#include "game/ui/shop/booster_shop_layer.h"
#include "game/ui/shop/gem_shop_layer.h"
#include "game/ui/shop/gold_shop_layer.h"
#include "game/ui/shop/item_shop_tab.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/widget.h"

namespace game {

namespace {

// The range is checked before the cast, so 3 or -1 becomes Gem. A value without a tab would match
// nothing in Refresh and leave all three pages hidden.
ShopTabType TabOf(std::int32_t tab) {
    return tab >= ShopDialog::GemTab && tab <= ShopDialog::BoosterTab ? static_cast<ShopTabType>(tab)
                                                                      : ShopTabType::Gem;
}

// Puts a bar built from its own layout in the middle of its place on the panel.
template <class Bar>
Bar& PlaceBar(engine::Node& place, const std::shared_ptr<IStoreManager>& store) {
    Bar& bar = Bar::Show(place, store);
    auto& widget = *bar.GetNode().template GetBehaviour<engine::Widget>();
    widget.SetAnchor(engine::Anchor::Center);
    widget.SetOffset({0.0f, 0.0f});
    return bar;
}

}  // namespace

ShopDialog& ShopDialog::Show(engine::Canvas& canvas, std::int32_t tab) {
    return Show(canvas, tab, ShopServices::Registered());
}

ShopDialog& ShopDialog::Show(engine::Canvas& canvas, std::int32_t tab, ShopServices services) {
    // No sound and no analytics screen of its own.
    ShopDialog& dialog = ShowPrefab<ShopDialog>(canvas, Prefab, std::move(services));
    // SetSelectedTab would not do here: _selectedTab starts as Gem, so opening on Gem would return
    // early and the gem page would not be activated or filled.
    dialog.ShowTab(TabOf(tab));
    return dialog;
}

ShopDialog::ShopDialog(engine::Node& node, engine::Canvas& canvas, ShopServices services)
    : Dialog(node, canvas, ""), _services(std::move(services)), _title(&Find<engine::Label>("Tab")) {
    // Uses _services, because the parameter was already moved from in the initializer list.
    _goldBar = &PlaceBar<GoldBar>(Find("GoldBarPlace").GetNode(), _services.store);
    _gemBar = &PlaceBar<GemBar>(Find("GemBarPlace").GetNode(), _services.store);
    _goldBar->SetPlusPressedCallback([this] { OnTabPressed(TabType::Gold); });
    _gemBar->SetPlusPressedCallback([this] { OnTabPressed(TabType::Gem); });

    const std::array<std::string_view, 3> tabNames = {"GemTab", "GoldTab", "BoosterTab"};
    // The index doubles as the enum value, so tabNames, _tabItems and _layerShop must share one
    // order (0 gem, 1 gold, 2 booster); Refresh pairs tab and page by it.
    for (std::size_t index = 0; index < _tabItems.size(); ++index) {
        engine::Node& tabNode = Find(tabNames[index]).GetNode();
        ItemShopTab& tab = tabNode.AddBehaviour<ItemShopTab>();
        const auto type = static_cast<TabType>(index);
        tab.SetTabType(type);
        tab.SetPressedCallback([this, type] {
            // A press on the tab already selected still clicks, but SetSelectedTab then leaves the
            // page as it is.
            if (IsActive()) {
                PlayShopSound(Audio::Click);
                SetSelectedTab(type);
            }
        });
        _tabItems[index] = &tab;
    }
    _gemPage = &Find("GemPage").GetNode().AddBehaviour<GemShopLayer>(_services);
    _goldPage = &Find("GoldPage").GetNode().AddBehaviour<GoldShopLayer>(_services);
    _boosterPage = &Find("BoosterPage").GetNode().AddBehaviour<BoosterShopLayer>(_services);
    _layerShop = {_gemPage, _goldPage, _boosterPage};
    // Done before any page is shown, so Fill can already use both; without either one
    // AcceptsPresses refuses every press.
    for (ShopLayer* page : _layerShop) {
        page->SetShopDialog(this);
        page->SetCanvas(canvas);
    }

    // The close button, like every press in the shop, reports no click.
    Find<engine::Button>("Close").SetOnClick([this] { OnBtnMenuClicked(); });
    SetBackAction([this] { OnBtnMenuClicked(); });
}

void ShopDialog::SetSelectedTab(TabType type) {
    if (type != _selectedTab) {
        ShowTab(type);
    }
}

void ShopDialog::ShowTab(TabType type) {
    _selectedTab = type;
    Refresh();
}

void ShopDialog::Refresh() {
    for (std::size_t index = 0; index < _tabItems.size(); ++index) {
        const bool selected = _tabItems[index]->TabType() == _selectedTab;
        _tabItems[index]->SetSelected(selected);
        _layerShop[index]->SetActive(selected);
    }
    _title->SetText(ItemShopTab::Label(_selectedTab));
}

void ShopDialog::OnTabPressed(TabType type) {
    if (IsActive()) {
        PlayShopSound(Audio::Click);
        ShowTab(type);
    }
}

void ShopDialog::OnBtnMenuClicked() {
    // The close button and the back action both end here; while the dialog is not active, neither
    // plays a sound or hides it again.
    if (!IsActive()) {
        return;
    }
    PlayShopSound(Audio::Click);
    Hide(static_cast<std::int32_t>(Result::Return));
}

void ShopDialog::PlayShopSound(Audio sound) const {
    if (_services.audio) {
        _services.audio->PlaySound(brenvik::AudioId(sound));
    }
}

void ShopDialog::AddGold(std::int32_t value) {
    if (_services.store) {
        _services.store->AddBalance(StoreItemId::Gold, value);
    }
}

}  // namespace game
