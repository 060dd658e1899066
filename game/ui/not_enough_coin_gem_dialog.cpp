/*
 * Offers a way out when the player is short of gold or gems: close, go to the shop, or watch an ad
 * for a reward. Each way ends in Hide with a Result, which the callback set by Open translates
 * back and passes to the opener. The ad runs as a coroutine that may outlive the dialog, so
 * WatchAds works from local copies and alive tokens after its wait. It pays the reward itself,
 * before the dialog closes; Open's callback only shows the confirmation.
 */
#include "game/ui/not_enough_coin_gem_dialog.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/core/audio_manager.h"
#include "framework/core/utils.h"
#include "game/services/ads_manager.h"
#include "game/services/registered_service.h"
#include "game/services/store_item.h"
#include "game/services/store_manager.h"
#include "game/ui/block_dialog.h"
#include "game/ui/reward_info_dialog.h"
#include "platform/engine/scene/node.h"

namespace game {

NotEnoughCoinGemDialog& NotEnoughCoinGemDialog::Show(engine::Canvas& canvas) {
    if (auto audio = RegisteredService<brenvik::IAudioManager>()) {
        audio->PlaySound(brenvik::AudioId(Audio::NotEnoughCoinGem));
    }
    return ShowPrefab<NotEnoughCoinGemDialog>(canvas, Prefab);
}

NotEnoughCoinGemDialog& NotEnoughCoinGemDialog::Open(engine::Canvas& canvas, DialogType type,
                                                     std::function<void(Result)> onResult) {
    NotEnoughCoinGemDialog& dialog = Show(canvas);
    dialog.SetType(type);
    // The canvas outlives its dialogs; the callback runs after this dialog is gone.
    dialog.SetDidHideCallback([&canvas, type, onResult = std::move(onResult)](std::int32_t value) {
        const auto result = static_cast<Result>(value);
        // The confirmation opens before onResult runs, so the opener's callback finds it already
        // on the canvas. The form is the one given to Open.
        if (result == Result::WatchAds) {
            RewardInfoDialog::Show(canvas).SetType(type == DialogType::NotEnoughCoin
                                                       ? RewardInfoDialog::DialogType::RewardCoin
                                                       : RewardInfoDialog::DialogType::RewardGem);
        }
        if (onResult) {
            onResult(result);
        }
    });
    return dialog;
}

NotEnoughCoinGemDialog::NotEnoughCoinGemDialog(engine::Node& node, engine::Canvas& canvas,
                                               std::shared_ptr<IAdsManager> ads,
                                               std::shared_ptr<IStoreManager> store)
    : Dialog(node, canvas, "not_enough_dialog"),
      _adsManager(ads ? std::move(ads) : RegisteredService<IAdsManager>()),
      _storeManager(store ? std::move(store) : RegisteredService<IStoreManager>()),
      _coinLayer(Find("CoinContent").GetNode()),
      _gemLayer(Find("GemContent").GetNode()) {
    // Applies the default coin form at once, so the two contents are not both active before the
    // opener chooses.
    SetType(_type);
    Bind("Close", "close", "OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
    Bind("Shop", "shop", "OnShopButtonPressed", [this] { OnShopButtonPressed(); });
    Bind("Ads", "ads", "OnWatchAdsButtonPressed", [this] { OnWatchAdsButtonPressed(); });
    SetBackAction([this] { OnCloseButtonPressed(); });
}

void NotEnoughCoinGemDialog::SetType(DialogType type) {
    _type = type;
    _coinLayer.SetActive(type == DialogType::NotEnoughCoin);
    _gemLayer.SetActive(type == DialogType::NotEnoughGem);
}

void NotEnoughCoinGemDialog::OnCloseButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Close));
}

void NotEnoughCoinGemDialog::OnShopButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::GoToShop));
}

void NotEnoughCoinGemDialog::OnWatchAdsButtonPressed() {
    // One ad at a time: a second press during the wait would otherwise start another ad and could
    // pay twice.
    if (_adPending) {
        return;
    }
    // The press handler does not wait for the ad; the coroutine carries on by itself.
    brenvik::Utils::NoAwait([this] { return WatchAds(); });
}

engine::Task<void> NotEnoughCoinGemDialog::WatchAds() {
    // Nothing under the overlay can be pressed while the ad runs, this dialog included.
    _adPending = true;
    BlockDialog& block = BlockDialog::Show(GetCanvas());
    // The overlay can go before the ad ends, so its reference may only be used while this token
    // holds.
    const engine::AliveToken blockAlive = block.GetNode().GetBehaviour<engine::Widget>()->Alive();
    const engine::AliveToken alive = _alive.Token();
    // Taken now: the reward of a watched ad is paid even when the dialog went meanwhile.
    const std::shared_ptr<IStoreManager> store = _storeManager;
    // The form is copied as well, since _type cannot be read once the dialog is gone.
    const DialogType type = _type;
    bool success = false;
    if (_adsManager) {
        try {
            // The dialog may be destroyed during this wait; from here to the check of alive, only
            // locals may be used.
            success = (co_await _adsManager->ShowRewardedAd()).Success;
        } catch (const std::exception&) {
            // An ad that failed to run is a refusal like any other: nothing is paid.
            success = false;
        }
    }
    // The overlay is removed whatever the outcome, or it would go on blocking the screen after a
    // refused ad.
    if (blockAlive) {
        block.Hide();
    }
    // Paying comes before the alive check on purpose. For the gem form this adds 40 gems, then
    // Hide reports 2 (WatchAds) and Open's callback shows RewardGem.
    if (success && store) {
        if (type == DialogType::NotEnoughCoin) {
            store->AddBalance(StoreItemId::Gold, REWARD_COIN);
        } else {
            store->AddBalance(StoreItemId::Gem, REWARD_GEM);
        }
    }
    if (!alive) {
        // The dialog went while the ad ran (its screen was left): nothing to close.
        co_return;
    }
    // Cleared after a refusal too, so the player can try another ad from the dialog still open.
    _adPending = false;
    if (success) {
        Hide(static_cast<std::int32_t>(Result::WatchAds));
    }
}

void NotEnoughCoinGemDialog::OnDestroy() {
    // Ends the tokens first, so a pending WatchAds sees that the dialog is gone.
    _alive.End();
    Dialog::OnDestroy();
}

}  // namespace game
