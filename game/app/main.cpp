// boomgrid: the game's entry point. Reads the command line, starts the app and runs it until the
// player quits or the run's limits (simulated seconds, a screenshot time) are reached.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "game/app/command_line.h"
#include "game/app/demo_dialogs.h"
#include "game/app/demo_platform.h"
#include "game/app/demo_store.h"
#include "game/app/demo_toolkit.h"
#include "game/app/firebase_setup.h"
#include "game/app/level_runner.h"
#include "game/app/native_host_setup.h"
#include "game/app/preset_prefs.h"
#include "game/app/run_report.h"
#include "game/app/script_runner.h"
#include "game/app/splash_scene.h"
#include "game/app/store_setup.h"
#include "game/level/level_check.h"
#include "game/level/map_check.h"
#include "game/play/level_scene.h"
#include "game/ui/menu/menu_scene.h"
#include "platform/engine/app/app.h"
#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/prefs/sqlite_preferences.h"
#include "platform/engine/random/random.h"

namespace {

// Screenshot and time limits compare against a sum of frame times; this absorbs its rounding.
constexpr double TimeTolerance = 1e-9;

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "boomgrid";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "boomgrid";
    }
    return std::filesystem::current_path() / "boomgrid-data";
}

engine::LogKind LogMinimum(const std::string& level) {
    if (level == "error") {
        return engine::LogKind::Error;
    }
    if (level == "warning") {
        return engine::LogKind::Warning;
    }
    return engine::LogKind::Info;  // "info", and "debug", which the platform log has no finer kind for
}

void WriteReport(const std::filesystem::path& file, const game::CommandLineOptions& options,
                 engine::App& app) {
    // No level is played in this mode, so the run is unfinished whatever happened.
    game::RunReport report;
    report.seed = options.seed;
    report.simulatedSeconds = app.SimulatedSeconds();
    report.frames = app.FrameCount();
    report.frameStats = game::FrameFiguresOf(app);
    report.Write(file);
}

// Options the command line already accepts but that nothing in this build acts on yet.
void WarnAboutPendingOptions(const game::CommandLineOptions& options) {
    const std::pair<const char*, bool> pending[] = {
        {"--autoplay without --level", options.autoplay && !options.level && !options.levelConfig},
    };
    for (const auto& [name, given] : pending) {
        if (given) {
            engine::PlatformLog::Warning(std::string(name) + " is not available in this build yet; ignored");
        }
    }
}

