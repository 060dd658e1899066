/*
 * Checks and stores its three services, then answers every request at once with an already
 * finished task, so callers get a result without waiting for an ad.
 */
#include "game/services/ads_manager.h"

#include <stdexcept>
#include <utility>

namespace game {

DefaultAdsManager::DefaultAdsManager(std::shared_ptr<brenvik::IAnalyticsManager> analyticsManager,
                                     std::shared_ptr<brenvik::IAudioManager> audioManager,
                                     std::shared_ptr<brenvik::IRemoteConfigManager> remoteConfigManager)
    : _analyticsManager(std::move(analyticsManager)),
      _audioManager(std::move(audioManager)),
      _remoteConfigManager(std::move(remoteConfigManager)) {
    // The members are tested in parameter order, so with several nulls the exception names the
    // first one.
    if (!_analyticsManager) {
        throw std::invalid_argument("analyticsManager");
    }
    if (!_audioManager) {
        throw std::invalid_argument("audioManager");
    }
    if (!_remoteConfigManager) {
        throw std::invalid_argument("remoteConfigManager");
    }
}

engine::Task<bool> DefaultAdsManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

engine::Task<AdAnswer> DefaultAdsManager::ShowInterstitialAd() {
    // AdAnswer::Of has no separate wording for NotInitialized, so the caller receives false with
    // "Failed to watch ad".
    return engine::Task<AdAnswer>::FromResult(AdAnswer::Of(brenvik::AdResult::NotInitialized));
}

engine::Task<AdAnswer> DefaultAdsManager::ShowRewardedAd() {
    // The same failure as for an interstitial, so no reward is due.
    return engine::Task<AdAnswer>::FromResult(AdAnswer::Of(brenvik::AdResult::NotInitialized));
}

}  // namespace game
