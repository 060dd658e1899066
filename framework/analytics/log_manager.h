// The diagnostic log service: breadcrumbs a crash report would carry, each with the function, file
// and line it was written from. FirebaseLogManager (firebase_log_manager.h) is the crash-report
// back-end; NullLogManager (null_log_manager.h) writes the lines to the game's log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/service.h"

namespace brenvik {

/// The diagnostic log service interface.
class ILogManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikILogManager";

    /// Writes `message` (may be empty) as written from `memberName` in `sourceFilePath` at line
    /// `sourceLineNumber`. Left out, these are the calling function's name, file and line.
    void Log(std::string_view message, std::string_view memberName = __builtin_FUNCTION(),
             std::string_view sourceFilePath = __builtin_FILE(),
             int32_t sourceLineNumber = __builtin_LINE()) {
        Write(message, memberName, sourceFilePath, sourceLineNumber);
    }

    /// The line both log services write: the file's name (the path's last part), ":", the line,
    /// ": ", the member name, and ": " with the message when there is one.
    static std::string FormatLine(std::string_view message, std::string_view memberName,
                                  std::string_view sourceFilePath, int32_t sourceLineNumber);

  protected:
    /// What Log does with a line: every log service writes it in its own way.
    virtual void Write(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                       int32_t sourceLineNumber) = 0;
};

}  // namespace brenvik
