/*
 * Writes the failure of a forgotten task to the platform log, taking both entries from one
 * Utils::DescribeFailure call so they describe the same exception.
 */
#include "framework/core/task_extensions.h"

#include "framework/core/utils.h"
#include "platform/engine/log/platform_log.h"

namespace brenvik::task_extensions_detail {

void LogForgottenFailure(const std::exception_ptr& failure) {
    const FailureDescription description = Utils::DescribeFailure(failure);
    engine::PlatformLog::Error(description.message);
    engine::PlatformLog::Error(description.stackTrace);
}

}  // namespace brenvik::task_extensions_detail
