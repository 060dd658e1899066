// Turns saved records into JSON documents and back, following each record's Fields and each
// enumeration's EnumNames (record_fields.h). Text is made from and read into these documents by the
// data store's converter (json_converter.h).
//
// Supported member types: bool, integers, float and double, std::string, enumerations (written as
// their integer value; registered ones are checked on reading), std::vector of any supported type,
// std::map keyed by std::string or by a NamedEnum (keys written by value name), and nested records.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/record_fields.h"

namespace brenvik {

/// The document type of the data store: members keep the order in which they were written.
using Json = nlohmann::ordered_json;

namespace record_json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

[[noreturn]] inline void Fail(std::string_view path, std::string_view problem) {
    throw std::runtime_error(std::string(path.empty() ? "record" : path) + ": " + std::string(problem));
}

inline std::string Child(std::string_view path, std::string_view member) {
    return path.empty() ? std::string(member) : std::string(path) + "." + std::string(member);
}

inline std::string Element(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

template <class T>
Json Write(const T& value, std::string_view path);
template <class T>
T Read(const Json& json, std::string_view path);

template <class K>
std::string WriteKey(const K& key, std::string_view path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (NamedEnum<K>) {
        const auto name = EnumNameOf(key);
        if (!name) {
            Fail(path, "map key " + std::to_string(static_cast<int64_t>(key)) + " has no enumeration name");
        }
        return std::string(*name);
    } else {
        static_assert(sizeof(K) == 0, "stored maps are keyed by std::string or by a NamedEnum");
    }
}

template <class K>
K ReadKey(const std::string& key, std::string_view path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        const auto value = EnumValueOf<K>(key);
        if (!value) {
            Fail(path, "\"" + key + "\" is not a value name of the map's key enumeration");
        }
        return *value;
    }
}

template <class T>
Json Write(const T& value, std::string_view path) {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (!IsNamedValue(value)) {
                Fail(path, "value " + std::to_string(static_cast<int64_t>(value)) + " is not a named value");
            }
        }
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        // bool is integral too; the library writes true/false, digits and escaped text.
        return Json(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            Fail(path, "a stored number must be finite");
        }
        if constexpr (std::is_same_v<T, float>) {
            // A float is stored as the double of its shortest decimal (0.3f as 0.3, not as
            // 0.30000001192092896), so the converter, which writes every double in its own shortest
            // form, writes "0.3"; reading takes the double back to the same float.
            std::array<char, 32> buffer{};
            const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
            double decimal = 0.0;
            std::from_chars(buffer.data(), written.ptr, decimal);
            return Json(decimal);
        } else {
            return Json(static_cast<double>(value));
        }
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            array.push_back(Write(value[i], Element(path, i)));
        }
        return array;
    } else if constexpr (IsMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, item] : value) {
            std::string name = WriteKey(key, path);
            object[name] = Write(item, Child(path, name));
        }
        return object;
    } else if constexpr (StoredRecord<T>) {
        Json object = Json::object();
        std::apply(
            [&](const auto&... field) {
                ((object[std::string(field.name)] = Write(value.*(field.member), Child(path, field.name))),
                 ...);
            },
            T::Fields);
        return object;
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be stored; give records a static Fields tuple");
    }
}

template <class T>
T Read(const Json& json, std::string_view path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            Fail(path, "expected true or false");
        }
        return json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        const T value = static_cast<T>(Read<Underlying>(json, path));
        if constexpr (NamedEnum<T>) {
            if (!IsNamedValue(value)) {
                Fail(path, json.dump() + " is not a value of the enumeration");
            }
        }
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) {
            Fail(path, "expected a whole number");
        }
        const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                                    : std::in_range<T>(json.get<int64_t>());
        if (!fits) {
            Fail(path, "number out of range");
        }
        return json.is_number_unsigned() ? static_cast<T>(json.get<uint64_t>())
                                         : static_cast<T>(json.get<int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            Fail(path, "expected a number");
        }
        const double number = json.get<double>();
        if (!std::isfinite(number)) {
            Fail(path, "number out of range");
        }
        if constexpr (std::is_same_v<T, float>) {
            // Checked as a double first: a double beyond what rounds to a float is undefined when
            // turned into one, not infinity. Up to half a step above the largest float still rounds
            // to it, so a stored largest float ("3.4028235e+38") reads back.
            const double largest = static_cast<double>(std::numeric_limits<float>::max());
            const double halfStep =
                (largest - static_cast<double>(std::nextafter(std::numeric_limits<float>::max(), 0.0f))) /
                2.0;
            if (std::fabs(number) >= largest + halfStep) {
                Fail(path, "number out of range");
            }
        }
        return static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            Fail(path, "expected a text");
        }
        return json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            Fail(path, "expected a list");
        }
        T list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            list.push_back(Read<typename T::value_type>(json[i], Element(path, i)));
        }
        return list;
    } else if constexpr (IsMap<T>::value) {
        if (!json.is_object()) {
            Fail(path, "expected an object");
        }
        T map;
        for (const auto& [name, item] : json.items()) {
            map.insert_or_assign(ReadKey<typename T::key_type>(name, path),
                                 Read<typename T::mapped_type>(item, Child(path, name)));
        }
        return map;
    } else if constexpr (StoredRecord<T>) {
        if (!json.is_object()) {
            Fail(path, "expected an object");
        }
        // Members missing from the text keep the record type's own initial values; members the
        // record does not declare are ignored.
        T record{};
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const auto found = json.find(std::string(field.name));
                        if (found != json.end()) {
                            using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
                            record.*(field.member) = Read<Member>(*found, Child(path, field.name));
                        }
                    }(),
                    ...);
            },
            T::Fields);
        return record;
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be stored; give records a static Fields tuple");
    }
}

}  // namespace record_json_detail

/// Conversions between stored values and JSON documents.
class RecordJson {
  public:
    /// The document of `value`. Throws std::runtime_error naming the member when a value cannot be
    /// stored (a number that is not finite, an enumeration value without a name).
    template <class T>
    static Json ToDocument(const T& value) {
        return record_json_detail::Write(value, "");
    }

    /// A value built from `document`. Throws std::runtime_error naming the member when the document
    /// does not fit the type (wrong kind of value, number out of range, unknown enumeration value or
    /// name).
    template <class T>
    static T FromDocument(const Json& document) {
        return record_json_detail::Read<T>(document, "");
    }
};

}  // namespace brenvik
