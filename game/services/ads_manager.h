// The game's ads service: screens ask it for an interstitial or a rewarded ad and get a plain
// answer back (distinct from the framework's advertising service, which has another service name).
// NullAdsManager (null_ads_manager.h) is the inert implementation the game registers until the ads
// framework stands behind DefaultAdsManager.
#pragma once

#include <memory>
#include <string_view>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/remote_config_manager.h"
#include "framework/core/audio_manager.h"
#include "framework/core/service.h"
#include "game/services/ad_answer.h"
#include "platform/engine/async/task.h"

namespace game {

/// The game's ads service interface.
class IAdsManager : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "IAdsManager";

    /// Shows an interstitial ad; completes with the answer once it is over.
    virtual engine::Task<AdAnswer> ShowInterstitialAd() = 0;
    /// Shows a rewarded ad; completes with the answer once it is over. Grant the reward only when
    /// the answer is a success.
    virtual engine::Task<AdAnswer> ShowRewardedAd() = 0;
};

/// The game's implementation over the advertising framework (inert for now, and not registered:
/// without the framework behind it every request answers as an ad that is not initialised).
class DefaultAdsManager : public IAdsManager {
  public:
    /// Throws std::invalid_argument("analyticsManager") and ("audioManager") and ("remoteConfigManager") for
    /// null.
    DefaultAdsManager(std::shared_ptr<brenvik::IAnalyticsManager> analyticsManager,
                      std::shared_ptr<brenvik::IAudioManager> audioManager,
                      std::shared_ptr<brenvik::IRemoteConfigManager> remoteConfigManager);

    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

    /// Completes at once with the answer for AdResult::NotInitialized.
    engine::Task<AdAnswer> ShowInterstitialAd() override;
    /// Completes at once with the answer for AdResult::NotInitialized.
    engine::Task<AdAnswer> ShowRewardedAd() override;

  private:
    std::shared_ptr<brenvik::IAnalyticsManager> _analyticsManager;
    std::shared_ptr<brenvik::IAudioManager> _audioManager;
    std::shared_ptr<brenvik::IRemoteConfigManager> _remoteConfigManager;
};

}  // namespace game
