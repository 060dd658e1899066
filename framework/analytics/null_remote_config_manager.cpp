/*
 * Serves configuration values from a set of defaults fixed at construction. The getters share one
 * typed lookup, which throws instead of falling back to a zero or an empty text.
 */
#include "framework/analytics/null_remote_config_manager.h"

#include "framework/analytics/firebase_utils.h"

namespace brenvik {

NullRemoteConfigManager::NullRemoteConfigManager(std::string_view defaultsJson)
    : _defaults(FirebaseUtils::ParseDefaults(defaultsJson)) {}

std::chrono::system_clock::time_point NullRemoteConfigManager::Timestamp() const {
    return std::chrono::system_clock::now();
}

bool NullRemoteConfigManager::GetBool(const std::string& key) {
    return ReadRemoteConfigDefault<bool>(_defaults, key);
}

int64_t NullRemoteConfigManager::GetLong(const std::string& key) {
    return ReadRemoteConfigDefault<int64_t>(_defaults, key);
}

double NullRemoteConfigManager::GetDouble(const std::string& key) {
    // A default written as 5 in the JSON text is held as an integer and throws here; it must be
    // written as 5.0.
    return ReadRemoteConfigDefault<double>(_defaults, key);
}

std::string NullRemoteConfigManager::GetString(const std::string& key) {
    return ReadRemoteConfigDefault<std::string>(_defaults, key);
}

}  // namespace brenvik
