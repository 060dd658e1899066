/*
 * Plays a text script against the running app, one command per line, by feeding it input and
 * checking what it shows, stores and logs. Run reads the whole file, Parse cuts it into numbered
 * lines, and Execute looks each command up in a table and calls the step behind it. A step returns
 * nothing on success or a message on failure, and the first message ends the run. Steps advance
 * the app themselves, so game time passes only while a step runs frames. The ads handler is shared
 * by the whole process, while the log position and autoplay setting belong to the runner.
 */
#include "game/app/script_runner.h"

#include "game/play/level_scene.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <sstream>
#include <utility>

#include "framework/core/scene_loader.h"
#include "framework/core/utils.h"
#include "game/services/registered_service.h"
#include "game/ui/dialog.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/prefs/preferences.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/widget.h"
#include "platform/store/store_simulator.h"

namespace game {

namespace {

// Both limits are turned into frame counts at 60 frames a second, giving 3600 frames for a scene
// and 1800 for a dialog. The timeout messages spell out the same seconds and must change with
// them.
constexpr double SceneWaitSeconds = 60.0;
constexpr double DialogWaitSeconds = 30.0;

// The static is created on first use and handed out by reference, so setting a handler and asking
// for it reach the same object.
std::function<bool(std::string_view)>& NextAdHandler() {
    static std::function<bool(std::string_view)> handler;
    return handler;
}

// Only the first space divides: "next no-ad" gives "next" and "no-ad". A second space in a row
// stays at the front of the rest, and a text without a space leaves the rest empty.
std::pair<std::string, std::string> SplitFirst(const std::string& text) {
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) {
        return {text, {}};
    }
    return {text.substr(0, space), text.substr(space + 1)};
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Any other kind of widget gives an empty text, just as a label with nothing in it does.
std::string WidgetText(const engine::Widget& widget) {
    if (const auto* field = dynamic_cast<const engine::TextInput*>(&widget)) {
        return field->Value();
    }
    if (const auto* button = dynamic_cast<const engine::Button*>(&widget)) {
        return button->Caption().Text();
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&widget)) {
        return label->Text();
    }
    return {};
}

}  // namespace

// Blank lines and lines starting with # are dropped but still counted, so error messages carry the
// line number an editor shows. A script of a blank line, a comment and "press Play" yields one
// entry with number 3.
std::vector<ScriptLine> ScriptRunner::Parse(std::string_view text) {
    std::vector<ScriptLine> lines;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // The script is read in binary mode, so a Windows line ending leaves its carriage return
        // here, where it would become part of the argument.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        const std::size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        const std::size_t last = raw.find_last_not_of(" \t");
        // For "  key A " the first and last visible characters are at 2 and 6, so 5 characters are
        // kept: "key A". Trailing blanks can therefore never be part of an argument.
        std::string trimmed = raw.substr(first, last - first + 1);
        auto [command, argument] = SplitFirst(trimmed);
        lines.push_back({number, std::move(trimmed), std::move(command), std::move(argument)});
    }
    return lines;
}

// The new handler replaces the previous one; an empty one makes "ads next" report that it is not
// available.
void ScriptRunner::SetNextAdHandler(std::function<bool(std::string_view)> handler) {
    NextAdHandler() = std::move(handler);
}

ScriptRunner::ScriptRunner(engine::App& app, std::filesystem::path file)
    : _app(app), _file(std::move(file)) {}

// Returns 0 when every line succeeded and 1 at the first failure, which is written as file, line
// number, line text and reason.
int ScriptRunner::Run(std::ostream& errors) {
    // The whole script is in memory before the first step runs, so changing the file during a run
    // has no effect on it.
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        errors << "boomgrid: cannot read the script " << _file.string() << '\n';
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<ScriptLine> lines = Parse(text.str());
    for (const ScriptLine& line : lines) {
        std::optional<std::string> failure;
        try {
            failure = Execute(line);
        } catch (const std::exception& error) {
            // An exception from a step, or from the game code running in its frames, is reported
            // against the script line that was being played.
            failure = error.what();
        }
        // Comparing addresses tells whether this is the last line, which works because the loop
        // takes references into an unchanging vector. A script may thus end with the press that
        // quits the game.
        if (!failure && _app.IsQuitRequested() && &line != &lines.back()) {
            // The game was told to quit (the menu's quit question): the lines after this cannot run.
            failure = "the game quit here, before the end of the script";
        }
        if (failure) {
            errors << "boomgrid: " << _file.string() << ':' << line.number << ": " << line.text << ": "
                   << *failure << '\n';
            return 1;
        }
    }
    return 0;
}

