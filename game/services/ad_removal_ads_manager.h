// The game's ads service as the player who bought ad removal meets it: no interstitial is shown
// once the store's "remove_ads" balance is set, while rewarded ads stay, since the player asks for
// those. It wraps the ads service the game would use otherwise and is registered in its place.
#pragma once

#include <memory>
#include <string_view>

#include "game/services/ads_manager.h"
#include "game/services/store_manager.h"

namespace game {

class AdRemovalAdsManager : public IAdsManager {
  public:
    /// What an interstitial that is not shown answers: like a capped one, a failure the screens
    /// go on from.
    static constexpr std::string_view AdsRemovedMessage = "Ads removed";

    /// Throws std::invalid_argument("adsManager") and ("storeManager") for null.
    AdRemovalAdsManager(std::shared_ptr<IAdsManager> adsManager, std::shared_ptr<IStoreManager> storeManager);

    /// The wrapped service's.
    engine::Task<bool> Initialize() override;
    void Destroy() override;

    /// At once (false, "Ads removed") once ad removal is owned; the wrapped service's otherwise.
    engine::Task<AdAnswer> ShowInterstitialAd() override;
    /// Always the wrapped service's.
    engine::Task<AdAnswer> ShowRewardedAd() override;

    /// The wrapped service.
    const std::shared_ptr<IAdsManager>& Inner() const { return _adsManager; }

  private:
    std::shared_ptr<IAdsManager> _adsManager;
    std::shared_ptr<IStoreManager> _storeManager;
};

}  // namespace game
