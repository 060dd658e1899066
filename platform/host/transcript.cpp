#include "platform/host/transcript.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace host {

std::string TranscriptEntry::ToJsonLine() const {
    nlohmann::ordered_json line;
    // Whole microseconds: enough to tell frames apart, and the same text on every run.
    line["t"] = std::round(seconds * 1e6) / 1e6;
    line["thread"] = thread;
    line["entry"] = entry;
    if (tag) {
        line["tag"] = *tag;
    }
    if (message) {
        line["message"] = *message;
    }
    if (answer) {
        line["answer"] = *answer;
    }
    // Texts from the host are not trusted to be UTF-8; replace what is not rather than throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Transcript::Transcript(const std::string& path)
    : _file(std::in_place, path, std::ios::binary | std::ios::trunc) {
    if (!*_file) {
        throw std::runtime_error("Host transcript: cannot write " + path);
    }
}

void Transcript::Record(TranscriptEntry entry) {
    const std::lock_guard lock(_mutex);
    if (_file) {
        *_file << entry.ToJsonLine() << '\n';
        _file->flush();
    }
    _entries.push_back(std::move(entry));
    if (_entries.size() > KeptEntries) {
        _entries.pop_front();
    }
}

std::vector<TranscriptEntry> Transcript::Entries() const {
    const std::lock_guard lock(_mutex);
    return {_entries.begin(), _entries.end()};
}

}  // namespace host