int RunGame(const game::CommandLineOptions& options) {
    engine::PlatformLog::Configure(options.dataDir.value_or(DefaultDataDir()), LogMinimum(options.logLevel));
    WarnAboutPendingOptions(options);

    if (options.seed) {
        // Same seed, same game: every path draws from the shared random source.
        engine::SeedSharedRandom(*options.seed);
    }
    engine::App app(engine::AppOptions{.headless = options.headless,
                                       // A script draws only the frames it takes screenshots of.
                                       .drawWhenHeadless = options.screenshot.has_value()});

    // Start-up proper: saved data in the data folder, then the splash screen, which starts the
    // framework and every service and then fades over to the menu.
    engine::SetSharedPreferences(
        engine::OpenPreferences(options.dataDir.value_or(DefaultDataDir()) / "prefs.sqlite3"));
    if (options.presetPrefs) {
        game::ApplyPresetPrefs(*options.presetPrefs, engine::SharedPreferences());
    }
    // The native host the framework's native side talks to (the simulator, or none with --no-host).
    const game::NativeHostScope nativeHost(options, options.dataDir.value_or(DefaultDataDir()));
    // The app store the game buys through, its account kept in the data folder beside the save.
    const game::StoreScope appStore(app.Scenes(), options.dataDir.value_or(DefaultDataDir()));
    // --level N / --level-config FILE: the developer level runner plays that one level (also
    // headless with --autoplay) and writes its own report.
    if ((options.level || options.levelConfig) && !options.screens) {
        return game::LevelRunner::Run(app, options);
    }
    // The game proper talks to the Firebase suite's stand-in, which keeps its files in the data folder.
    const game::FirebaseSuiteScope firebaseSuite(options, options.dataDir.value_or(DefaultDataDir()));

    if (options.demo == game::PlatformDemo::DemoName) {
        // --demo platform: the platform queries' answers, printed, and nothing else.
        return game::PlatformDemo::Run(app, std::cout);
    }
    if (options.demo == game::ToolkitDemo::DemoName) {
        // --demo toolkit: the engine toolkit's demo scene instead of the game's start-up.
        game::ToolkitDemo::Register(app);
        app.Scenes().LoadScene(game::ToolkitDemo::SceneName).Result();
    } else if (options.demo == game::DialogGallery::DemoName) {
        // --demo dialogs: every shared dialog a button away.
        game::DialogGallery::Register(app);
        game::DialogGallery::StartServices(app);
        app.Scenes().LoadScene(game::DialogGallery::SceneName).Result();
    } else if (options.demo == game::StoreDemo::DemoName) {
        // --demo store: the purchase service's products a button away.
        game::StoreDemo::Register(app);
        app.Scenes().LoadScene(game::StoreDemo::SceneName).Result();
    } else {
        game::SplashScene::RegisterScenes(app);
        game::MenuScene::SetTestLevelsShown(options.testLevels);
        app.Scenes().LoadScene(game::SplashScene::SceneName).Result();
        if (options.screens) {
            // --level N --screens: once the menu is up, straight to that level's screen.
            game::LevelScene::SetAutoplay(options.autoplay);
            // At the window's frame rate: waiting for the menu must not spin a core.
            int framesLeft = 100000;
            app.Run([&app, &framesLeft] {
                const bool menuUp = app.Scenes().Current() != nullptr &&
                                    app.Scenes().Current()->FindFirst<game::MenuScene>() != nullptr;
                return !menuUp && framesLeft-- > 0;
            });
            game::LevelScene::GoToLevel(*options.level);
        }
    }

    if (options.script) {
        // --script FILE: the script drives the frames; its first failing line ends the run.
        // `ads next WORD` reaches the inert ads service through the hooks the services connect.
        game::ScriptRunner runner(app, *options.script);
        const int scriptExit = runner.Run(std::cerr);
        if (options.report) {
            WriteReport(*options.report, options, app);
        }
        return scriptExit;
    }

    const auto reached = [&](double seconds) {
        return app.FrameCount() > 0 && app.SimulatedSeconds() + TimeTolerance >= seconds;
    };
    app.Run([&] {
        const bool screenshotDue = options.screenshot && reached(options.atSeconds);
        const bool timeUp = options.maxSeconds && reached(*options.maxSeconds);
        return !screenshotDue && !timeUp;
    });

    int exitCode = 0;
    if (options.screenshot) {
        if (reached(options.atSeconds)) {
            app.SaveScreenshot(options.screenshot->string());
        } else {
            std::cerr << "boomgrid: no screenshot written: the run stopped at " << app.SimulatedSeconds()
                      << " simulated seconds, before --at-seconds " << options.atSeconds << '\n';
            exitCode = 1;
        }
    }
    if (options.report) {
        WriteReport(*options.report, options, app);
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const game::CommandLineResult parsed = game::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << '\n';
        return parsed.exitCode;
    }
    if (parsed.options->checkMap) {
        // For level authors: report on a map file and stop, without opening the game.
        return game::CheckMap(*parsed.options->checkMap, std::cout);
    }
    if (parsed.options->analyticsDump) {
        // For developers and event pipelines: what the analytics stand-in was sent, and stop.
        return game::DumpAnalytics(parsed.options->dataDir.value_or(DefaultDataDir()), std::cout, std::cerr);
    }
    if (parsed.options->checkLevel) {
        // For level authors: the map check of the level's map, then the level's own traps.
        return game::CheckLevel(*parsed.options->checkLevel, std::cout);
    }
    try {
        return RunGame(*parsed.options);
    } catch (const std::exception& error) {
        // The message may quote a level file or a map; it must stay one line.
        std::cerr << "boomgrid: " << engine::EscapeForLog(error.what()) << '\n';
        return 1;
    }
}
