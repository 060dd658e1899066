// Drives the game from a script, headless, the way a player would: `boomgrid --headless --data-dir D
// --seed S --script FILE`. One command a line ('#' starts a comment line):
//
//   wait-scene NAME          run frames until the scene NAME is loaded (60 simulated seconds at most)
//   load-scene NAME          load the scene NAME in place of the current one, as the scene loader
//                            does (a screen no button leads to yet)
//   wait-dialog NAME         run frames until the dialog NAME is open and has finished growing in (30 s)
//   press WIDGET             a pointer press and release at the centre of the widget ("Dialog/Close"
//                            finds Close inside Dialog); fails when something else covers that point
//   key KEY                  press and release a key by SDL's name ("Escape", "Return", "Up", "Space")
//   type TEXT                type text into the focused field
//   autoplay on|off          whether a bot plays the levels the script reaches
//   ads next completed|canceled|no-ad|no-internet
//                            the next answer of the game's ads service
//   iap next success|fail:REASON|never
//                            the app store's next answer, to its start-up or else to the next
//                            purchase, in place of its sheet; REASON: cancelled, declined,
//                            unavailable, duplicate, pending, unknown; never: no answer (a payment
//                            then waits for approval)
//   iap approve              the app store approves the payments waiting for approval
//   wait SECONDS             run that much simulated time
//   expect-pref KEY TEXT     the saved text under KEY is exactly TEXT
//   expect-no-pref KEY       nothing is saved under KEY
//   drag WIDGET DX DY SECONDS
//                            a pointer goes down at the centre of the widget, slides DX, DY pixels
//                            over six frames, stays there SECONDS of simulated time and lets go
//   window leave|back        the window loses the focus (the player went to another window), or
//                            gets it back
//   expect-text WIDGET TEXT  the widget's text (a label, a button's caption, a field's value) is TEXT
//                            ("\n" stands for a line break)
//   expect-log TEXT          the log holds TEXT after what the previous expect-log line found
//   screenshot FILE          write the frame shown now as a PNG
//   screen-size W H          lay the current screen's UI out for a W×H screen in the top-left corner
//                            of the frame (at most 1280×720), to look at other window shapes
//
// The first line that fails stops the run; its number, its text and what was seen instead are
// reported, and the program exits with 1.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/app/app.h"

namespace engine {
class Canvas;
class Widget;
}  // namespace engine

namespace game {

struct ScriptLine {
    int number = 0;
    std::string text;
    std::string command;
    /// Everything after the command and one space, as written.
    std::string argument;
};

class ScriptRunner {
  public:
    /// The lines of a script that hold a command (blank and comment lines left out).
    static std::vector<ScriptLine> Parse(std::string_view text);

    /// Sets what `ads next` does: it receives the outcome word and returns whether the ads service took
    /// it. Without one, `ads next` fails as not available in this build.
    static void SetNextAdHandler(std::function<bool(std::string_view)> handler);

    ScriptRunner(engine::App& app, std::filesystem::path file);

    /// Runs the script to its end (0) or to its first failing line (1, reported on `errors`).
    int Run(std::ostream& errors);

    /// Whether the script asked for the bot.
    bool IsAutoplayOn() const { return _autoplay; }

  private:
    /// Runs one line; the reason it failed, or nothing.
    std::optional<std::string> Execute(const ScriptLine& line);
    std::optional<std::string> WaitScene(const std::string& name);
    std::optional<std::string> LoadScene(const std::string& name);
    std::optional<std::string> WaitDialog(const std::string& name);
    std::optional<std::string> Press(const std::string& path);
    std::optional<std::string> Key(const std::string& name);
    std::optional<std::string> Type(const std::string& text);
    std::optional<std::string> Autoplay(const std::string& setting);
    std::optional<std::string> Wait(const std::string& seconds);
    std::optional<std::string> ExpectPref(const std::string& argument);
    std::optional<std::string> ExpectNoPref(const std::string& key);
    std::optional<std::string> Drag(const std::string& argument);
    std::optional<std::string> Window(const std::string& argument);
    std::optional<std::string> ExpectText(const std::string& argument);
    std::optional<std::string> ExpectLog(const std::string& text);
    std::optional<std::string> Screenshot(const std::string& file);
    std::optional<std::string> AdsNext(const std::string& argument);
    std::optional<std::string> Iap(const std::string& argument);
    std::optional<std::string> ScreenSize(const std::string& argument);
    std::string CurrentSceneName() const;
    /// The widget at `path` on the current scene's canvases, and its canvas; nulls when none has it.
    std::pair<engine::Canvas*, engine::Widget*> FindWidget(const std::string& path) const;

    engine::App& _app;
    std::filesystem::path _file;
    bool _autoplay = false;
    /// Where the next expect-log line starts looking in the log.
    std::size_t _logOffset = 0;
};

}  // namespace game
