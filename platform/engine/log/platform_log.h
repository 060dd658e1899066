// The engine's own log: every part of the game reports errors, warnings, information and caught
// exceptions here. Entries go to the console and, once a data folder is known, to a rotating file
// in it, so a player's report can come with the last few megabytes of what happened.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The kinds of entry, from the least to the most severe: Info < Warning < Error < Exception.
enum class LogKind { Error, Warning, Info, Exception };

/// Writes log entries. Every member is static and safe to call from any thread.
class PlatformLog {
  public:
    /// Replaces the log's outputs: the console, and `<dataDir>/boomgrid.log` (rotated at 1 MiB,
    /// at most three files) unless dataDir is empty. Entries less severe than `minimum` are not written
    /// to the console or the file. A data folder that cannot be created or written, or a log file
    /// that is not a regular file (a FIFO, a device), leaves the console only and reports an error
    /// naming the file. Until the first call: console only, minimum Info.
    /// `console` false leaves the console out (for runs whose output is the file alone).
    static void Configure(const std::filesystem::path& dataDir, LogKind minimum, bool console = true);
    /// Writes an error entry.
    static void Error(std::string_view message);
    /// Writes a warning entry.
    static void Warning(std::string_view message);
    /// Writes an information entry.
    static void Info(std::string_view message);
    /// Writes one exception entry holding the message and its stack trace; the text line is marked
    /// "[exception]" so it stands out from ordinary errors.
    static void Exception(std::string_view messageAndStackTrace);
    /// Writes an entry of the given kind.
    static void Write(LogKind kind, std::string_view message);
    /// Name of the file the log writes to; empty when it writes to the console only.
    static std::filesystem::path File();
};

}  // namespace engine
