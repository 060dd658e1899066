#include "platform/firebase/crash_log.h"

#include <system_error>

#include "platform/engine/log/platform_log.h"

namespace firebase {

CrashLog::CrashLog(const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return;
    }
    if (file->has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(file->parent_path(), ignored);
    }
    _out.open(*file, std::ios::binary | std::ios::app);
    if (!_out) {
        engine::PlatformLog::Error("Crash log: cannot write " + file->string() + "; its lines are not kept");
    }
}

void CrashLog::Log(std::string_view line) {
    _lines.emplace_back(line);
    if (_out.is_open()) {
        // One line per breadcrumb: a line break inside a message must not fake a second one.
        for (const char c : line) {
            _out.put(c == '\n' || c == '\r' ? ' ' : c);
        }
        _out.put('\n');
        _out.flush();
    }
}

}  // namespace firebase
