// A plain analytics event: a fixed name and fixed parameters. The mapping makes these, and they
// keep what another event said at one moment.
#pragma once

#include <string>
#include <utility>

#include "framework/analytics/analytics_event.h"

namespace brenvik {

/// An event with a given name and parameters.
class AnalyticsEventImpl final : public IAnalyticsEvent {
  public:
    AnalyticsEventImpl(std::string eventName, AnalyticsParameters parameters)
        : _eventName(std::move(eventName)), _parameters(std::move(parameters)) {}
    /// The name and the parameters `event` has now.
    static AnalyticsEventImpl CopyOf(const IAnalyticsEvent& event) {
        return AnalyticsEventImpl(event.EventName(), event.Parameters());
    }

    std::string EventName() const override { return _eventName; }
    AnalyticsParameters Parameters() const override { return _parameters; }
    /// The name without a copy.
    const std::string& Name() const { return _eventName; }
    /// The parameters without a copy.
    const AnalyticsParameters& ParameterList() const { return _parameters; }

    friend bool operator==(const AnalyticsEventImpl& left, const AnalyticsEventImpl& right) {
        return left._eventName == right._eventName && left._parameters == right._parameters;
    }

  private:
    std::string _eventName;
    AnalyticsParameters _parameters;
};

}  // namespace brenvik
