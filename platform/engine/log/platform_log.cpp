#include "platform/engine/log/platform_log.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/engine/log/log_capture_registry.h"

namespace engine {

namespace {

constexpr std::size_t kLogFileBytes = 1024 * 1024;
// The current file plus two older ones: at most 3 MiB of log on the player's disk.
constexpr std::size_t kLogFilesRotated = 2;
constexpr const char* kLogFileName = "boomgrid.log";

// Exceptions travel through spdlog as its "critical" level; nothing else uses that level.
spdlog::level::level_enum ToSpdlog(LogKind kind) {
    switch (kind) {
        case LogKind::Info:
            return spdlog::level::info;
        case LogKind::Warning:
            return spdlog::level::warn;
        case LogKind::Error:
            return spdlog::level::err;
        case LogKind::Exception:
            return spdlog::level::critical;
    }
    return spdlog::level::err;
}

LogKind FromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::critical:
            return LogKind::Exception;
        case spdlog::level::err:
            return LogKind::Error;
        case spdlog::level::warn:
            return LogKind::Warning;
        default:
            return LogKind::Info;
    }
}

const char* KindName(spdlog::level::level_enum level) {
    switch (FromSpdlog(level)) {
        case LogKind::Exception:
            return "exception";
        case LogKind::Error:
            return "error";
        case LogKind::Warning:
            return "warning";
        case LogKind::Info:
            return "info";
    }
    return "info";
}

// Writes our own kind names ("[exception]" rather than spdlog's "[critical]").
class KindFlag final : public spdlog::custom_flag_formatter {
  public:
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
        std::string_view name = KindName(msg.level);
        dest.append(name.data(), name.data() + name.size());
    }
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<KindFlag>(); }
};

std::unique_ptr<spdlog::formatter> MakeFormatter() {
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<KindFlag>('K').set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%K] %v");
    return formatter;
}

// Hands entries to the live LogCapture objects; it sees every entry, whatever the minimum.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        LogCaptureRegistry::Record(FromSpdlog(msg.level),
                                   std::string_view(msg.payload.data(), msg.payload.size()));
    }
    void flush_() override {}
};

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::filesystem::path file;
};

LogState& State() {
    static LogState state;
    return state;
}

std::shared_ptr<spdlog::logger> MakeLogger(std::vector<spdlog::sink_ptr> outputs, LogKind minimum) {
    for (auto& output : outputs) {
        output->set_level(ToSpdlog(minimum));
    }
    auto capture = std::make_shared<CaptureSink>();
    capture->set_level(spdlog::level::trace);
    outputs.push_back(capture);
    auto logger = std::make_shared<spdlog::logger>("boomgrid", outputs.begin(), outputs.end());
    logger->set_formatter(MakeFormatter());
    logger->set_level(spdlog::level::trace);
    // Flushing every entry keeps the file complete up to the last line before a crash.
    logger->flush_on(spdlog::level::trace);
    return logger;
}

std::shared_ptr<spdlog::logger> CurrentLogger() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.logger) {
        state.logger = MakeLogger({std::make_shared<spdlog::sinks::stderr_color_sink_mt>()}, LogKind::Info);
    }
    return state.logger;
}

}  // namespace

void PlatformLog::Configure(const std::filesystem::path& dataDir, LogKind minimum, bool console) {
    std::vector<spdlog::sink_ptr> outputs;
    if (console) {
        outputs.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    }
    std::filesystem::path file;
    std::string failure;
    if (!dataDir.empty()) {
        file = dataDir / kLogFileName;
        try {
            std::filesystem::create_directories(dataDir);
            // Opening a FIFO for writing waits for a reader, and a device would take the log
            // somewhere else; only a regular file (or none yet) is a log file.
            std::error_code error;
            const auto status = std::filesystem::status(file, error);
            if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
                throw std::runtime_error("not a regular file");
            }
            outputs.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                file.string(), kLogFileBytes, kLogFilesRotated));
        } catch (const std::exception& e) {
            failure = "Cannot open log file " + file.string() + ": " + e.what();
            file.clear();
        }
    }
    auto logger = MakeLogger(std::move(outputs), minimum);
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        state.logger = logger;
        state.file = file;
    }
    if (!failure.empty()) {
        Error(failure);
    }
}

void PlatformLog::Write(LogKind kind, std::string_view message) {
    // The message is passed as text, never as a format string: braces in it are written as they are.
    CurrentLogger()->log(ToSpdlog(kind), spdlog::string_view_t(message.data(), message.size()));
}

void PlatformLog::Error(std::string_view message) {
    Write(LogKind::Error, message);
}

void PlatformLog::Warning(std::string_view message) {
    Write(LogKind::Warning, message);
}

void PlatformLog::Info(std::string_view message) {
    Write(LogKind::Info, message);
}

void PlatformLog::Exception(std::string_view messageAndStackTrace) {
    Write(LogKind::Exception, messageAndStackTrace);
}

std::filesystem::path PlatformLog::File() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.file;
}

}  // namespace engine
