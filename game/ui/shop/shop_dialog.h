// The shop: one dialog with three pages behind three tabs (gem packs, coin packs, booster packs)
// and the player's gold and gem bars, whose plus buttons turn it to the coin and the gem page. Its
// openers choose the first page with Show(canvas, tab). It grows in and shrinks out like every
// dialog, but reports no analytics screen and no clicks of its own. It has one result, Return.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/ui/dialog.h"
#include "game/ui/shop/shop_services.h"
#include "game/ui/shop/shop_tab_type.h"

namespace engine {
class Label;
}

namespace game {

class BoosterShopLayer;
class GemShopLayer;
class GoldShopLayer;
class GoldBar;
class GemBar;
class ItemShopTab;
class ShopLayer;

class ShopDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/ShopDialog";
    using TabType = ShopTabType;
    enum class Result : std::int32_t { Return = 0 };
    static constexpr std::int32_t GemTab = static_cast<std::int32_t>(TabType::Gem);
    static constexpr std::int32_t GoldTab = static_cast<std::int32_t>(TabType::Gold);
    static constexpr std::int32_t BoosterTab = static_cast<std::int32_t>(TabType::Booster);

    /// Builds the shop on `canvas` over the registered services and shows page `tab` (one outside
    /// 0..2 shows the gem page).
    static ShopDialog& Show(engine::Canvas& canvas, std::int32_t tab);
    /// The same over the given services (tests).
    static ShopDialog& Show(engine::Canvas& canvas, std::int32_t tab, ShopServices services);

    ShopDialog(engine::Node& node, engine::Canvas& canvas, ShopServices services);

    TabType SelectedTab() const { return _selectedTab; }
    std::int32_t Tab() const { return static_cast<std::int32_t>(_selectedTab); }
    /// Selects `type` and shows its page, unless it is already the one selected.
    void SetSelectedTab(TabType type);
    /// Selects `type` and shows its page, also when it already was.
    void ShowTab(TabType type);

    /// The close button: plays the click and closes with Return.
    void OnBtnMenuClicked();
    /// Adds gold through the store (nothing on screen calls it).
    void AddGold(std::int32_t value);

    GemShopLayer& GemPage() const { return *_gemPage; }
    GoldShopLayer& GoldPage() const { return *_goldPage; }
    BoosterShopLayer& BoosterPage() const { return *_boosterPage; }
    ItemShopTab& TabItem(TabType type) const { return *_tabItems.at(static_cast<std::size_t>(type)); }

  private:
    void Refresh();
    void OnTabPressed(TabType type);
    void PlayShopSound(Audio sound) const;

    ShopServices _services;
    std::array<ItemShopTab*, 3> _tabItems{};
    GemShopLayer* _gemPage = nullptr;
    GoldShopLayer* _goldPage = nullptr;
    BoosterShopLayer* _boosterPage = nullptr;
    /// The pages in the order of the tabs.
    std::array<ShopLayer*, 3> _layerShop{};
    GoldBar* _goldBar = nullptr;
    GemBar* _gemBar = nullptr;
    engine::Label* _title = nullptr;
    TabType _selectedTab = TabType::Gem;
};

}  // namespace game
