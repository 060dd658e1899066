// The framework's tagged logger: every line it writes to the platform log starts with its tag, so
// the framework's own lines ("brenvik: ...") are easy to pick out of the game's log.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/log_level.h"

namespace brenvik {

/// Writes messages of three severities.
class ILogger {
  public:
    virtual ~ILogger() = default;

    /// Writes an error line.
    virtual void Error(std::string_view message) = 0;
    /// Writes a warning line.
    virtual void Warn(std::string_view message) = 0;
    /// Writes a debug line.
    virtual void Debug(std::string_view message) = 0;
};

/// Writes "<tag>: <message>" to the platform log when the message's severity reaches the level.
class Logger : public ILogger {
  public:
    /// A logger with this tag, at level Verbose (writes everything).
    explicit Logger(std::string tag);

    /// Written as an error entry when the level is Error or lower.
    void Error(std::string_view message) override;
    /// Written as a warning entry when the level is Warning or lower.
    void Warn(std::string_view message) override;
    /// Written as an information entry when the level is Debug or lower.
    void Debug(std::string_view message) override;

    /// The tag that starts every line.
    const std::string& Tag() const { return _tag; }
    /// The lowest severity that is written.
    brenvik::LogLevel LogLevel() const { return _logLevel; }
    /// Changes the lowest severity that is written.
    void SetLogLevel(brenvik::LogLevel level) { _logLevel = level; }

  private:
    std::string Line(std::string_view message) const;

    std::string _tag;
    brenvik::LogLevel _logLevel = brenvik::LogLevel::Verbose;
};

}  // namespace brenvik
