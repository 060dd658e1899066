// The settings the Adjust SDK starts with. The app token comes from whoever starts it (a setting),
// never from code.
#pragma once

#include <cstdint>
#include <string>

namespace brenvik {

// The number itself is sent in the initialise request, so the values are a contract with the
// native host and must not be renumbered on one side alone.
enum class AdjustEnvironment : int32_t {
    Sandbox = 0,
    Production = 1,
};

// Sent as its number too: inserting a level in the middle would shift the later ones and change
// what the host reads.
enum class AdjustLogLevel : int32_t {
    Verbose = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Assert = 5,
    Suppress = 6,
};

// The setters return the object itself, so calls can be chained. A chain begun on a temporary must
// be used or copied within the same statement, because the returned reference ends with it.
class AdjustConfig {
  public:
    AdjustConfig& SetToken(std::string token) {
        _token = std::move(token);
        return *this;
    }
    AdjustConfig& SetEnvironment(AdjustEnvironment environment) {
        _environment = environment;
        return *this;
    }
    AdjustConfig& SetLogLevel(AdjustLogLevel logLevel) {
        _logLevel = logLevel;
        return *this;
    }
    AdjustConfig& SetEventBufferingEnabled(bool enabled) {
        _eventBufferingEnabled = enabled;
        return *this;
    }

    const std::string& Token() const { return _token; }
    AdjustEnvironment Environment() const { return _environment; }
    AdjustLogLevel LogLevel() const { return _logLevel; }
    bool EventBufferingEnabled() const { return _eventBufferingEnabled; }

    /// The initialise request: {"token":...,"environment":N,"logLevel":N,"eventBufferingEnabled":B}.
    std::string ToRequestJson() const;

  private:
    std::string _token;
    // Production has to be asked for explicitly; a configuration left alone sends 0.
    AdjustEnvironment _environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel _logLevel = AdjustLogLevel::Verbose;
    bool _eventBufferingEnabled = false;
};

}  // namespace brenvik
