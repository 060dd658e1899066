// Runs the boomgrid program as a player or a level author would, for tests of its command line:
// its output (standard error included) and its exit code.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace game {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

/// Runs the program with `arguments` (already quoted for the shell), standard error included.
inline ProgramRun Boomgrid(const std::string& arguments) {
    const std::string command = std::string("'") + BOOMGRID_PROGRAM + "' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace game