// The table pairs each command word with a member function, all of one signature, so a new command
// needs its step and one entry here. Names must match exactly, including case, and the argument is
// passed on unparsed.
std::optional<std::string> ScriptRunner::Execute(const ScriptLine& line) {
    using Step = std::optional<std::string> (ScriptRunner::*)(const std::string&);
    static constexpr std::pair<std::string_view, Step> Commands[] = {
        {"wait-scene", &ScriptRunner::WaitScene},
        {"load-scene", &ScriptRunner::LoadScene},
        {"wait-dialog", &ScriptRunner::WaitDialog},
        {"press", &ScriptRunner::Press},
        {"key", &ScriptRunner::Key},
        {"type", &ScriptRunner::Type},
        {"autoplay", &ScriptRunner::Autoplay},
        {"ads", &ScriptRunner::AdsNext},
        {"iap", &ScriptRunner::Iap},
        {"wait", &ScriptRunner::Wait},
        {"expect-pref", &ScriptRunner::ExpectPref},
        {"expect-no-pref", &ScriptRunner::ExpectNoPref},
        {"drag", &ScriptRunner::Drag},
        {"window", &ScriptRunner::Window},
        {"expect-text", &ScriptRunner::ExpectText},
        {"expect-log", &ScriptRunner::ExpectLog},
        {"screenshot", &ScriptRunner::Screenshot},
        {"screen-size", &ScriptRunner::ScreenSize},
    };
    for (const auto& [name, step] : Commands) {
        if (name == line.command) {
            return (this->*step)(line.argument);
        }
    }
    return "unknown command " + Quoted(line.command);
}

