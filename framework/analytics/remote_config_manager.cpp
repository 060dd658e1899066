#include "framework/analytics/remote_config_manager.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <type_traits>

#include "framework/core/utils.h"

namespace brenvik {

template <class T>
T ReadRemoteConfigDefault(const RemoteConfigDefaults& defaults, const std::string& key) {
    const auto found = defaults.find(key);
    if (found == defaults.end()) {
        throw std::out_of_range("Remote config has no default for \"" + key + "\"");
    }
    const T* value = std::get_if<T>(&found->second);
    if (value == nullptr) {
        throw std::invalid_argument("Remote config default of \"" + key + "\" is of another kind");
    }
    return *value;
}

template std::string ReadRemoteConfigDefault<std::string>(const RemoteConfigDefaults&, const std::string&);
template int64_t ReadRemoteConfigDefault<int64_t>(const RemoteConfigDefaults&, const std::string&);
template double ReadRemoteConfigDefault<double>(const RemoteConfigDefaults&, const std::string&);
template bool ReadRemoteConfigDefault<bool>(const RemoteConfigDefaults&, const std::string&);

std::string RemoteConfigValueText(const RemoteConfigValue& value) {
    return std::visit(
        [](const auto& item) -> std::string {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return item;
            } else if constexpr (std::is_same_v<T, bool>) {
                return Utils::ToString(item);
            } else if constexpr (std::is_same_v<T, double>) {
                std::array<char, 64> buffer{};
                const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), item);
                return std::string(buffer.data(), written.ptr);
            } else {
                return std::to_string(item);
            }
        },
        value);
}

}  // namespace brenvik
