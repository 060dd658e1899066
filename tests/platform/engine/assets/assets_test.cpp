/*
 * Checks how asset names become files, text and sound clips under a root folder that can be
 * changed. The fixture builds a small tree in the temp directory, points the static Assets root at
 * it, and afterwards clears the root and deletes the tree. Text tests call LoadText, Resolve and
 * Exists directly. Clip tests also install a scheduler, because a clip load hands over its outcome
 * when BeginFrame runs. The root is static state, so a test that changes it leans on TearDown to
 * clear it again.
 */
#include "platform/engine/assets/assets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/async/clock.h"
#include "platform/engine/async/scheduler.h"
#include "tests/platform/engine/audio/test_wav.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Rethrowing is how the message inside an exception_ptr is reached. The pointer must not be null,
// and an exception not derived from std::exception passes through to the caller.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        _base = fs::temp_directory_path() / ("boomgrid-assets-" + std::to_string(::getpid()));
        _root = _base / "assets";
        fs::remove_all(_base);
        // Two files share this stem, so a lookup without extension has to choose by extension
        // order.
        Write("Configs/ads_config_android.json", "{\"from\":\"json\"}");
        Write("Configs/ads_config_android.txt", "from txt");
        Write("Configs/notes.txt", "plain notes");
        Write("Maps/forest_01.tmx", "<map/>");
        Write("Data/readme.md", "exact name");
        Write("Data/empty.json", "");
        // A directory named like an asset: "Configs/folder" must still count as missing.
        fs::create_directories(_root / "Configs" / "folder.json");
        // Sits one level above the root, so "../secret" plus ".json" names a file that really
        // exists. A refusal therefore can't be mistaken for a missing file.
        std::ofstream(_base / "secret.json") << "outside the asset folder";
        Assets::SetRoot(_root);
    }
    void TearDown() override {
        Assets::SetRoot({});
        fs::remove_all(_base);
    }

    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((_root / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(_root / relative, std::ios::binary) << text;
    }

    fs::path _base;
    fs::path _root;
};

TEST_F(AssetsTest, TextIsFoundByPathWithoutExtensionInOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"Configs/ads_config_android", "{\"from\":\"json\"}"},
        {"Configs/notes", "plain notes"},
        {"Maps/forest_01", "<map/>"},
        {"Data/readme.md", "exact name"},
        {"Data/empty", ""},
        {"./Configs/notes", "plain notes"},
    };
    for (const auto& [path, text] : cases) {
        EXPECT_EQ(Assets::LoadText(path), text) << path;
    }
    // The caller's extension order decides: with ".txt" first the text file wins, although
    // LoadText above picked the JSON one.
    EXPECT_EQ(Assets::Resolve("Configs/ads_config_android", {".txt", ".json"}),
              _root / "Configs/ads_config_android.txt");
}

TEST_F(AssetsTest, MissingAssetsAreReportedByTheirPath) {
    // "Data/readme" fails although readme.md exists, because ".md" is not an extension that gets
    // tried; that file needs its full name.
    for (const char* path : {"Configs/absent", "Configs/folder", "Data/readme"}) {
        EXPECT_FALSE(Assets::Exists(path, {".json"})) << path;
        try {
            Assets::LoadText(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Asset not found: ") + path);
        }
    }
}

TEST_F(AssetsTest, PathsThatCouldLeaveTheFolderAreRefused) {
    const std::string outside = (_base / "secret").string();
    // Covers climbing out directly, climbing out through a subfolder, an absolute path, an empty
    // path, and a path that ends at the root itself. Exists answers false for these where the
    // other two throw.
    for (const std::string& path : {std::string("../secret"), std::string("Configs/../../secret"), outside,
                                    std::string(""), std::string("Configs/..")}) {
        EXPECT_THROW(Assets::LoadText(path), std::invalid_argument) << path;
        EXPECT_THROW(Assets::Resolve(path, {".json"}), std::invalid_argument) << path;
        EXPECT_FALSE(Assets::Exists(path, {".json"})) << path;
    }
}

TEST_F(AssetsTest, DefaultRootComesFromTheEnvironmentOrSitsBesideTheProgram) {
    const char* before = std::getenv("BOOMGRID_ASSETS");
    // Copied because the setenv and unsetenv calls below may invalidate the pointer getenv
    // returned.
    const std::string saved = before ? before : "";
    Assets::SetRoot({});
    ::setenv("BOOMGRID_ASSETS", _root.c_str(), 1);
    EXPECT_EQ(Assets::Root(), _root);

    // Without the variable: the folder beside the program when there is one, else the asset
    // folder of the build the program came from.
    Assets::SetRoot({});
    ::unsetenv("BOOMGRID_ASSETS");
    // On Linux this link names the running executable, wherever the test was started from.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    EXPECT_EQ(Assets::Root(), fs::is_directory(beside) ? beside : fs::path(BOOMGRID_ASSET_DIR));

    if (before) {
        ::setenv("BOOMGRID_ASSETS", saved.c_str(), 1);
    }
}

class ClipLoadTest : public AssetsTest {
  protected:
    ManualClock _clock;
    // Declaration order matters: members are destroyed in reverse, so the scope goes before the
    // scheduler, and the scheduler before its clock.
    Scheduler _scheduler{_clock};
    ScopedScheduler _scope{_scheduler};
};

TEST_F(ClipLoadTest, ClipArrivesOnTheNextFrame) {
    test_support::WriteSineWav(_root / "Audio" / "sfx-click.wav");
    // The caller's text is gone before the load resumes.
    auto task = Assets::LoadClipAsync(std::string("Audio/") + "sfx-click");
    EXPECT_FALSE(task.IsDone());

    _scheduler.BeginFrame();

    ASSERT_TRUE(task.IsDone());
    ASSERT_FALSE(task.IsFaulted()) << MessageOf(task.Exception());
    // The clip reports the name that was asked for, without the extension of the file it came
    // from.
    EXPECT_EQ(task.Result()->Path(), "Audio/sfx-click");
}

TEST_F(ClipLoadTest, FailuresArriveThroughTheTaskNamingThePath) {
    Write("Audio/sfx-broken.wav", "not a wave");
    // One file is missing, one is not a sound, and one path leaves the folder. Even the last must
    // not throw from the call itself; it fails the task like the others.
    for (const char* path : {"Audio/sfx-missing", "Audio/sfx-broken", "../Audio/sfx-click"}) {
        auto task = Assets::LoadClipAsync(path);
        _scheduler.BeginFrame();
        ASSERT_TRUE(task.IsFaulted()) << path;
        EXPECT_NE(MessageOf(task.Exception()).find(fs::path(path).filename().string()), std::string::npos)
            << MessageOf(task.Exception());
    }
}

}  // namespace
}  // namespace engine
