// How a saved record and an enumeration describe themselves to the data store, once, next to their
// declaration. One description drives both reading and writing, so the two can never disagree.
//
//     struct AudioData {
//         bool music_enabled = true;
//         float music_volume = 1.0f;
//         static constexpr auto Fields = std::tuple{
//             brenvik::Field{"music_enabled", &AudioData::music_enabled},
//             brenvik::Field{"music_volume", &AudioData::music_volume}};
//     };
//
//     enum class BoosterType { Fire = 0, Bomb = 1 };
//     constexpr auto EnumNames(BoosterType) {
//         return std::array{brenvik::EnumName{BoosterType::Fire, "Fire"},
//                           brenvik::EnumName{BoosterType::Bomb, "Bomb"}};
//     }
//
// The stored text lists a record's members in the order of its Fields; an enumeration is written as
// its integer value, except as a map key, where its name is used.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace brenvik {

/// One stored member of a record: its name in the text and the data member it maps to.
template <class Record, class Member>
struct Field {
    std::string_view name;
    Member Record::*member;
};

/// Lets `Field{"name", &Record::member}` deduce both types (not every compiler we build with
/// deduces them for aggregates by itself).
template <class Record, class Member>
Field(std::string_view, Member Record::*) -> Field<Record, Member>;

/// One value of an enumeration and the name it is stored under as a map key.
template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

/// Lets `EnumName{Enum::Value, "Value"}` deduce the enumeration.
template <class Enum>
EnumName(Enum, std::string_view) -> EnumName<Enum>;

/// A record type: it lists its stored members in a static `Fields` tuple.
template <class T>
concept StoredRecord = requires {
    T::Fields;
};

/// An enumeration with value names: an `EnumNames(E)` function is declared next to it (found by
/// argument-dependent lookup) and returns a range of EnumName<E>.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

/// The name of `value`, or nothing when it is not one of the enumeration's named values.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumNameOf(E value) {
    for (const auto& entry : EnumNames(E{})) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::nullopt;
}

/// The value named `name` (exact, case-sensitive), or nothing.
template <NamedEnum E>
constexpr std::optional<E> EnumValueOf(std::string_view name) {
    for (const auto& entry : EnumNames(E{})) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

/// True when `value` is one of the enumeration's named values.
template <NamedEnum E>
constexpr bool IsNamedValue(E value) {
    return EnumNameOf(value).has_value();
}

}  // namespace brenvik
