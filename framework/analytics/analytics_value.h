// The values analytics events carry, and an event's parameters: named values in the order they
// were given. A back-end sends them in that order; the mapping fills them in configuration order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace brenvik {

/// One parameter value: nothing, a text, a 32- or 64-bit integer, a 32- or 64-bit floating-point
/// number, or a boolean.
using AnalyticsValue = std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool>;

/// The value as text, as the mapping and the logging back-end write it: a text as it is, numbers in
/// decimal (floating-point numbers in their shortest form that reads back), "true" / "false", and
/// nothing as the empty text.
std::string AnalyticsValueText(const AnalyticsValue& value);

/// The analytics value of a member of an event: texts, booleans, integers up to 64 bits (unsigned
/// ones only when they fit a signed 64-bit integer), float and double, and std::optional of these
/// (nothing when empty).
template <class T>
AnalyticsValue ToAnalyticsValue(const T& value) {
    if constexpr (std::is_same_v<T, AnalyticsValue> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                         std::is_convertible_v<T, const char*>) {
        return std::string(value);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < sizeof(int64_t) || std::is_signed_v<T>,
                      "an unsigned 64-bit member does not fit an analytics integer");
        if constexpr (sizeof(T) < sizeof(int32_t) || (sizeof(T) == sizeof(int32_t) && std::is_signed_v<T>)) {
            return static_cast<int32_t>(value);
        } else {
            return static_cast<int64_t>(value);
        }
    } else if constexpr (requires(const T& optional) {
                             optional.has_value();
                             *optional;
                         }) {
        return value.has_value() ? ToAnalyticsValue(*value) : AnalyticsValue{};
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be an analytics parameter");
    }
}

/// Named values, each name once, in the order they were first set.
class AnalyticsParameters {
  public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    /// The entries in this order; a repeated name keeps its first place and its last value.
    AnalyticsParameters(std::initializer_list<Entry> entries);

    /// Sets the value of `name`: a new name goes at the end, a known one keeps its place.
    void Set(std::string name, AnalyticsValue value);
    /// The value of `name`, or null when there is none.
    const AnalyticsValue* Find(std::string_view name) const;

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    friend bool operator==(const AnalyticsParameters&, const AnalyticsParameters&) = default;

  private:
    std::vector<Entry> _entries;
};

}  // namespace brenvik
