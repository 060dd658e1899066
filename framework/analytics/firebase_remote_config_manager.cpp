/*
 * Serves configuration values from the given defaults until the Firebase client is ready, and from
 * the client afterwards. InitializeFirebase does the start step by step, while InitializeImpl
 * waits for it only for a limited time and activates what was fetched by then. The two share
 * `_fetched` and `_data`; `_initialized` decides where the getters read.
 */
#include "framework/analytics/firebase_remote_config_manager.h"

#include <stdexcept>
#include <utility>

#include "framework/analytics/firebase_manager.h"
#include "framework/analytics/firebase_utils.h"
#include "framework/analytics/time_limit.h"

namespace brenvik {

namespace {

// Lets the null check run in the initializer list; a null data manager is thus reported before a
// null `impl`, which the constructor body checks.
std::shared_ptr<IDataManager> RequiredDataManager(std::shared_ptr<IDataManager> dataManager) {
    if (!dataManager) {
        throw std::invalid_argument("dataManager");
    }
    return dataManager;
}

// Drops the answer, so that a bool operation can be waited for as one without a result.
engine::Task<void> Finished(engine::Task<bool> operation) {
    co_await operation;
}

}  // namespace

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager,
                                                         RemoteConfigDefaults defaults)
    : FirebaseRemoteConfigManager(std::move(dataManager), std::move(defaults),
                                  std::make_shared<FirebaseRemoteConfigImpl>()) {}

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager,
                                                         std::string_view defaultsJson)
    : FirebaseRemoteConfigManager(std::move(dataManager), FirebaseUtils::ParseDefaults(defaultsJson)) {}

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(std::shared_ptr<IDataManager> dataManager,
                                                         RemoteConfigDefaults defaults,
                                                         std::shared_ptr<IFirebaseRemoteConfigImpl> impl)
    : _dataManager(RequiredDataManager(std::move(dataManager))),
      _defaults(std::move(defaults)),
      _impl(std::move(impl)) {
    if (!_impl) {
        throw std::invalid_argument("impl");
    }
}

engine::Task<bool> FirebaseRemoteConfigManager::Initialize() {
    if (!_initializer.IsValid()) {
        _initializer = InitializeImpl();
    }
    return _initializer;
}

engine::Task<bool> FirebaseRemoteConfigManager::InitializeImpl() {
    // Awaited ahead of the limited wait, so the time the data manager takes does not count against
    // StartLimitMilliseconds.
    co_await _dataManager->Initialize();
    // The Firebase start goes on in the background when the time is up; how it ended is not
    // reported: the service then serves what it has.
    co_await WaitAtMost(Finished(InitializeFirebase()), StartLimitMilliseconds);
    // Only a fetch that finished within the limit is activated here. One that ends later is left
    // for the first Activate of a later start.
    if (_fetched) {
        co_await Activate();
    }
    co_return true;
}

engine::Task<bool> FirebaseRemoteConfigManager::InitializeFirebase() {
    const bool dataReady = co_await _dataManager->Initialize();
    if (!dataReady) {
        co_return false;
    }
    const bool firebaseReady = co_await FirebaseManager::Initialize();
    if (!firebaseReady) {
        co_return false;
    }
    // The stored record is read before Activate, which changes its fetch time and writes the whole
    // record back. The client must be taken first too, as Activate asks it for the last fetch's
    // status.
    _data = _dataManager->Get(DataKey, Data{});
    _impl->Initialize();
    // Makes the values of an earlier successful fetch active before the getters turn to the
    // client.
    co_await Activate();
    co_await _impl->SetDefaultsAsync(_defaults);
    // Set once the client has the defaults, so a key without a fetched value still has one to
    // give, and before the fetch, so a slow or failed fetch does not hold the getters back.
    _initialized = true;
    // An expiration of 0 seconds asks for a fetch from the server even when cached values are
    // recent.
    co_await _impl->FetchAsync(std::chrono::seconds(0));
    _fetched = true;
    co_return true;
}

engine::Task<void> FirebaseRemoteConfigManager::Activate() {
    if (!_impl->IsLastFetchSuccessful()) {
        co_return;
    }
    const bool activated = co_await _impl->ActivateAsync();
    // When nothing new became active, the stored fetch time stays as it was.
    if (activated) {
        // Stored in whole seconds: a fetch that finished at 1500 ms is kept as 1, and Timestamp
        // then gives 1 second after the epoch.
        _data.fetch_time =
            std::chrono::duration_cast<std::chrono::seconds>(_impl->FetchTime().time_since_epoch()).count();
        _dataManager->Set(DataKey, _data);
    }
}

std::chrono::system_clock::time_point FirebaseRemoteConfigManager::Timestamp() const {
    return std::chrono::system_clock::time_point(std::chrono::seconds(_data.fetch_time));
}

// As in the other getters, `_initialized` is checked on each call, so the same key can change from
// its given default to the client's value once the start gets that far.
bool FirebaseRemoteConfigManager::GetBool(const std::string& key) {
    return _initialized ? _impl->GetBool(key) : ReadRemoteConfigDefault<bool>(_defaults, key);
}

int64_t FirebaseRemoteConfigManager::GetLong(const std::string& key) {
    return _initialized ? _impl->GetLong(key) : ReadRemoteConfigDefault<int64_t>(_defaults, key);
}

double FirebaseRemoteConfigManager::GetDouble(const std::string& key) {
    return _initialized ? _impl->GetDouble(key) : ReadRemoteConfigDefault<double>(_defaults, key);
}

std::string FirebaseRemoteConfigManager::GetString(const std::string& key) {
    return _initialized ? _impl->GetString(key) : ReadRemoteConfigDefault<std::string>(_defaults, key);
}

}  // namespace brenvik
