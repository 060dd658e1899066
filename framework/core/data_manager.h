// The persistent data store: every service that keeps state across runs stores one record under its
// own key, as compact JSON text in the engine's preferences store. Records describe their members
// once (record_fields.h); the text form follows from that description.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json_converter.h"
#include "framework/core/record_json.h"
#include "framework/core/service.h"
#include "platform/engine/prefs/preferences.h"

namespace brenvik {

/// The data store service. Get and Set are typed front ends over two virtual document operations.
class IDataManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikIDataManager";

    /// The value stored under `key`, or `defaultValue` when nothing is stored there (or the empty
    /// text). Members missing from the stored text take T's own initial values, not defaultValue's;
    /// members T does not have are ignored.
    template <class T>
    T Get(const std::string& key, const T& defaultValue) {
        std::optional<T> stored;
        const bool found = ReadDocument(
            key, [&stored](const Json& document) { stored = RecordJson::FromDocument<T>(document); });
        return found ? std::move(*stored) : defaultValue;
    }

    /// Stores `value` under `key`, replacing what was there. Throws when the value cannot be written
    /// or the preferences store refuses it.
    template <class T>
    void Set(const std::string& key, const T& value) {
        WriteDocument(key, RecordJson::ToDocument(value));
    }

  protected:
    /// Reads the document stored under key and hands it to `read`, which builds the value and may
    /// throw when the document does not fit. Returns false when there is no usable value, so the
    /// caller takes its default.
    virtual bool ReadDocument(const std::string& key, const std::function<void(const Json&)>& read) = 0;
    /// Stores the document's text under key.
    virtual void WriteDocument(const std::string& key, const Json& document) = 0;
};

/// The data store over the engine's preferences.
///
/// A stored text that cannot be read (damaged, or written by a build with a different record) does
/// not fail Get: that would stop the game at the splash on every start. Instead the error is logged
/// naming the key, the text is kept under `key + ".corrupt"` for a developer to look at, and Get
/// answers the default, so only that record starts over. Write failures still fail Set.
class DefaultDataManager : public IDataManager {
  public:
    /// A store over the app's shared preferences (engine::SharedPreferences(), looked up on use).
    DefaultDataManager() = default;
    /// A store over the given preferences. Throws std::invalid_argument("preferences") for null.
    explicit DefaultDataManager(std::shared_ptr<engine::IPreferences> preferences);

    /// Chooses the JSON converter; completes at once with true. May be called any number of times.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

  protected:
    bool ReadDocument(const std::string& key, const std::function<void(const Json&)>& read) override;
    void WriteDocument(const std::string& key, const Json& document) override;

  private:
    engine::IPreferences& Preferences() const;
    IJsonConverter& Converter() const;

    std::unique_ptr<IJsonConverter> _impl;
    std::shared_ptr<engine::IPreferences> _preferences;
};

}  // namespace brenvik
