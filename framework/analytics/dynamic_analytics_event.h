// The base of the game's event types: an event whose parameters are its marked members (see
// analytics_parameter_attribute.h), read anew each time, so a record's parameters are declared once
// and never written out at a call.
#pragma once

#include "framework/analytics/analytics_event.h"
#include "framework/analytics/analytics_utils.h"

namespace brenvik {

/// Derive as `class MyEvent : public DynamicAnalyticsEvent<MyEvent>`, give the event its name with
/// EventName(), and list the marked members in a static `Fields` tuple.
template <class Event>
class DynamicAnalyticsEvent : public IAnalyticsEvent {
  public:
    /// Every marked member under its key, with its value now.
    AnalyticsParameters Parameters() const override {
        return AnalyticsUtils::ParseParameter(static_cast<const Event&>(*this));
    }
};

}  // namespace brenvik
