/*
 * Puts a store check in front of another ads service: interstitials are refused once ad removal is
 * owned, and everything else is forwarded unchanged.
 */
#include "game/services/ad_removal_ads_manager.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace game {

AdRemovalAdsManager::AdRemovalAdsManager(std::shared_ptr<IAdsManager> adsManager,
                                         std::shared_ptr<IStoreManager> storeManager)
    : _adsManager(std::move(adsManager)), _storeManager(std::move(storeManager)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_adsManager) {
        throw std::invalid_argument("adsManager");
    }
    if (!_storeManager) {
        throw std::invalid_argument("storeManager");
    }
}

engine::Task<bool> AdRemovalAdsManager::Initialize() {
    return _adsManager->Initialize();
}

void AdRemovalAdsManager::Destroy() {
    _adsManager->Destroy();
}

engine::Task<AdAnswer> AdRemovalAdsManager::ShowInterstitialAd() {
    // The balance is read on every request, so a purchase counts from the next interstitial on; a
    // refusal never reaches the wrapped service.
    if (_storeManager->GetBalance(StoreItemId::RemoveAds) > 0) {
        return engine::Task<AdAnswer>::FromResult(AdAnswer{false, std::string(AdsRemovedMessage)});
    }
    return _adsManager->ShowInterstitialAd();
}

engine::Task<AdAnswer> AdRemovalAdsManager::ShowRewardedAd() {
    return _adsManager->ShowRewardedAd();
}

}  // namespace game
