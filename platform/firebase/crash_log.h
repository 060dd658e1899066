// The crash-report log stand-in: every line it is given is appended to a file in the data folder at
// once, so the breadcrumbs leading up to a crash are there to read after the game has gone.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace firebase {

/// An append-only log of breadcrumbs. Main thread only.
class CrashLog {
  public:
    /// Appends to `file` (its folder is created when missing); none keeps the lines in memory only.
    /// A file that cannot be opened is reported once to the platform log and the lines are kept in
    /// memory.
    explicit CrashLog(const std::optional<std::filesystem::path>& file);

    /// Appends `line` and flushes it.
    void Log(std::string_view line);
    /// The lines this object was given, oldest first.
    const std::vector<std::string>& Lines() const { return _lines; }

  private:
    std::ofstream _out;
    std::vector<std::string> _lines;
};

}  // namespace firebase
