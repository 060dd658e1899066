// Identifies a sound by a value of any enumeration: the game passes its own Audio values, and the
// framework matches them by enumeration type and value without knowing the game's enumeration.
#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace brenvik {

/// An enumeration value with its type.
class AudioId {
  public:
    /// The id of `value`.
    template <class E>
    requires std::is_enum_v<E> AudioId(
        E value)  // NOLINT(google-explicit-constructor): ids read as enum values
        : _type(typeid(E)), _value(static_cast<int64_t>(value)) {}

    /// The enumeration's integer value.
    int64_t Value() const { return _value; }

    friend bool operator==(const AudioId&, const AudioId&) = default;
    friend std::strong_ordering operator<=>(const AudioId& left, const AudioId& right) {
        if (const auto byType = left._type <=> right._type; std::is_neq(byType)) {
            return byType;
        }
        return left._value <=> right._value;
    }

  private:
    std::type_index _type;
    int64_t _value;
};

}  // namespace brenvik
