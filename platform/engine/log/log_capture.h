// Records the log's entries while it lives, so a test can check what the code under test reported.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log/platform_log.h"

namespace engine {

/// While alive, every entry written to the PlatformLog is also recorded here, whatever the log's
/// minimum kind, with its message exactly as given. Several captures may be alive at once; each
/// records every entry. Read it from the thread that owns it once no other thread is logging.
class LogCapture {
  public:
    struct Entry {
        LogKind kind;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Entries recorded so far, oldest first.
    const std::vector<Entry>& Entries() const;
    /// Number of entries of the given kind.
    std::size_t Count(LogKind kind) const;
    /// True if an entry of the given kind has `fragment` somewhere in its message.
    bool Contains(LogKind kind, std::string_view fragment) const;
    /// Forgets the entries recorded so far.
    void Clear();

  private:
    friend class LogCaptureRegistry;
    void Record(LogKind kind, std::string_view message);

    std::vector<Entry> _entries;
};

}  // namespace engine
