// Internal to the log: the captures alive right now, fed by the log's capture output.
#pragma once

#include <string_view>

#include "platform/engine/log/platform_log.h"

namespace engine {

class LogCapture;

/// Keeps the live LogCapture objects and hands each entry to all of them, under one lock so entries
/// written from other threads are safe.
class LogCaptureRegistry {
  public:
    static void Add(LogCapture* capture);
    static void Remove(LogCapture* capture);
    /// Records the entry in every live capture.
    static void Record(LogKind kind, std::string_view message);
};

}  // namespace engine
