/*
 * Forwards remote-configuration calls to the suite's client and converts what differs: defaults
 * become texts, and times become plain counts or come from them. Initialize must come first, since
 * the other methods reach the client through Client(), which throws std::logic_error until then.
 */
#include "framework/analytics/firebase_remote_config_impl.h"

#include <map>
#include <stdexcept>

#include "platform/firebase/suite.h"

namespace brenvik {

firebase::RemoteConfig& FirebaseRemoteConfigImpl::Client() const {
    if (_client == nullptr) {
        throw std::logic_error("FirebaseRemoteConfigImpl: Initialize first");
    }
    return *_client;
}

bool FirebaseRemoteConfigImpl::IsLastFetchSuccessful() const {
    return Client().LastFetchStatus() == firebase::RemoteConfig::StatusSuccess;
}

std::chrono::system_clock::time_point FirebaseRemoteConfigImpl::FetchTime() const {
    // The client's milliseconds are counted from the clock's epoch: 1500 gives a time 1.5 seconds
    // after it.
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(Client().FetchTimeMilliseconds()));
}

void FirebaseRemoteConfigImpl::Initialize() {
    firebase::Suite* suite = firebase::Suite::Current();
    if (suite == nullptr) {
        throw std::logic_error("FirebaseRemoteConfigImpl: no Firebase suite is installed");
    }
    // The pointer does not own the client, which must therefore outlive its use here. A repeated
    // call takes the client of the suite then current.
    _client = &suite->GetRemoteConfig();
}

engine::Task<void> FirebaseRemoteConfigImpl::SetDefaultsAsync(const RemoteConfigDefaults& defaults) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : defaults) {
        texts[key] = RemoteConfigValueText(value);
    }
    // This is no coroutine, so a call before Initialize throws right here and not through the
    // returned task.
    return Client().SetDefaultsAsync(std::move(texts));
}

engine::Task<void> FirebaseRemoteConfigImpl::FetchAsync(std::chrono::seconds cacheExpiration) {
    return Client().FetchAsync(cacheExpiration.count());
}

engine::Task<bool> FirebaseRemoteConfigImpl::ActivateAsync() {
    return Client().ActivateAsync();
}

bool FirebaseRemoteConfigImpl::GetBool(const std::string& key) {
    return Client().GetBool(key);
}

int64_t FirebaseRemoteConfigImpl::GetLong(const std::string& key) {
    return Client().GetLong(key);
}

double FirebaseRemoteConfigImpl::GetDouble(const std::string& key) {
    return Client().GetDouble(key);
}

std::string FirebaseRemoteConfigImpl::GetString(const std::string& key) {
    return Client().GetString(key);
}

}  // namespace brenvik
