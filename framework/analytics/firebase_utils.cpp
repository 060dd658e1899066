/*
 * Turns the members of a JSON object into typed defaults, choosing the kind of each from its JSON
 * type, so the getter that later reads a key must ask for that same kind.
 */
#include "framework/analytics/firebase_utils.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace brenvik {

RemoteConfigDefaults FirebaseUtils::ParseDefaults(std::string_view json) {
    // With exceptions off, malformed text gives a discarded document, so it fails in the same way
    // as valid JSON of another shape, such as [1].
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::invalid_argument("json");
    }
    RemoteConfigDefaults defaults;
    for (const auto& [key, value] : document.items()) {
        if (value.is_object() || value.is_array()) {
            defaults[key] = value.dump();
        } else if (value.is_string()) {
            defaults[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            defaults[key] = value.get<bool>();
        } else if (value.is_number_integer() &&
                   (!value.is_number_unsigned() ||
                    value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))) {
            // 9223372036854775807 still fits and stays whole; 9223372036854775808 goes on to the
            // double branch.
            defaults[key] = value.get<int64_t>();
        } else if (value.is_number()) {
            defaults[key] = value.get<double>();
        }
    }
    return defaults;
}

}  // namespace brenvik
