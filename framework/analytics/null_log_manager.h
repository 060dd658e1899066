// The logging counterpart of the crash-report log service: every line goes to the game's own log,
// as an information entry.
#pragma once

#include "framework/analytics/log_manager.h"

namespace brenvik {

/// Writes the diagnostic lines to the platform log.
class NullLogManager final : public ILogManager {
  public:
    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}

  protected:
    /// Writes FormatLine(...) as an information entry.
    void Write(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
               int32_t sourceLineNumber) override;
};

}  // namespace brenvik
