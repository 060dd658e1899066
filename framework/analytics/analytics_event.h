// An analytics event: a name and its parameters. The game's own events are sent as they are;
// library events (named with the framework's prefix, see analytics_utils.h) only as the analytics
// configuration maps them.
#pragma once

#include <string>

#include "framework/analytics/analytics_value.h"

namespace brenvik {

/// An event to report.
class IAnalyticsEvent {
  public:
    virtual ~IAnalyticsEvent() = default;

    /// The event's name.
    virtual std::string EventName() const = 0;
    /// The event's parameters, read anew on every call.
    virtual AnalyticsParameters Parameters() const = 0;
};

}  // namespace brenvik
