/*
 * Sells gold for gems through the store's catalogue. Fill reads each pack's gain and cost, keeps
 * the cost by index and shows both on the card; a press asks the store to purchase the pack and
 * then takes the kept cost from the balance. When the store refuses, the not-enough dialog opens,
 * and its answer can turn the shop to the gem page.
 */
#include "game/ui/shop/gold_shop_layer.h"

#include <memory>

#include <fmt/format.h>

#include "game/services/store_item.h"
#include "game/services/store_manager.h"
#include "game/ui/block_dialog.h"
#include "game/ui/not_enough_coin_gem_dialog.h"
#include "game/ui/shop/shop_dialog.h"
#include "platform/engine/scene/node.h"

namespace game {

namespace {

// The first entry of `amounts` for the balance `itemId`, or null.
const StoreAmount* FirstOf(const StoreAmounts& amounts, std::string_view itemId) {
    for (const StoreAmount& amount : amounts) {
        if (amount.first == itemId) {
            return &amount;
        }
    }
    return nullptr;
}

}  // namespace

GoldShopLayer::GoldShopLayer(engine::Node& node, ShopServices services)
    : ShopLayer(node, std::move(services)) {
    for (std::size_t index = 0; index < _items.size(); ++index) {
        if (engine::Node* card =
                BuildItem(fmt::format("GoldSlot{}", index), ItemPrefab, fmt::format("GoldPack{}", index))) {
            // Stays null when no card was built; Fill then passes over that pack.
            _items[index] = &card->AddBehaviour<GoldShopItem>();
        }
    }
}

void GoldShopLayer::Fill() {
    const std::shared_ptr<IStoreManager>& store = Services().store;
    if (!store) {
        return;
    }
    for (std::size_t index = 0; index < _items.size(); ++index) {
        GoldShopItem* item = _items[index];
        const StoreAmounts* gains = store->GetGains(PackIds[index]);
        const StoreAmounts* costs = store->GetCosts(PackIds[index]);
        if (item == nullptr || gains == nullptr || costs == nullptr) {
            continue;
        }
        const StoreAmount* gold = FirstOf(*gains, StoreItemId::Gold);
        const StoreAmount* gem = FirstOf(*costs, StoreItemId::Gem);
        // A pack without a gem cost keeps an empty id and amount 0: its card shows "0", and the
        // empty id tells the press handler to take nothing.
        _prices[index] = gem != nullptr ? PackPrice{gem->first, gem->second} : PackPrice{};
        item->SetAmount(gold != nullptr ? gold->second : 0);
        item->SetIconIndex(static_cast<int32_t>(index));
        item->SetCost(fmt::format("{}", _prices[index].amount));
        // The handler looks up `_prices` by this index, so the gems taken match the number on the
        // card.
        item->SetPressedCallback([this, index] { OnGoldPackPressed(index); });
    }
}

void GoldShopLayer::OnGoldPackPressed(std::size_t index) {
    const std::shared_ptr<IStoreManager>& store = Services().store;
    if (!AcceptsPresses() || !store) {
        return;
    }
    // The overlay covers just the purchase call, which gives its answer as a return value. It is
    // hidden before either outcome is handled, so it is down by the time the not-enough dialog
    // opens.
    BlockDialog& block = BlockDialog::Show(*GetCanvas());
    const bool bought = store->Purchase(PackIds[index]);
    block.Hide();
    if (bought) {
        // The gold came with the purchase; the gems are taken after it.
        PlaySound(Audio::BuyingSuccess);
        const PackPrice& price = _prices[index];
        if (!price.itemId.empty()) {
            // The cost is kept as a positive number and negated here: a pack costing 20 gems
            // changes the balance by -20.
            store->AddBalance(price.itemId, -price.amount);
        }
        return;
    }
    ShopDialog* shop = GetShopDialog();
    // The dialog may be answered after the shop has gone, so the callback tests this token before
    // it touches `shop`.
    std::weak_ptr<const bool> alive = shop->Alive();
    NotEnoughCoinGemDialog::Open(
        *GetCanvas(), NotEnoughCoinGemDialog::DialogType::NotEnoughGem,
        [shop, alive](NotEnoughCoinGemDialog::Result result) {
            if (result == NotEnoughCoinGemDialog::Result::GoToShop && !alive.expired()) {
                shop->SetSelectedTab(ShopTabType::Gem);
            }
        });
}

}  // namespace game
