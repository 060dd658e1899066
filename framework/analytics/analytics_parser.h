// What the analytics service sends for one event: the game's own events as they are, library
// events as the configuration maps them (DefaultAnalyticsParser) or not at all (NullAnalyticsParser).
#pragma once

#include <string_view>
#include <vector>

#include "framework/analytics/analytics_config.h"
#include "framework/analytics/analytics_event.h"
#include "framework/analytics/analytics_event_impl.h"

namespace brenvik {

/// Turns one event into the events to send.
class IAnalyticsParser {
  public:
    virtual ~IAnalyticsParser() = default;
    /// The events to send for `event`, in sending order.
    virtual std::vector<AnalyticsEventImpl> Parse(const IAnalyticsEvent& event) const = 0;
};

/// Maps library events through a configuration.
class DefaultAnalyticsParser final : public IAnalyticsParser {
  public:
    /// Reads the configuration once; fails as AnalyticsConfig::Parse does.
    explicit DefaultAnalyticsParser(std::string_view configJson);

    /// A library event: its mapped events (maybe none; fails as AnalyticsConfig::Map does). Any
    /// other event: the event itself.
    std::vector<AnalyticsEventImpl> Parse(const IAnalyticsEvent& event) const override;

  private:
    AnalyticsConfig _config;
};

/// Sends the game's own events and drops library events.
class NullAnalyticsParser final : public IAnalyticsParser {
  public:
    /// A library event: none. Any other event: the event itself.
    std::vector<AnalyticsEventImpl> Parse(const IAnalyticsEvent& event) const override;
};

}  // namespace brenvik
