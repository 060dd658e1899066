// Runs the game program as a player or level author would, capturing what it prints.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace game::apptest {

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

/// A fresh data folder for each test, named after the process and the test so that parallel runs
/// keep apart, and removed afterwards.
class DataFolderTest : public ::testing::Test {
  protected:
    explicit DataFolderTest(std::string prefix) : _prefix(std::move(prefix)) {}
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  (_prefix + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    std::filesystem::path dataDir;

  private:
    std::string _prefix;
};

}  // namespace game::apptest