std::optional<std::string> ScriptRunner::Type(const std::string& text) {
    _app.Input().InjectText(text);
    // Injected text is taken in by a frame, so one runs before the next line can check the result.
    _app.RunFrames(1);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Autoplay(const std::string& setting) {
    if (setting != "on" && setting != "off") {
        return "expected on or off";
    }
    // The setting is kept in the runner as well as passed to the level scene.
    _autoplay = setting == "on";
    LevelScene::SetAutoplay(_autoplay);
    return std::nullopt;
}

// The placeholder gives the failure messages a name to print while no scene is current.
std::string ScriptRunner::CurrentSceneName() const {
    const engine::Scene* scene = _app.Scenes().Current();
    return scene != nullptr ? scene->Name() : std::string("(none)");
}

// Succeeds as soon as the current scene has exactly this name; otherwise the message names the
// scene the game is on.
std::optional<std::string> ScriptRunner::WaitScene(const std::string& name) {
    if (name.empty()) {
        return "expected a scene name";
    }
    const auto frames = static_cast<std::uint64_t>(SceneWaitSeconds * 60.0);
    if (_app.RunUntil([&] { return CurrentSceneName() == name; }, frames)) {
        return std::nullopt;
    }
    return "the scene is still " + Quoted(CurrentSceneName()) + " after 60 s";
}

// Loads through the framework's scene loader, which is available only once its service is
// registered, so a script usually waits for a scene first. The load and the following wait for the
// scene each have their own limit of 3600 frames.
std::optional<std::string> ScriptRunner::LoadScene(const std::string& name) {
    if (!_app.Scenes().IsRegistered(name)) {
        return "no scene " + Quoted(name) + " is registered";
    }
    const std::shared_ptr<brenvik::ISceneLoader> loader = RegisteredService<brenvik::ISceneLoader>();
    if (!loader) {
        return "the scene loader has not started yet";
    }
    engine::Task<engine::Behaviour*> loading = loader->LoadScene<engine::Behaviour>(name);
    const auto frames = static_cast<std::uint64_t>(SceneWaitSeconds * 60.0);
    _app.RunUntil([&] { return loading.IsDone(); }, frames);
    // Checked before waiting for the scene, so a failed load reports its cause instead of a
    // timeout. A load that is merely unfinished goes on to that wait.
    if (loading.IsFaulted()) {
        return brenvik::Utils::DescribeFailure(loading.Exception()).message;
    }
    return WaitScene(name);
}

std::optional<std::string> ScriptRunner::WaitDialog(const std::string& name) {
    if (name.empty()) {
        return "expected a dialog name";
    }
    // The node is looked up afresh on each check, since the dialog may be created, or the scene
    // replaced, while frames run.
    const auto ready = [&] {
        engine::Scene* scene = _app.Scenes().Current();
        engine::Node* node = scene != nullptr ? scene->Root().FindDescendant(name) : nullptr;
        if (node == nullptr || !node->IsActiveInWorld()) {
            return false;
        }
        // An active node may still belong to a dialog that is not open, so the dialog is asked as
        // well. A node without a Dialog behaviour counts as open once it is active.
        const auto* dialog = node->GetBehaviour<Dialog>();
        return dialog == nullptr || dialog->IsActive();
    };
    const auto frames = static_cast<std::uint64_t>(DialogWaitSeconds * 60.0);
    if (_app.RunUntil(ready, frames)) {
        return std::nullopt;
    }
    return "no open dialog " + Quoted(name) + " on " + Quoted(CurrentSceneName()) + " after 30 s";
}

// The first canvas holding the path wins. The canvas is returned too because Press needs it for
// its hit test. Both pointers are borrowed from the scene, and callers finish with them before
// running frames that could destroy the widget.
std::pair<engine::Canvas*, engine::Widget*> ScriptRunner::FindWidget(const std::string& path) const {
    if (engine::Scene* scene = _app.Scenes().Current()) {
        for (engine::Canvas* canvas : scene->FindAll<engine::Canvas>()) {
            if (engine::Widget* widget = canvas->FindWidget(path)) {
                return {canvas, widget};
            }
        }
    }
    return {nullptr, nullptr};
}

// Refuses a press the player could not make, on a hidden, disabled or covered widget, then clicks
// its centre through the ordinary input path.
std::optional<std::string> ScriptRunner::Press(const std::string& path) {
    auto [canvas, widget] = FindWidget(path);
    if (widget == nullptr) {
        return "no widget " + Quoted(path) + " on " + Quoted(CurrentSceneName());
    }
    if (!widget->IsShown()) {
        return Quoted(path) + " is hidden";
    }
    if (!widget->IsEnabled()) {
        return Quoted(path) + " is disabled";
    }
    const engine::Vec2 at = widget->ScreenCenter();
    engine::Widget* hit = canvas->HitTest(at);
    // The hit must be this very widget. A dialog lying over a button makes the line fail with the
    // dialog widget's name instead of pressing the wrong thing.
    if (hit != widget) {
        return Quoted(path) + " is covered by " +
               (hit != nullptr ? Quoted(hit->GetNode().Name()) : std::string("nothing that takes presses")) +
               " at its centre";
    }
    _app.Input().InjectPointerMove(at);
    _app.Input().InjectPointerDown(at);
    // The frame between down and up lets the game see the press before the release.
    _app.RunFrames(1);
    _app.Input().InjectPointerUp(at);
    _app.RunFrames(1);
    return std::nullopt;
}

// Takes SDL's key names, such as Return or Left Shift; the whole argument is the name, so spaces
// in it are fine.
std::optional<std::string> ScriptRunner::Key(const std::string& name) {
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key == SDL_SCANCODE_UNKNOWN) {
        return "unknown key " + Quoted(name);
    }
    _app.Input().InjectKeyDown(key);
    // The key is held for one frame, so code that looks at held keys sees it too.
    _app.RunFrames(1);
    _app.Input().InjectKeyUp(key);
    _app.RunFrames(1);
    return std::nullopt;
}

