/*
 * Turns the constant table of booster offers into cards and sells from it. The constructor builds
 * the cards, Fill writes each offer onto its card and ties both buttons to the offer's index, and
 * the press handlers use that index to find the offer again. Buying is settled at once against the
 * gold balance; the ad path waits for the ad and grants the boosters in a callback that does not
 * depend on this page.
 */
#include "game/ui/shop/booster_shop_layer.h"

#include <memory>

#include <fmt/format.h>

#include "framework/core/audio_manager.h"
#include "game/services/shop_booster_manager.h"
#include "game/services/store_item.h"
#include "game/services/store_manager.h"
#include "game/ui/not_enough_coin_gem_dialog.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/shop/booster_offer.h"
#include "game/ui/shop/shop_dialog.h"
#include "platform/engine/scene/node.h"

namespace game {

BoosterShopLayer::BoosterShopLayer(engine::Node& node, ShopServices services)
    : ShopLayer(node, std::move(services)) {
    for (std::size_t index = 0; index < _items.size(); ++index) {
        // Named by its booster, so that a script can say which offer it takes.
        std::string name =
            fmt::format("{}Offer", brenvik::EnumNameOf(BoosterOffers[index].type).value_or(""));
        if (engine::Node* card =
                BuildItem(fmt::format("BoosterSlot{}", index), ItemPrefab, std::move(name))) {
            // When no card was built the entry stays null, and Fill skips it.
            _items[index] = &card->AddBehaviour<BoosterShopItem>();
        }
    }
}

void BoosterShopLayer::Fill() {
    for (std::size_t index = 0; index < _items.size(); ++index) {
        BoosterShopItem* item = _items[index];
        if (item == nullptr) {
            continue;
        }
        const BoosterOffer& offer = BoosterOffers[index];
        item->SetType(offer.type);
        item->SetAmount(offer.amount);
        item->SetCost(fmt::format("{}", offer.price));
        item->SetDescription(std::string(offer.description));
        // The index is captured, not the offer: the handler reads the same constant table, so the
        // price taken is the price shown.
        item->SetBuyPressedCallback([this, index] { OnBuyPressed(index); });
        item->SetWatchAdsPressedCallback([this, index] { OnWatchAdsPressed(index); });
    }
}

void BoosterShopLayer::OnBuyPressed(std::size_t index) {
    const ShopServices& services = Services();
    if (!AcceptsPresses() || !services.store || !services.boosters) {
        return;
    }
    const BoosterOffer& offer = BoosterOffers[index];
    // Having exactly the price is enough: with 1000 gold a 1000 offer is bought and leaves 0, with
    // 999 the dialog opens.
    if (services.store->GetBalance(StoreItemId::Gold) < offer.price) {
        ShopDialog* shop = GetShopDialog();
        // The player's answer arrives through a callback, and the shop may be gone by then. The
        // plain `shop` pointer is used only while this token has not expired.
        std::weak_ptr<const bool> alive = shop->Alive();
        NotEnoughCoinGemDialog::Open(
            *GetCanvas(), NotEnoughCoinGemDialog::DialogType::NotEnoughCoin,
            [shop, alive](NotEnoughCoinGemDialog::Result result) {
                if (result == NotEnoughCoinGemDialog::Result::GoToShop && !alive.expired()) {
                    shop->SetSelectedTab(ShopTabType::Gold);
                }
            });
        return;
    }
    // Paid first, then handed over.
    services.store->AddBalance(StoreItemId::Gold, -offer.price);
    services.boosters->BuyBooster(offer.type, offer.amount);
    PlaySound(Audio::BuyingSuccess);
}

void BoosterShopLayer::OnWatchAdsPressed(std::size_t index) {
    if (!AcceptsPresses()) {
        return;
    }
    PlaySound(Audio::Click);
    // The offer and both services are copied so that the reward can run without touching this
    // page; the callback does not capture `this`.
    const BoosterOffer offer = BoosterOffers[index];
    const std::shared_ptr<IShopBoosterManager> boosters = Services().boosters;
    const std::shared_ptr<brenvik::IAudioManager> audio = Services().audio;
    RewardedAd::Play(*GetShopDialog(), Services().ads, [offer, boosters, audio] {
        if (boosters) {
            boosters->BuyBooster(offer.type, offer.amount);
        }
        if (audio) {
            audio->PlaySound(brenvik::AudioId(Audio::BuyingSuccess));
        }
    });
}

}  // namespace game
