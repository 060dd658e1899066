/*
 * Carries records between the preferences store and the JSON converter. Initialize creates the
 * converter, and parsing or writing before that throws. A read passes the parsed document to the
 * caller's callback and treats a failure in either step as an unreadable record.
 */
#include "framework/core/data_manager.h"

#include <stdexcept>
#include <utility>

#include "framework/core/serializer_json_converter.h"
#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"

namespace brenvik {

DefaultDataManager::DefaultDataManager(std::shared_ptr<engine::IPreferences> preferences)
    : _preferences(std::move(preferences)) {
    if (!_preferences) {
        throw std::invalid_argument("preferences");
    }
}

engine::Task<bool> DefaultDataManager::Initialize() {
    // Every build links the JSON library, so its converter always works; the check is kept so a
    // build without it would say so rather than store nothing.
    auto converter = std::make_unique<SerializerJsonConverter>();
    if (!converter->Initialize()) {
        return engine::Task<bool>::FromResult(false);
    }
    // Set only after the converter has reported success, so Converter() keeps throwing otherwise.
    _impl = std::move(converter);
    return engine::Task<bool>::FromResult(true);
}

bool DefaultDataManager::ReadDocument(const std::string& key, const std::function<void(const Json&)>& read) {
    const std::string text = Preferences().GetString(key, "");
    // A missing key also ends here, before the converter is needed.
    if (text.empty()) {
        return false;
    }
    // Fetched outside the try, so a forgotten Initialize() reaches the caller instead of passing
    // for a damaged record.
    IJsonConverter& converter = Converter();
    try {
        read(converter.Deserialize(text));
        return true;
    } catch (const std::exception& error) {
        const std::string corruptKey = key + ".corrupt";
        engine::PlatformLog::Error("Data store: the record under \"" + key + "\" cannot be read (" +
                                   engine::EscapeForLog(error.what()) +
                                   "); using its defaults, the stored text is kept under \"" + corruptKey +
                                   "\"");
        // Failing to keep the copy is only logged, so the caller still gets its default. The text
        // under the original key stays until the next write.
        try {
            Preferences().SetString(corruptKey, text);
        } catch (const std::exception& keepError) {
            engine::PlatformLog::Error("Data store: could not keep the unreadable record of \"" + key +
                                       "\": " + keepError.what());
        }
        return false;
    }
}

void DefaultDataManager::WriteDocument(const std::string& key, const Json& document) {
    // The text is complete before the store is touched, so a failed conversion leaves the old
    // record in place.
    const std::string text = Converter().Serialize(document);
    Preferences().SetString(key, text);
}

engine::IPreferences& DefaultDataManager::Preferences() const {
    return _preferences ? *_preferences : engine::SharedPreferences();
}

IJsonConverter& DefaultDataManager::Converter() const {
    if (!_impl) {
        throw std::logic_error("Data store: Initialize() must complete before records are read or written");
    }
    return *_impl;
}

}  // namespace brenvik
