// Scripts drive a screen through real input and stop at the first line that does not hold.
#include "game/app/script_runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/app/app.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/engine/prefs/preferences.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layer.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Blank and comment lines are dropped but still counted: wait-scene stands third in the text, so
// its number is 3, and the last key line is 6. Spaces and the carriage return around a line go,
// while the argument keeps its inner spaces and quotes.
TEST(ScriptParseTest, KeepsCommandLinesWithTheirNumbersAndArgumentsAsWritten) {
    const auto lines = ScriptRunner::Parse(
        "# a comment\n\n  wait-scene MenuScene  \r\nexpect-pref key {\"a\": 1}\n\t# indented comment\nkey "
        "Escape");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].command, "wait-scene");
    EXPECT_EQ(lines[0].argument, "MenuScene");
    EXPECT_EQ(lines[1].argument, "key {\"a\": 1}");
    EXPECT_EQ(lines[2].number, 6);
    EXPECT_EQ(lines[2].text, "key Escape");
}

// A scene with one button that counts its presses, under a dialog that can be switched on.
class ScriptRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SetSharedPreferences(std::make_shared<engine::MemoryPreferences>());
        app.Scenes().Register("TestScene", [this](engine::Scene& scene) {
            auto& canvas = scene.CreateNode("Canvas").AddBehaviour<engine::Canvas>(
                engine::UiContext{.input = &app.Input()});
            auto& button = canvas.GetNode().CreateChild("Count").AddBehaviour<engine::Button>();
            // The count goes to the fixture for the test's own checks and to the preferences as
            // text, where expect-pref can compare it.
            button.SetOnClick([this] {
                ++presses;
                engine::SharedPreferences().SetString("presses", std::to_string(presses));
            });
            auto& cover = canvas.GetNode().CreateChild("Cover").AddBehaviour<engine::Layer>(true);
            // The cover starts inactive so that presses reach the button; the test for covered
            // widgets switches it on.
            cover.GetNode().SetActive(false);
        });
        // The scene is loaded before the test body starts, so a script may press widgets without a
        // wait-scene line first.
        app.Scenes().LoadScene("TestScene").Result();
    }
    void TearDown() override {
        engine::SetSharedPreferences(nullptr);
        fs::remove(file);
    }
    // Each call overwrites the same file. The unnamed stream is destroyed at the end of its
    // statement, so the text is on disk before the runner is given the path. Messages go to the
    // shared stream, which is not emptied here.
    int Run(const std::string& script) {
        std::ofstream(file) << script;
        ScriptRunner runner(app, file);
        return runner.Run(errors);
    }

    engine::App app{engine::AppOptions{.headless = true, .drawWhenHeadless = false}};
    // The process id keeps test processes that run at the same time from overwriting each other's
    // script.
    fs::path file = fs::temp_directory_path() / ("boomgrid-script-" + std::to_string(::getpid()) + ".script");
    std::ostringstream errors;
    int presses = 0;
};

TEST_F(ScriptRunnerTest, PressesAreRealPointerPressesAndChecksPass) {
    EXPECT_EQ(Run("wait-scene TestScene\npress Count\npress Count\nexpect-pref presses 2\nwait 0.5\n"), 0)
        << errors.str();
    EXPECT_EQ(presses, 2);
}

TEST_F(ScriptRunnerTest, TheFirstFailingLineIsNamedWithWhatWasSeen) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"press Count\nexpect-pref presses 5\npress Count\n", ":2: expect-pref presses 5: stored is 1\n"},
        {"expect-pref missing x\n", ":1: expect-pref missing x: nothing is stored under \"missing\"\n"},
        {"press Nothing\n", ":1: press Nothing: no widget \"Nothing\" on \"TestScene\"\n"},
        {"key NoSuchKey\n", ":1: key NoSuchKey: unknown key \"NoSuchKey\"\n"},
        {"wait soon\n", ":1: wait soon: expected a number of seconds from 0 to 3600\n"},
        {"jump\n", ":1: jump: unknown command \"jump\"\n"},
        {"screen-size 4000 720\n",
         ":1: screen-size 4000 720: expected a width from 1 to 1280 and a height from 1 to 720\n"},
        {"ads next maybe\n", ":1: ads next maybe: expected: ads next completed|canceled|no-ad|no-internet\n"},
    };
    for (const Case& c : cases) {
        // The stream is shared by all rounds, and the comparison below is with the whole text, so
        // the previous message has to go first.
        errors.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(errors.str(), "boomgrid: " + file.string() + c.message) << c.script;
    }
}

TEST_F(ScriptRunnerTest, APressOnACoveredWidgetFailsInsteadOfLandingOnTheCover) {
    app.Scenes().Current()->Root().FindDescendant("Cover")->SetActive(true);
    EXPECT_EQ(Run("press Count\n"), 1);
    EXPECT_NE(errors.str().find("\"Count\" is covered by \"Cover\" at its centre"), std::string::npos)
        << errors.str();
    // The failed line must not have delivered the click either.
    EXPECT_EQ(presses, 0);
}

TEST_F(ScriptRunnerTest, AdsNextGoesToTheAdsServiceWhenItHasAFixedNextAnswer) {
    EXPECT_EQ(Run("ads next completed\n"), 1);
    EXPECT_NE(errors.str().find("not available in this build"), std::string::npos);
    std::string taken;
    ScriptRunner::SetNextAdHandler([&](std::string_view outcome) {
        taken = outcome;
        return true;
    });
    EXPECT_EQ(Run("ads next no-internet\n"), 0);
    // The handler is static and holds a reference to the local string, so it is cleared before the
    // test returns.
    ScriptRunner::SetNextAdHandler({});
    EXPECT_EQ(taken, "no-internet");
}

}  // namespace
}  // namespace game
