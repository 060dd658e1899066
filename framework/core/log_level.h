// Levels of the framework's tagged logger, from the most talkative to the quietest.
#pragma once

#include <cstdint>

namespace brenvik {

/// A logger writes the entries at or above its level.
enum class LogLevel : int32_t {
    Verbose = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
};

}  // namespace brenvik
