/*
 * Keeps a process-wide list of the live captures and copies each log entry into all of them. A
 * LogCapture enters the list in its constructor and leaves it in its destructor, while
 * LogCaptureRegistry::Record walks the list and appends to each capture's own entries. One mutex
 * covers both the list and those entries, so counting, searching and clearing take the same lock
 * as recording.
 */
#include "platform/engine/log/log_capture.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/log/log_capture_registry.h"

namespace engine {

namespace {

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

// Read or change this list only with RegistryMutex held. As a function-local static it is built on
// first use, so a capture created during static initialisation still finds it ready.
std::vector<LogCapture*>& LiveCaptures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

}  // namespace

void LogCaptureRegistry::Add(LogCapture* capture) {
    std::lock_guard lock(RegistryMutex());
    LiveCaptures().push_back(capture);
}

void LogCaptureRegistry::Remove(LogCapture* capture) {
    // Waits for a Record in progress to finish, so no entry is handed to a capture that is already
    // gone.
    std::lock_guard lock(RegistryMutex());
    auto& captures = LiveCaptures();
    captures.erase(std::remove(captures.begin(), captures.end(), capture), captures.end());
}

void LogCaptureRegistry::Record(LogKind kind, std::string_view message) {
    std::lock_guard lock(RegistryMutex());
    for (LogCapture* capture : LiveCaptures()) {
        capture->Record(kind, message);
    }
}

LogCapture::LogCapture() {
    LogCaptureRegistry::Add(this);
}

LogCapture::~LogCapture() {
    LogCaptureRegistry::Remove(this);
}

const std::vector<LogCapture::Entry>& LogCapture::Entries() const {
    return _entries;
}

std::size_t LogCapture::Count(LogKind kind) const {
    std::lock_guard lock(RegistryMutex());
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

bool LogCapture::Contains(LogKind kind, std::string_view fragment) const {
    std::lock_guard lock(RegistryMutex());
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.kind == kind && e.message.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(RegistryMutex());
    _entries.clear();
}

// Called with the registry lock held.
void LogCapture::Record(LogKind kind, std::string_view message) {
    // Copies the text, because the view need not outlive the call. Taking the registry lock again
    // here would deadlock, since std::mutex is not recursive.
    _entries.push_back({kind, std::string(message)});
}

}  // namespace engine
