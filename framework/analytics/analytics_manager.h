// The analytics service: the screens the player sees and the events of play, reported through a
// back-end. DefaultAnalyticsManager stands in front of the back-end and sends library events only
// as the analytics configuration maps them (analytics_config.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/analytics/analytics_event.h"
#include "framework/analytics/analytics_parser.h"
#include "framework/core/service.h"

namespace brenvik {

/// The analytics service interface, which the back-ends implement too.
class IAnalyticsManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikIAnalyticsManager";

    /// A screen came into view on top of the current ones.
    virtual void PushScreen(std::string_view screenName) = 0;
    /// The top screen went away; nothing happens when there is none.
    virtual void PopScreen() = 0;
    /// Every screen went away.
    virtual void PopAllScreens() = 0;
    /// Sends the event `name` without parameters, as it is.
    virtual void LogEvent(std::string_view name) = 0;
    /// Sends `event`.
    virtual void LogEvent(const IAnalyticsEvent& event) = 0;
};

/// The analytics service in front of a back-end.
class DefaultAnalyticsManager final : public IAnalyticsManager {
  public:
    /// Wraps `backend` with a DefaultAnalyticsParser over the configuration `configText` (read
    /// now; fails as AnalyticsConfig::Parse does). Throws std::invalid_argument("backend") for null.
    DefaultAnalyticsManager(std::shared_ptr<IAnalyticsManager> backend, std::string_view configText);

    /// The back-end's initialisation.
    engine::Task<bool> Initialize() override;
    /// Destroys the back-end.
    void Destroy() override;

    /// Passed to the back-end unchanged.
    void PushScreen(std::string_view screenName) override;
    /// Passed to the back-end unchanged.
    void PopScreen() override;
    /// Passed to the back-end unchanged.
    void PopAllScreens() override;
    /// Passed to the back-end unchanged: a name is never mapped.
    void LogEvent(std::string_view name) override;
    /// Sends the events the parser makes of `event` to the back-end, in order. A mapping that
    /// fails (a configuration naming something missing) fails here, before anything is sent.
    void LogEvent(const IAnalyticsEvent& event) override;

  private:
    std::shared_ptr<IAnalyticsManager> _backend;
    DefaultAnalyticsParser _parser;
};

}  // namespace brenvik
