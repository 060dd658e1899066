/*
 * Fills the gem page from two services: the store's catalogue says how many gems an offer gives,
 * the purchase service says what it costs and whether ad removal is owned. Fill sets up the cards
 * and their presses, shows the prices known so far and then observes both services for later
 * changes. A press on a pack or on ad removal starts a purchase that is answered through a task;
 * the free gem goes through a rewarded ad. Those answers can outlive the page, so each callback
 * either checks a life token or holds only what it needs.
 */
#include "game/ui/shop/gem_shop_layer.h"

#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "framework/core/audio_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/iap_item.h"
#include "game/services/iap_manager.h"
#include "game/services/store_item.h"
#include "game/services/store_manager.h"
#include "game/ui/block_dialog.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/shop/shop_dialog.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/widget.h"

namespace game {

namespace {

// The first of `gains` that pays gems; 0 when none does.
int32_t GemGain(const StoreAmounts& gains) {
    for (const auto& [id, amount] : gains) {
        if (id == StoreItemId::Gem) {
            return amount;
        }
    }
    return 0;
}

// A missing card is passed through as null, so the page's item pointers must be tested before use.
GemShopItem* BuildGemItem(engine::Node* node) {
    return node != nullptr ? &node->AddBehaviour<GemShopItem>() : nullptr;
}

}  // namespace

GemShopLayer::GemShopLayer(engine::Node& node, ShopServices services) : ShopLayer(node, std::move(services)) {
    for (std::size_t index = 0; index < _iapItems.size(); ++index) {
        _iapItems[index] = BuildGemItem(
            BuildItem(fmt::format("GemSlot{}", index), ItemPrefab, fmt::format("GemPack{}", index)));
    }
    _watchAdsItems = BuildGemItem(BuildItem("FreeGemSlot", ItemPrefab, "FreeGem"));
    _noAdsItems = BuildGemItem(BuildItem("NoAdsSlot", ItemPrefab, "NoAds"));
}

void GemShopLayer::Fill() {
    const ShopServices& services = Services();
    if (services.store) {
        for (std::size_t index = 0; index < _iapItems.size(); ++index) {
            GemShopItem* item = _iapItems[index];
            const StoreAmounts* gains = services.store->GetGains(PackIds[index]);
            if (item == nullptr || gains == nullptr) {
                continue;
            }
            // Set only after the null check above, so ShowPrices can use the card of a filled pack
            // without testing it again.
            _packFilled[index] = true;
            item->SetLook(GemShopItem::Look::Priced);
            item->SetIconIndex(static_cast<int32_t>(index));
            item->SetItemName(fmt::format("Pack {}", index));
            item->SetAmount(GemGain(*gains));
            // The captured id is a view of a string literal in PackIds, so it stays valid for as
            // long as the callback is kept.
            item->SetPressedCallback([this, id = PackIds[index]] { OnGemPackPressed(id); });
        }
        const StoreAmounts* freeGains = services.store->GetGains(StoreItemId::FreeGem);
        if (_watchAdsItems != nullptr && freeGains != nullptr) {
            _watchAdsItems->SetItemName("Free Gem");
            _watchAdsItems->SetLook(GemShopItem::Look::Free);
            _watchAdsItems->SetAmount(GemGain(*freeGains));
            _watchAdsItems->SetPressedCallback([this] { OnFreeGemPressed(); });
        }
    }
    if (_noAdsItems != nullptr) {
        _noAdsItems->SetItemName("No Ads");
        _noAdsItems->SetLook(GemShopItem::Look::NoAds);
        _noAdsItems->SetPressedCallback([this] { OnNoAdsPressed(); });
    }
    // Has to follow the pack loop, since it prices only the packs marked as filled. This first
    // call serves a purchase service that has its prices already; the observer below calls it
    // again once the service is initialized.
    ShowPrices();
    // A store that was not ready yet brings its prices later; ad removal can arrive late too (a
    // payment approved later, a restore at start-up).
    if (services.iap) {
        _handle.Bind(*services.iap).AddObserver(IapObserver{.Initialized = [this] { ShowPrices(); }});
    }
    if (services.store) {
        _handle.Bind(*services.store)
            .AddObserver(StoreObserver{
                .OnItemBalanceChanged = [this](const std::string& itemId, int32_t balance, int32_t) {
                    if (itemId == StoreItemId::RemoveAds) {
                        // A balance above 0 shows ad removal as owned straight away. At 0 the
                        // purchase service is still asked, so the card can stay owned.
                        ShowNoAdsOwned(balance > 0);
                    }
                }});
    }
}

void GemShopLayer::ShowPrices() {
    const std::shared_ptr<IIapManager>& iap = Services().iap;
    if (!iap) {
        return;
    }
    for (std::size_t index = 0; index < _iapItems.size(); ++index) {
        if (_packFilled[index]) {
            _iapItems[index]->SetCost(iap->GetItemPrice(PackIds[index]));
        }
    }
    if (_noAdsItems != nullptr) {
        _noAdsItems->SetCost(iap->GetItemPrice(IapItemId::RemoveAds));
    }
    // False does not say "not owned" here: it leaves the answer to the purchase service.
    ShowNoAdsOwned(false);
}

void GemShopLayer::ShowNoAdsOwned(bool owned) {
    if (_noAdsItems == nullptr) {
        return;
    }
    const std::shared_ptr<IIapManager>& iap = Services().iap;
    // Either source is enough. With `owned` false and the product owned in the purchase service
    // the card shows as owned; with no service only the caller's word counts.
    _noAdsItems->SetOwned(owned || (iap && iap->IsOwned(IapItemId::RemoveAds)));
}

void GemShopLayer::OnGemPackPressed(std::string_view itemId) {
    if (!AcceptsPresses() || !Services().iap) {
        return;
    }
    PlaySound(Audio::Click);
    // Nothing can be pressed twice while the store takes the payment.
    BlockDialog& block = BlockDialog::Show(*GetCanvas());
    // The overlay may be gone before the payment is answered. Its token is taken now, so that the
    // callback uses the `block` reference only while the overlay lives.
    const engine::AliveToken blockAlive = block.GetNode().GetBehaviour<engine::Widget>()->Alive();
    const std::shared_ptr<brenvik::IAudioManager> audio = Services().audio;
    engine::Task<IapResult> purchase = Services().iap->Purchase(itemId);
    // `this` is not captured, so the answer may come after the page has closed. The task itself is
    // captured because its result is read inside the callback.
    purchase.OnComplete([purchase, blockAlive, &block, audio] {
        if (blockAlive) {
            block.Hide();
        }
        bool bought = false;
        try {
            // Reading the result can throw. The error is caught and logged, and `bought` stays
            // false, so a failed purchase ends without the success sound. The page adds no gems
            // itself.
            bought = purchase.Result().first;
        } catch (const std::exception& error) {
            engine::PlatformLog::Error(std::string("The gem pack purchase failed: ") + error.what());
        }
        if (bought && audio) {
            audio->PlaySound(brenvik::AudioId(Audio::BuyingSuccess));
        }
    });
}

void GemShopLayer::OnFreeGemPressed() {
    if (!AcceptsPresses()) {
        return;
    }
    PlaySound(Audio::Click);
    const std::shared_ptr<IStoreManager> store = Services().store;
    const std::shared_ptr<brenvik::IAudioManager> audio = Services().audio;
    // Holds its own copies of the two service pointers instead of `this`, so the reward needs
    // nothing from the page once the ad is over.
    RewardedAd::Play(*GetShopDialog(), Services().ads, [store, audio] {
        if (audio) {
            audio->PlaySound(brenvik::AudioId(Audio::BuyingSuccess));
        }
        if (store) {
            // Buys the same catalogue entry whose gain Fill put on the card, so the amount is not
            // repeated here.
            store->Purchase(StoreItemId::FreeGem);
        }
    });
}

void GemShopLayer::OnNoAdsPressed() {
    if (!AcceptsPresses() || !Services().iap) {
        return;
    }
    // No overlay and no sound: the store's own sheet answers the press.
    engine::Task<IapResult> purchase = Services().iap->Purchase(IapItemId::RemoveAds);
    std::weak_ptr<const bool> alive = GetShopDialog()->Alive();
    // This callback does use `this`, so the shop's token is checked first. The task's result is
    // not read: whatever the answer was, the purchase service is asked again whether ad removal is
    // owned.
    purchase.OnComplete([this, alive] {
        if (!alive.expired()) {
            ShowNoAdsOwned(false);
        }
    });
}

void GemShopLayer::OnDestroy() {
    // Both observers added in Fill capture `this`, so they must not stay registered after the page
    // is destroyed.
    _handle.Clear();
}

}  // namespace game
