// The dialog shown when the player has too little gold (coin form) or too few gems (gem form). Close
// leaves it, Shop leaves it for the shop, and a rewarded ad watched to the end pays 1000 gold or 40
// gems and then closes it. A refused or failed ad pays nothing and leaves it open.
//
// A screen or the shop opens it with Open: that shows the form, and after a paid ad also the
// reward-info dialog of the reward, before it reports the result.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/ui/dialog.h"
#include "platform/engine/async/task.h"
#include "platform/engine/ui/alive_token.h"

namespace game {

class IAdsManager;
class IStoreManager;

class NotEnoughCoinGemDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/NotEnoughCoinGemDialog";
    static constexpr int32_t REWARD_COIN = 1000;
    static constexpr int32_t REWARD_GEM = 40;
    enum class DialogType : std::int32_t { NotEnoughCoin = 0, NotEnoughGem = 1 };
    enum class Result : std::int32_t { Close = 0, GoToShop = 1, WatchAds = 2 };

    /// Plays the NotEnoughCoinGem sound, then builds the dialog on `canvas`; the opener then sets
    /// its type and its did-hide callback.
    static NotEnoughCoinGemDialog& Show(engine::Canvas& canvas);

    /// Shows the `type` form on `canvas`. When it closes after a paid ad, the reward-info dialog of
    /// that reward opens on the same canvas (it closes by itself). Then `onResult` receives the
    /// result (may be empty). GoToShop leaves opening the shop to the caller.
    static NotEnoughCoinGemDialog& Open(engine::Canvas& canvas, DialogType type,
                                        std::function<void(Result)> onResult);

    /// The services are the registered ones unless given (tests).
    NotEnoughCoinGemDialog(engine::Node& node, engine::Canvas& canvas,
                           std::shared_ptr<IAdsManager> ads = nullptr,
                           std::shared_ptr<IStoreManager> store = nullptr);

    DialogType Type() const { return _type; }
    /// Shows the content of the `type` form.
    void SetType(DialogType type);

    void OnCloseButtonPressed();
    void OnShopButtonPressed();
    void OnWatchAdsButtonPressed();

    void OnDestroy() override;

  private:
    engine::Task<void> WatchAds();

    std::shared_ptr<IAdsManager> _adsManager;
    std::shared_ptr<IStoreManager> _storeManager;
    engine::Node& _coinLayer;
    engine::Node& _gemLayer;
    DialogType _type = DialogType::NotEnoughCoin;
    bool _adPending = false;
    // The pending ad checks this before it touches the dialog again.
    engine::AliveFlag _alive;
};

}  // namespace game
