// The game's ads service: interstitial and rewarded ads with a plain answer (distinct from the
// framework's advertising service, which has another service name).
//
// Inert stand-in until that service is built: the interface carries its service name and the
// implementation only gets ready.
#pragma once

#include <memory>
#include <string_view>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/remote_config_manager.h"
#include "framework/core/audio_manager.h"
#include "framework/core/service.h"

namespace game {

/// The game's ads service interface.
class IAdsManager : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "IAdsManager";
};

/// The game's implementation (inert for now).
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

  private:
    std::shared_ptr<brenvik::IAnalyticsManager> _analyticsManager;
    std::shared_ptr<brenvik::IAudioManager> _audioManager;
    std::shared_ptr<brenvik::IRemoteConfigManager> _remoteConfigManager;
};

}  // namespace game
