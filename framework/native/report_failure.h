// Writes a failure that nobody awaits to the platform log as an exception entry.
#pragma once

#include <exception>

#include "framework/core/utils.h"
#include "platform/engine/log/platform_log.h"

namespace brenvik {

inline void ReportFailure(const std::exception_ptr& failure) {
    const FailureDescription description = Utils::DescribeFailure(failure);
    engine::PlatformLog::Exception(description.message + "\n" + description.stackTrace);
}

}  // namespace brenvik
