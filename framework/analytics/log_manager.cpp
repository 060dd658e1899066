/*
 * Builds the one-line text of a diagnostic entry from its source position, member name and
 * optional message.
 */
#include "framework/analytics/log_manager.h"

#include <string>

namespace brenvik {

std::string ILogManager::FormatLine(std::string_view message, std::string_view memberName,
                                    std::string_view sourceFilePath, int32_t sourceLineNumber) {
    // Both separators are searched, so "src\game/menu.cpp" gives "menu.cpp"; a path without either
    // is kept whole.
    const size_t slash = sourceFilePath.find_last_of("/\\");
    const std::string_view file =
        slash == std::string_view::npos ? sourceFilePath : sourceFilePath.substr(slash + 1);
    std::string line =
        std::string(file) + ":" + std::to_string(sourceLineNumber) + ": " + std::string(memberName);
    if (!message.empty()) {
        line += ": ";
        line += message;
    }
    return line;
}

}  // namespace brenvik
