/*
 * Holds three maps from key to text: defaults, fetched values and active values. FetchAsync fills
 * the fetched map from the server file, ActivateAsync copies it over the active one, and the typed
 * getters read through Value, which tries the active map and then the defaults. A fetch that is
 * not answered from the cache, and an activation that changes something, write the state with
 * Save, and the constructor loads that JSON again. Defaults are not part of the saved state, so
 * the app has to set them again in each run.
 */
#include "platform/firebase/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/async/delay.h"
#include "platform/engine/log/platform_log.h"
#include "platform/firebase/remote_config_server.h"

namespace firebase {

namespace fs = std::filesystem;

namespace {

// Members that are not text are skipped instead of failing the load: {"a":"1","b":2} gives just a.
// Anything but an object gives an empty map.
std::map<std::string, std::string> TextMap(const nlohmann::json& object) {
    std::map<std::string, std::string> values;
    if (object.is_object()) {
        for (const auto& [key, value] : object.items()) {
            if (value.is_string()) {
                values[key] = value.get<std::string>();
            }
        }
    }
    return values;
}

// A missing member or one that is not an integer gives 0, the same value the fetch times hold
// before a first successful fetch.
int64_t WholeNumber(const nlohmann::json& document, const char* member) {
    const auto found = document.find(member);
    return found != document.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

std::string Lowered(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The whole text has to be the number: "12" gives 12, while "12abc", " 12" and "+12" give none, as
// does a number out of range for the type. The result does not depend on the locale.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

RemoteConfig::RemoteConfig(Options options) : _options(std::move(options)) {
    if (!_options.stateFile) {
        return;
    }
    std::ifstream in(*_options.stateFile, std::ios::binary);
    if (!in) {
        return;  // a new device
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and is handled by the check below.
    const nlohmann::json state = nlohmann::json::parse(text.str(), nullptr, false);
    if (state.is_discarded() || !state.is_object()) {
        engine::PlatformLog::Warning("Remote config: the device state in " + _options.stateFile->string() +
                                     " cannot be read; the device starts afresh");
        return;
    }
    _fetched = TextMap(state.value("fetched", nlohmann::json::object()));
    _active = TextMap(state.value("active", nlohmann::json::object()));
    _fetchTime = WholeNumber(state, "fetch_time_ms");
    _activeFetchTime = WholeNumber(state, "active_fetch_time_ms");
    // When the member is absent or not text, the status keeps its initial NoFetchYet, and
    // FetchAsync then does not reuse the stored values.
    const auto status = state.find("last_fetch_status");
    if (status != state.end() && status->is_string()) {
        _lastFetchStatus = status->get<std::string>();
    }
}

int64_t RemoteConfig::Now() const {
    if (_options.wallClock) {
        return _options.wallClock();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void RemoteConfig::Save() const {
    if (!_options.stateFile) {
        return;
    }
    nlohmann::ordered_json state;
    state["fetched"] = _fetched;
    state["fetch_time_ms"] = _fetchTime;
    state["last_fetch_status"] = _lastFetchStatus;
    state["active"] = _active;
    state["active_fetch_time_ms"] = _activeFetchTime;
    // Written beside and then moved over, so a run that stops half-way leaves no torn file.
    const fs::path& file = *_options.stateFile;
    // The partial file lies in the same folder as the target, so the rename stays within one file
    // system and can replace the old state in one step.
    const fs::path partial = file.string() + ".partial";
    std::error_code ignored;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ignored);
    }
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << state.dump() << '\n';
    out.close();
    // Closing flushes what is still buffered, so testing the stream only now also catches a write
    // that fails at the very end. On failure the previous state file stays as it was.
    if (out) {
        fs::rename(partial, file, ignored);
    } else {
        fs::remove(partial, ignored);
        engine::PlatformLog::Error("Remote config: cannot write the device state to " + file.string());
    }
}

engine::Task<void> RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    // Replaces the whole map: a key set by an earlier call and absent from this one no longer has
    // a default.
    _defaults = std::move(defaults);
    return engine::Task<void>::Completed();
}

engine::Task<void> RemoteConfig::FetchAsync(int64_t cacheExpirationSeconds) {
    // With 3600 seconds the limit is 3,600,000 ms: a fetch 3,599,999 ms old is reused, one exactly
    // 3,600,000 ms old is not. After a failed fetch the cache is skipped, even if older values are
    // still recent, and so it is for an expiration of 0 or less.
    if (cacheExpirationSeconds > 0 && _lastFetchStatus == StatusSuccess &&
        Now() - _fetchTime < cacheExpirationSeconds * 1000) {
        co_return;
    }
    std::optional<RemoteConfigServer> server;
    if (_options.serverFile) {
        try {
            // The server file is read before the delay, so an edit made while the fetch is waiting
            // has no effect on it.
            server = RemoteConfigServer::Load(*_options.serverFile);
        } catch (const std::exception& error) {
            engine::PlatformLog::Error(error.what());
        }
    }
    if (server && server->fetchDelayMilliseconds > 0) {
        co_await engine::Delay(server->fetchDelayMilliseconds);
    }
    // A failure changes the status alone. The earlier fetched values and their time stay, so they
    // can still be activated.
    if (!server || server->fail) {
        _lastFetchStatus = StatusFailure;
    } else {
        _fetched = std::move(server->values);
        // The time is taken after the delay, so the age of the values counts from the end of the
        // fetch.
        _fetchTime = Now();
        _lastFetchStatus = StatusSuccess;
    }
    Save();
}

engine::Task<bool> RemoteConfig::ActivateAsync() {
    // The fetch time also serves as the mark of which set is active. After a fetch at 5000 and its
    // activation both times are 5000, so a second activation returns false until a later fetch
    // moves _fetchTime on. A time of 0 means there is nothing to activate.
    if (_fetchTime == 0 || _fetchTime == _activeFetchTime) {
        return engine::Task<bool>::FromResult(false);
    }
    // Copied, not moved, because Save writes both maps.
    _active = _fetched;
    _activeFetchTime = _fetchTime;
    Save();
    return engine::Task<bool>::FromResult(true);
}

// A key in the active map wins even when its text is empty; the default is used only when the key
// is absent there.
std::optional<std::string> RemoteConfig::Value(const std::string& key) const {
    if (const auto active = _active.find(key); active != _active.end()) {
        return active->second;
    }
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) {
        return fallback->second;
    }
    return std::nullopt;
}

void RemoteConfig::WarnUnconverted(const std::string& key, std::string_view kind, std::string_view fallback) {
    // The set is keyed by the key alone, so a warning from GetLong also silences a later one from
    // GetBool for the same key.
    if (_warned.insert(key).second) {
        engine::PlatformLog::Warning("Remote config: the value of \"" + key + "\" is not " +
                                     std::string(kind) + "; " + std::string(fallback) + " is used");
    }
}

// Case is ignored but blanks are not trimmed: "TRUE" is true, while " true" matches neither list
// and gives false with a warning.
bool RemoteConfig::GetBool(const std::string& key) {
    const std::optional<std::string> text = Value(key);
    if (!text) {
        return false;
    }
    const std::string lowered = Lowered(*text);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (lowered == yes) {
            return true;
        }
    }
    // The empty text counts as a plain false here, whereas GetLong and GetDouble warn about it.
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
        if (lowered == no) {
            return false;
        }
    }
    WarnUnconverted(key, "a boolean", "false");
    return false;
}

// A fraction is not rounded: for "3.5" the parse stops at the point, so the result is 0 with a
// warning.
int64_t RemoteConfig::GetLong(const std::string& key) {
    const std::optional<std::string> text = Value(key);
    if (!text) {
        return 0;
    }
    if (const std::optional<int64_t> number = ParseNumber<int64_t>(*text)) {
        return *number;
    }
    WarnUnconverted(key, "a whole number", "0");
    return 0;
}

// Whole numbers and exponents are accepted as well: "3" gives 3.0 and "1e3" gives 1000.0.
double RemoteConfig::GetDouble(const std::string& key) {
    const std::optional<std::string> text = Value(key);
    if (!text) {
        return 0.0;
    }
    if (const std::optional<double> number = ParseNumber<double>(*text)) {
        return *number;
    }
    WarnUnconverted(key, "a number", "0");
    return 0.0;
}

// A missing key and an empty value look the same here; Value tells them apart.
std::string RemoteConfig::GetString(const std::string& key) const {
    return Value(key).value_or(std::string());
}

}  // namespace firebase
