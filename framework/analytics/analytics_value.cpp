/*
 * Turns parameter values into text and keeps parameters as a list with unique names in the order
 * they were first set.
 */
#include "framework/analytics/analytics_value.h"

#include <array>
#include <charconv>
#include <type_traits>

#include "framework/core/utils.h"

namespace brenvik {

std::string AnalyticsValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& item) -> std::string {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return item;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Must come before the last branch, where std::to_string would turn true into "1".
                return Utils::ToString(item);
            } else if constexpr (std::is_floating_point_v<T>) {
                std::array<char, 64> buffer{};
                // Without a precision this writes the shortest text that reads back as the same
                // number, whatever the locale: 0.5 gives "0.5", not "0.500000". No terminator is
                // written, so the end pointer sets the length.
                const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), item);
                return std::string(buffer.data(), written.ptr);
            } else {
                return std::to_string(item);
            }
        },
        value);
}

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        // Going through Set keeps names unique: a=1, b=2, a=3 becomes a=3, b=2.
        Set(entry.first, entry.second);
    }
}

void AnalyticsParameters::Set(std::string name, AnalyticsValue value) {
    for (Entry& entry : _entries) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::move(name), std::move(value));
}

const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.first == name) {
            // Points into the list itself, so it must not be kept past a later Set.
            return &entry.second;
        }
    }
    return nullptr;
}

}  // namespace brenvik