// The number must fill the whole argument, so "1.5" is accepted and "1.5s" is not. Writing the
// lower bound as a negated comparison also refuses NaN, which compares false with everything.
std::optional<std::string> ScriptRunner::Wait(const std::string& seconds) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    if (error != std::errc{} || end != seconds.data() + seconds.size() || !(value >= 0.0) || value > 3600.0) {
        return "expected a number of seconds from 0 to 3600";
    }
    // The wait is measured in simulated time: at 12 seconds, "wait 1.5" runs frames until 13.5. A
    // quit ends it early, and Run then decides whether lines were left unplayed.
    const double until = _app.SimulatedSeconds() + value;
    // Frames until the simulated clock reaches the time, within rounding.
    while (_app.SimulatedSeconds() + 1e-9 < until && !_app.IsQuitRequested()) {
        _app.RunFrames(1);
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::ExpectNoPref(const std::string& key) {
    if (key.empty() || key.find(' ') != std::string::npos) {
        return "expected one key";
    }
    constexpr std::string_view Missing = "\x01missing";
    // The default comes back only when the key is missing, so a key stored with an empty text
    // still fails this check.
    const std::string stored = engine::SharedPreferences().GetString(key, Missing);
    if (stored != Missing) {
        return "stored is " + stored;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Drag(const std::string& argument) {
    std::istringstream words(argument);
    std::string path;
    float dx = 0.0f;
    float dy = 0.0f;
    double seconds = 0.0;
    std::string rest;
    // The last read has to fail, since a fifth word means a malformed line. Words are split at
    // blanks, so the widget's path cannot contain any.
    if (!(words >> path >> dx >> dy >> seconds) || (words >> rest) || !std::isfinite(dx) ||
        !std::isfinite(dy) || !(seconds >= 0.0 && seconds <= 600.0)) {
        return "expected a widget, the drag's x and y in pixels and the seconds to hold it (0 to 600)";
    }
    auto [canvas, widget] = FindWidget(path);
    if (widget == nullptr) {
        return "no widget " + Quoted(path) + " on " + Quoted(CurrentSceneName());
    }
    // A hidden widget's place counts too: the touch controls come up under the first touch.
    // A finger goes down on the widget, slides there over a few frames and stays for the time.
    const engine::Vec2 from = widget->ScreenCenter();
    const engine::Vec2 to = from + engine::Vec2{dx, dy};
    engine::InputState& input = _app.Input();
    input.InjectPointerMove(from);
    input.InjectPointerDown(from);
    _app.RunFrames(1);
    constexpr int SlideFrames = 6;
    for (int frame = 1; frame <= SlideFrames; ++frame) {
        // Each frame covers a sixth of the way: a drag of 60 pixels moves to 10, 20 and so on up
        // to 60, so the game sees a movement and not a jump.
        input.InjectPointerMove(from + engine::Vec2{dx, dy} * (static_cast<float>(frame) / SlideFrames));
        _app.RunFrames(1);
    }
    // The holding time starts after the slide, whose six frames are not counted in it.
    const double until = _app.SimulatedSeconds() + seconds;
    while (_app.SimulatedSeconds() + 1e-9 < until && !_app.IsQuitRequested()) {
        _app.RunFrames(1);
    }
    // The finger is lifted even when a quit cut the hold short, so no press is left hanging.
    input.InjectPointerUp(to);
    _app.RunFrames(1);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Window(const std::string& argument) {
    if (argument != "leave" && argument != "back") {
        return "expected leave or back";
    }
    // What the window system sends as the player switches to another window and back.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = argument == "leave" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    // SDL returns 1 for a queued event, 0 for one filtered out and a negative number for an error,
    // so anything but 1 is a refusal.
    if (SDL_PushEvent(&event) != 1) {
        return std::string("the event was refused: ") + SDL_GetError();
    }
    _app.RunFrames(1);
    return std::nullopt;
}

// Everything after the first space is the expected text, spaces included, which lets a line hold a
// whole JSON record. A key on its own expects an empty stored text.
std::optional<std::string> ScriptRunner::ExpectPref(const std::string& argument) {
    auto [key, expected] = SplitFirst(argument);
    if (key.empty()) {
        return "expected a key and a text";
    }
    // Stored texts never hold this, so it tells a missing key from any stored value.
    constexpr std::string_view Missing = "\x01missing";
    const std::string stored = engine::SharedPreferences().GetString(key, Missing);
    if (stored == Missing) {
        return "nothing is stored under " + Quoted(key);
    }
    if (stored != expected) {
        return "stored is " + stored;
    }
    return std::nullopt;
}

// The path ends at the first space, so unlike in Press it cannot contain one. The widget's text is
// compared in full, whether or not the widget is shown.
std::optional<std::string> ScriptRunner::ExpectText(const std::string& argument) {
    auto [path, expected] = SplitFirst(argument);
    const engine::Widget* widget = FindWidget(path).second;
    if (widget == nullptr) {
        return "no widget " + Quoted(path) + " on " + Quoted(CurrentSceneName());
    }
    // "\n" in the script stands for a line break of a text of several lines.
    for (std::size_t at = expected.find("\\n"); at != std::string::npos; at = expected.find("\\n", at + 1)) {
        // Two characters become one, and the search goes on right after the new line break.
        expected.replace(at, 2, "\n");
    }
    const std::string shown = WidgetText(*widget);
    if (shown != expected) {
        return "it shows " + Quoted(shown);
    }
    return std::nullopt;
}

// Successive lines must find their texts in log order, because each search starts where the
// previous match ended.
std::optional<std::string> ScriptRunner::ExpectLog(const std::string& text) {
    if (text.empty()) {
        return "expected a text";
    }
    // The log is read again for each check, as the game keeps adding to it.
    std::ifstream file(engine::PlatformLog::File(), std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t found = log.find(text, _logOffset);
    if (found == std::string::npos) {
        return "the log holds no " + Quoted(text) + " after the previous expect-log line";
    }
    // An 11-character text found at 120 moves the start to 131, so expecting the same text twice
    // needs two entries. A failed search leaves the position alone.
    _logOffset = found + text.size();
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Screenshot(const std::string& file) {
    if (file.empty()) {
        return "expected a file";
    }
    // A script may ask for a picture on its very first line, so one frame is run before anything
    // is painted.
    if (_app.FrameCount() == 0) {
        _app.RunFrames(1);
    }
    // Headless scripts paint no frames (painting costs far more than playing); the picture of
    // the moment is painted for the shot.
    _app.DrawNow();
    _app.SaveScreenshot(file);
    return std::nullopt;
}

// Resizes the canvases of the current scene only; a scene loaded afterwards is not touched by this
// line.
std::optional<std::string> ScriptRunner::ScreenSize(const std::string& argument) {
    auto [widthText, heightText] = SplitFirst(argument);
    int width = 0;
    int height = 0;
    const auto number = [](const std::string& text, int& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Both sides share the limit of 1280 here, and the height gets its tighter limit of 720 in
        // the condition below.
        return error == std::errc{} && end == text.data() + text.size() && value >= 1 && value <= 1280;
    };
    if (!number(widthText, width) || !number(heightText, height) || height > 720) {
        return "expected a width from 1 to 1280 and a height from 1 to 720";
    }
    if (engine::Scene* scene = _app.Scenes().Current()) {
        for (engine::Canvas* canvas : scene->FindAll<engine::Canvas>()) {
            canvas->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        }
    }
    _app.RunFrames(1);
    return std::nullopt;
}

// The outcome word is checked here and then passed on as it stands to the handler, which may still
// turn it down by returning false.
std::optional<std::string> ScriptRunner::AdsNext(const std::string& argument) {
    auto [word, outcome] = SplitFirst(argument);
    if (word != "next" ||
        (outcome != "completed" && outcome != "canceled" && outcome != "no-ad" && outcome != "no-internet")) {
        return "expected: ads next completed|canceled|no-ad|no-internet";
    }
    const std::function<bool(std::string_view)>& handler = NextAdHandler();
    // Calling an empty std::function would throw, so a missing handler gets a message of its own.
    if (!handler) {
        return "ads next is not available in this build (the ads service has no fixed next answer)";
    }
    if (!handler(outcome)) {
        return "the ads service did not take " + Quoted(outcome);
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Iap(const std::string& argument) {
    // The shared pointer keeps the simulator alive for the length of this step.
    const std::shared_ptr<store::StoreSimulator> appStore = store::StoreSimulator::Current();
    if (!appStore) {
        return "iap is not available in this run (there is no app store)";
    }
    // Tested before the split because it takes no answer, unlike "next".
    if (argument == "approve") {
        appStore->ApproveDeferred();
        return std::nullopt;
    }
    auto [word, answer] = SplitFirst(argument);
    const std::optional<store::ScriptedOutcome> outcome = store::ScriptedOutcome::Parse(answer);
    if (word != "next" || !outcome) {
        return "expected: iap next "
               "success|fail:cancelled|fail:declined|fail:unavailable|fail:duplicate|never, "
               "or iap approve";
    }
    // No frames run here, so the outcome is in place before the next line acts.
    appStore->SetNextOutcome(*outcome);
    return std::nullopt;
}

}  // namespace game
