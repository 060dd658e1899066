/*
 * Turns one library event into the events the configuration sends in its place. Map tries every
 * entry in order, and each match builds its result from the original event, never from another
 * entry's result. An event that no entry matches gives an empty vector.
 */
#include "framework/analytics/event_manager.h"

#include <string>
#include <variant>

namespace brenvik {

bool FromEvent::Matches(const AnalyticsEventImpl& event) const {
    if (Name && *Name != event.Name()) {
        return false;
    }
    for (const auto& [name, expected] : Parameters) {
        const AnalyticsValue* value = event.ParameterList().Find(name);
        // A missing parameter and one that is not text both leave `text` null and fail the match,
        // so an expected "5" does not match an int32_t 5.
        const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
        if (text == nullptr || *text != expected) {
            return false;
        }
    }
    return true;
}

AnalyticsEventImpl ToEvent::Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const {
    std::string name = Name.Evaluate(event, mappers);
    AnalyticsParameters parameters;
    for (const auto& [parameter, evaluator] : Parameters) {
        parameters.Set(parameter, evaluator.Evaluate(event, mappers));
    }
    return AnalyticsEventImpl(std::move(name), std::move(parameters));
}

std::vector<AnalyticsEventImpl> EventManager::Map(const AnalyticsEventImpl& event,
                                                  const MapperManager& mappers) const {
    std::vector<AnalyticsEventImpl> mapped;
    for (const auto& [from, to] : _entries) {
        if (from.Matches(event)) {
            mapped.push_back(to.Evaluate(event, mappers));
        }
    }
    return mapped;
}

}  // namespace brenvik
