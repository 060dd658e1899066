// The key/value text store where the game keeps everything that survives a restart (progress,
// balances, skins, settings). Services that are built without a store of their own use the app's
// shared one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A store of texts under text keys.
class IPreferences {
  public:
    virtual ~IPreferences() = default;
    /// The text stored under key, or `fallback` when nothing is stored there.
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    /// Stores value under key, replacing what was there. Durable once it returns; throws
    /// std::runtime_error naming the key when the value could not be stored.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

/// Makes `preferences` the app's store (replacing any earlier one); null clears it.
void SetSharedPreferences(std::shared_ptr<IPreferences> preferences);

/// The app's store; throws std::logic_error when none was set.
IPreferences& SharedPreferences();

}  // namespace engine
