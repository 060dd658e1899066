/*
 * Sends each diagnostic line, laid out by the shared FormatLine, to the platform log; there is
 * nothing to start, so initialisation is an already completed task.
 */
#include "framework/analytics/null_log_manager.h"

#include "platform/engine/log/platform_log.h"

namespace brenvik {

engine::Task<bool> NullLogManager::Initialize() {
    return engine::Task<bool>::FromResult(true);
}

void NullLogManager::Write(std::string_view message, std::string_view memberName,
                           std::string_view sourceFilePath, int32_t sourceLineNumber) {
    engine::PlatformLog::Info(FormatLine(message, memberName, sourceFilePath, sourceLineNumber));
}

}  // namespace brenvik
