// The analytics configuration: which library events are sent, under which names and with which
// parameters. A JSON object with two optional members:
//
//   {"mappers": {"results": {"completed": "ok"}},
//    "events": [{"from": {"name": "ad", "parameters": {"format": "rewarded"}},
//                "to": {"name": "ad_{event.parameters.format}",
//                       "parameters": {"result": "{mappers.results[event.parameters.result]}"}}}]}
//
// Every entry of "events" is tried, in order, on every library event; each one that matches sends
// one event. "from.name" is the library name without its prefix (absent: any); "from.parameters"
// must all be present as equal texts. "to" is made of format strings (analytics_evaluator.h). A
// library event no entry matches is not sent.
#pragma once

#include <string_view>
#include <vector>

#include "framework/analytics/analytics_event.h"
#include "framework/analytics/analytics_event_impl.h"
#include "framework/analytics/event_manager.h"
#include "framework/analytics/mapper_manager.h"

namespace brenvik {

/// The configuration, read once.
class AnalyticsConfig {
  public:
    /// Reads the JSON text. Throws std::runtime_error saying where for text that is not JSON, an
    /// entry without "from" or "to", a "to" without "name", a member of the wrong type (a mapper
    /// value that is not text, for one), or a format string the format rules refuse.
    static AnalyticsConfig Parse(std::string_view text);

    /// The events to send for the library event `event`, one per matching entry in entry order;
    /// none when no entry matches. Throws std::runtime_error when a matching entry names a
    /// mapper, a mapper key or an event parameter that does not exist.
    std::vector<AnalyticsEventImpl> Map(const IAnalyticsEvent& event) const;

    const MapperManager& Mappers() const { return _mappers; }
    const EventManager& Events() const { return _events; }

  private:
    MapperManager _mappers;
    EventManager _events;
};

}  // namespace brenvik
