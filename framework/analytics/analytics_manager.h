// The analytics service: maps the game's events through the analytics configuration onto a back-end.
//
// Inert stand-in until that service is built: it keeps its back-end and configuration text, and its
// initialisation is the back-end's, as it will be.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/service.h"

namespace brenvik {

/// The analytics service interface.
class IAnalyticsManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikIAnalyticsManager";
};

/// Analytics in front of a back-end (inert for now).
class DefaultAnalyticsManager : public IAnalyticsManager {
  public:
    /// Wraps `backend` with the configuration `configText`. Throws std::invalid_argument("backend")
    /// for null.
    DefaultAnalyticsManager(std::shared_ptr<IAnalyticsManager> backend, std::string configText);

    /// The back-end's initialisation.
    engine::Task<bool> Initialize() override;
    /// Destroys the back-end.
    void Destroy() override;

    /// The analytics configuration text it was given.
    const std::string& ConfigText() const { return _configText; }

  private:
    std::shared_ptr<IAnalyticsManager> _backend;
    std::string _configText;
};

}  // namespace brenvik
