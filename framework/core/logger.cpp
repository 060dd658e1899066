/*
 * Filters messages by level and passes the rest, tagged, to the platform log. The line is built
 * after the level check, so a dropped message costs no string.
 */
#include "framework/core/logger.h"

#include <utility>

#include "platform/engine/log/platform_log.h"

namespace brenvik {

Logger::Logger(std::string tag) : _tag(std::move(tag)) {}

void Logger::Error(std::string_view message) {
    if (_logLevel <= brenvik::LogLevel::Error) {
        engine::PlatformLog::Error(Line(message));
    }
}

void Logger::Warn(std::string_view message) {
    if (_logLevel <= brenvik::LogLevel::Warning) {
        engine::PlatformLog::Warning(Line(message));
    }
}

void Logger::Debug(std::string_view message) {
    // At level Info (2) this is dropped, since 2 is above Debug (1).
    if (_logLevel <= brenvik::LogLevel::Debug) {
        engine::PlatformLog::Info(Line(message));
    }
}

std::string Logger::Line(std::string_view message) const {
    std::string line;
    line.reserve(_tag.size() + 2 + message.size());
    line.append(_tag).append(": ").append(message);
    return line;
}

}  // namespace brenvik
