/*
 * Gives each running test an empty folder named after the test and the process.
 */
#pragma once

// A fresh folder per test under the system's temporary folder, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace engine {

class TempFolder {
  public:
    TempFolder() {
        // This is null outside a running test, so create the object inside one.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("boomgrid-tilemap-") + test->test_suite_name() + "-" + test->name() +
                           "-" + std::to_string(::getpid());
        // Parameterised tests have slashes in their names, which would otherwise create nested
        // folders.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        _path = std::filesystem::temp_directory_path() / name;
        // Clears leftovers of a crashed run.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // With an error code, removal cannot throw filesystem errors from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

}  // namespace engine
