// The mapping entries of the analytics configuration: which library events an entry applies to
// (FromEvent) and the event it sends instead (ToEvent), kept in configuration order.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/analytics/analytics_evaluator.h"
#include "framework/analytics/analytics_event_impl.h"
#include "framework/analytics/mapper_manager.h"

namespace brenvik {

/// Which library events an entry applies to.
struct FromEvent {
    /// The full name the event must have (prefix included); nothing: any name.
    std::optional<std::string> Name;
    /// Parameters the event must have, each with a text value equal to the one given.
    std::vector<std::pair<std::string, std::string>> Parameters;

    /// True when `event` is one this entry applies to. A value that is not text never equals.
    bool Matches(const AnalyticsEventImpl& event) const;
};

/// The event an entry sends.
struct ToEvent {
    Evaluator Name;
    /// The parameters in configuration order.
    std::vector<std::pair<std::string, Evaluator>> Parameters;

    /// The event to send for `event`. Throws std::runtime_error when a placeholder names something
    /// missing.
    AnalyticsEventImpl Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const;
};

/// The mapping entries in configuration order.
class EventManager {
  public:
    void Add(FromEvent from, ToEvent to) { _entries.emplace_back(std::move(from), std::move(to)); }
    /// One event per matching entry, in entry order.
    std::vector<AnalyticsEventImpl> Map(const AnalyticsEventImpl& event, const MapperManager& mappers) const;
    size_t size() const { return _entries.size(); }

  private:
    std::vector<std::pair<FromEvent, ToEvent>> _entries;
};

}  // namespace brenvik
