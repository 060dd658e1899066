/*
 * Reads typed defaults out of the variant map and turns values into text. The template's body is
 * here and not in the header, so other files can link only against the kinds instantiated below.
 */
#include "framework/analytics/remote_config_manager.h"

#include <stdexcept>

#include "framework/analytics/analytics_value.h"

namespace brenvik {

template <class T>
T ReadRemoteConfigDefault(const RemoteConfigDefaults& defaults, const std::string& key) {
    const auto found = defaults.find(key);
    if (found == defaults.end()) {
        throw std::out_of_range("Remote config has no default for \"" + key + "\"");
    }
    // Nothing is converted: get_if matches the held alternative exactly, so an int64_t 1 is
    // neither a double 1.0 nor true.
    const T* value = std::get_if<T>(&found->second);
    if (value == nullptr) {
        throw std::invalid_argument("Remote config default of \"" + key + "\" is of another kind");
    }
    return *value;
}

// A new alternative in RemoteConfigValue needs its own line here, or callers in other files fail
// to link.
template std::string ReadRemoteConfigDefault<std::string>(const RemoteConfigDefaults&, const std::string&);
template int64_t ReadRemoteConfigDefault<int64_t>(const RemoteConfigDefaults&, const std::string&);
template double ReadRemoteConfigDefault<double>(const RemoteConfigDefaults&, const std::string&);
template bool ReadRemoteConfigDefault<bool>(const RemoteConfigDefaults&, const std::string&);

std::string RemoteConfigValueText(const RemoteConfigValue& value) {
    // The same texts analytics values are written as.
    return std::visit([](const auto& item) { return AnalyticsValueText(AnalyticsValue(item)); }, value);
}

}  // namespace brenvik
