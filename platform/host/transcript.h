// The host's record of everything that crossed it: one JSON object a line with the simulated time,
// the thread it happened on, the host entry, and the tag, message and answer where there are any.
// Secrets are redacted before a line is written. Safe to use from any thread.
#pragma once

#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct TranscriptEntry {
    double seconds = 0.0;
    std::string thread;
    /// The host entry: "setActivity", "call", "callCpp", "runOnMainThread", ...
    std::string entry;
    std::optional<std::string> tag;
    std::optional<std::string> message;
    std::optional<std::string> answer;

    /// The entry as one line of compact JSON, without the newline.
    std::string ToJsonLine() const;
};

class Transcript {
  public:
    /// Keeps entries in memory only.
    Transcript() = default;
    /// Also appends every entry to `path` (the file is replaced). Throws std::runtime_error naming the
    /// file when it cannot be opened.
    explicit Transcript(const std::string& path);

    /// How many of the latest entries are kept in memory; the file has them all.
    static constexpr std::size_t KeptEntries = 10000;

    void Record(TranscriptEntry entry);
    /// A copy of the latest entries (all of them, up to KeptEntries), in the order recorded.
    std::vector<TranscriptEntry> Entries() const;

  private:
    mutable std::mutex _mutex;
    std::deque<TranscriptEntry> _entries;
    std::optional<std::ofstream> _file;
};

}  // namespace host
