// boomgrid: the game's entry point. Reads the command line, starts the app and runs it until the
// player quits or the run's limits (simulated seconds, a screenshot time) are reached.
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "game/app/command_line.h"
#include "game/app/demo_toolkit.h"
#include "game/app/level_runner.h"
#include "game/app/run_report.h"
#include "game/app/splash_scene.h"
#include "game/level/map_check.h"
#include "platform/engine/app/app.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/prefs/sqlite_preferences.h"

namespace {

// Screenshot and time limits compare against a sum of frame times; this absorbs its rounding.
constexpr double TimeTolerance = 1e-9;

// The title screen shown until the real screens arrive: a small arena drawn on the world layer and
// the game's name in block letters on the UI canvas, with a bomb whose fuse flickers so that a
// running frame loop can be seen at a glance.
class PlaceholderScreen : public engine::Behaviour {
  public:
    PlaceholderScreen(engine::Node& node, engine::App& app) : Behaviour(node), _app(app) {}

    void Start() override {
        engine::WorldCamera& camera = _app.GetRenderer().Camera();
        camera.SetHalfHeight(7.5f);
        camera.SetCenter({0.0f, 0.0f});
        _app.GetRenderer().SetBackground(engine::Color::FromBytes(18, 22, 36));
    }

    void Update(float dt) override {
        _seconds += dt;
        if (_app.Input().IsKeyPressed(SDL_SCANCODE_ESCAPE)) {
            _app.Quit();
        }
    }

    void Draw(engine::DrawQueue& queue) override {
        DrawArena(queue);
        DrawHeroAndFlames(queue);
        DrawTitle(queue);
        DrawBomb(queue, {1040.0f, 420.0f});
    }

  private:
    static constexpr int ArenaHalfWidth = 13;
    static constexpr int ArenaHalfHeight = 7;

    static void Tile(engine::DrawQueue& queue, float x, float y, engine::Color color, float depth,
                     float size = 0.94f) {
        engine::DrawItem item = engine::DrawItem::Rectangle({x, y}, {size, size}, color);
        item.depth = depth;
        queue.Submit(engine::DrawLayer::World, item);
    }

    void DrawArena(engine::DrawQueue& queue) const {
        const engine::Color grassA = engine::Color::FromBytes(74, 148, 76);
        const engine::Color grassB = engine::Color::FromBytes(84, 160, 84);
        const engine::Color wall = engine::Color::FromBytes(96, 104, 122);
        const engine::Color wallTop = engine::Color::FromBytes(132, 142, 164);
        const engine::Color crate = engine::Color::FromBytes(186, 122, 64);
        const engine::Color crateBand = engine::Color::FromBytes(140, 86, 40);
        for (int y = -ArenaHalfHeight; y <= ArenaHalfHeight; ++y) {
            for (int x = -ArenaHalfWidth; x <= ArenaHalfWidth; ++x) {
                const float fx = static_cast<float>(x);
                const float fy = static_cast<float>(y);
                // Lower rows in front, as in a level: depth follows y.
                const float depth = 10.0f + fy * 0.01f;
                const bool border = std::abs(x) == ArenaHalfWidth || std::abs(y) == ArenaHalfHeight;
                const bool pillar = x % 2 == 0 && y % 2 == 0;
                if (border || pillar) {
                    Tile(queue, fx, fy, wall, depth, 1.0f);
                    Tile(queue, fx, fy + 0.08f, wallTop, depth - 0.001f, 0.8f);
                } else if (IsCrate(x, y)) {
                    Tile(queue, fx, fy, crate, depth, 0.9f);
                    Tile(queue, fx, fy, crateBand, depth - 0.001f, 0.5f);
                } else {
                    Tile(queue, fx, fy, (x + y) % 2 == 0 ? grassA : grassB, 20.0f, 1.0f);
                }
            }
        }
    }

    // A fixed scatter of soft blocks that leaves the corridors around the hero and the flames open.
    static bool IsCrate(int x, int y) {
        if (y <= -1 && y >= -5 && x >= -10 && x <= 6) {
            return false;
        }
        const unsigned hash =
            (static_cast<unsigned>(x + 20) * 73856093u) ^ (static_cast<unsigned>(y + 20) * 19349663u);
        return hash % 5 == 0;
    }

    void DrawHeroAndFlames(engine::DrawQueue& queue) const {
        // The hero two tiles left of a bursting bomb, whose flames run along its row and column.
        const engine::Color flame = engine::Color::FromBytes(255, 140, 40);
        const engine::Color core = engine::Color::FromBytes(255, 236, 140);
        const engine::Vec2 burst{1.0f, -3.0f};
        for (int reach = -2; reach <= 2; ++reach) {
            const float r = static_cast<float>(reach);
            for (engine::Vec2 cell :
                 {engine::Vec2{burst.x + r, burst.y}, engine::Vec2{burst.x, burst.y + r}}) {
                if (cell.y < -5.0f || cell.y > -1.0f) {
                    continue;
                }
                Tile(queue, cell.x, cell.y, flame, 5.0f, 0.86f);
                Tile(queue, cell.x, cell.y, core, 4.9f, 0.44f);
            }
        }
        const engine::Vec2 hero{-4.0f, -3.0f};
        const float bob = 0.04f * std::sin(_seconds * 6.0f);
        auto circle = [&](engine::Vec2 at, float radius, engine::Color color, float depth) {
            engine::DrawItem item = engine::DrawItem::Circle(at, radius, color);
            item.depth = depth;
            queue.Submit(engine::DrawLayer::World, item);
        };
        circle({hero.x, hero.y - 0.42f}, 0.3f, engine::Color{0.0f, 0.0f, 0.0f, 0.25f}, 3.0f);
        circle({hero.x, hero.y + bob}, 0.4f, engine::Color::FromBytes(245, 245, 250), 2.9f);
        circle({hero.x, hero.y + 0.3f + bob}, 0.16f, engine::Color::FromBytes(235, 64, 90), 2.8f);
        circle({hero.x - 0.13f, hero.y + 0.02f + bob}, 0.07f, engine::Color::FromBytes(30, 34, 52), 2.8f);
        circle({hero.x + 0.13f, hero.y + 0.02f + bob}, 0.07f, engine::Color::FromBytes(30, 34, 52), 2.8f);
    }

    static void DrawTitle(engine::DrawQueue& queue) {
        // 5×7 block letters of the game's name.
        static const char* const Letters[8][7] = {
            {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
            {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
            {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
            {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
            {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."},  // G
            {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
            {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"},  // I
            {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
        };
        const float cell = 14.0f;
        const float letterWidth = 5 * cell;
        const float gap = 18.0f;
        const float width = 8 * letterWidth + 7 * gap;
        const float left = 640.0f - width * 0.5f;
        const float top = 150.0f;

        engine::DrawItem panel =
            engine::DrawItem::Rectangle({640.0f, top + 3.5f * cell}, {width + 80.0f, 7 * cell + 70.0f},
                                        engine::Color{0.05f, 0.06f, 0.12f, 0.78f});
        queue.Submit(engine::DrawLayer::Ui, panel);
        engine::DrawItem rim = panel;
        rim.kind = engine::DrawKind::OutlineRect;
        rim.tint = engine::Color::FromBytes(255, 196, 64);
        rim.lineWidth = 4.0f;
        queue.Submit(engine::DrawLayer::Ui, rim);

        const engine::Color shadow = engine::Color::FromBytes(120, 36, 24);
        const engine::Color face = engine::Color::FromBytes(255, 214, 92);
        for (int pass = 0; pass < 2; ++pass) {
            const float offset = pass == 0 ? 5.0f : 0.0f;
            for (int letter = 0; letter < 8; ++letter) {
                for (int row = 0; row < 7; ++row) {
                    for (int column = 0; column < 5; ++column) {
                        if (Letters[letter][row][column] != '#') {
                            continue;
                        }
                        const float x = left + letter * (letterWidth + gap) + (column + 0.5f) * cell + offset;
                        const float y = top + (row + 0.5f) * cell + offset;
                        queue.Submit(engine::DrawLayer::Ui,
                                     engine::DrawItem::Rectangle({x, y}, {cell - 1.0f, cell - 1.0f},
                                                                 pass == 0 ? shadow : face));
                    }
                }
            }
        }
    }

    void DrawBomb(engine::DrawQueue& queue, engine::Vec2 center) const {
        const float flicker = 0.5f + 0.5f * std::sin(_seconds * 18.0f);
        engine::DrawItem fuse = engine::DrawItem::Rectangle(
            {center.x + 34.0f, center.y - 62.0f}, {10.0f, 44.0f}, engine::Color::FromBytes(150, 110, 70));
        fuse.rotation = -30.0f;
        queue.Submit(engine::DrawLayer::Ui, fuse);
        queue.Submit(engine::DrawLayer::Ui,
                     engine::DrawItem::Circle({center.x + 46.0f, center.y - 84.0f}, 10.0f + 6.0f * flicker,
                                              engine::Color{1.0f, 0.55f, 0.1f, 0.9f}));
        queue.Submit(engine::DrawLayer::Ui,
                     engine::DrawItem::Circle({center.x + 46.0f, center.y - 84.0f}, 5.0f,
                                              engine::Color{1.0f, 0.95f, 0.6f, 1.0f}));
        queue.Submit(engine::DrawLayer::Ui,
                     engine::DrawItem::Rectangle({center.x + 22.0f, center.y - 46.0f}, {30.0f, 18.0f},
                                                 engine::Color::FromBytes(70, 76, 96)));
        queue.Submit(engine::DrawLayer::Ui,
                     engine::DrawItem::Circle(center, 58.0f, engine::Color::FromBytes(34, 38, 56)));
        queue.Submit(engine::DrawLayer::Ui,
                     engine::DrawItem::Circle({center.x - 18.0f, center.y - 20.0f}, 14.0f,
                                              engine::Color{1.0f, 1.0f, 1.0f, 0.35f}));
    }

    engine::App& _app;
    float _seconds = 0.0f;
};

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
                 const engine::App& app) {
    // No level is played in this mode, so the run is unfinished whatever happened.
    game::RunReport report;
    report.seed = options.seed;
    report.simulatedSeconds = app.SimulatedSeconds();
    report.frames = app.FrameCount();
    report.Write(file);
}

// Options the command line already accepts but that nothing in this build acts on yet.
void WarnAboutPendingOptions(const game::CommandLineOptions& options) {
    const std::pair<const char*, bool> pending[] = {
        {"--autoplay without --level", options.autoplay && !options.level && !options.levelConfig},
        {"--demo", options.demo.has_value() && *options.demo != game::ToolkitDemo::DemoName},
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

    engine::App app(engine::AppOptions{.headless = options.headless});
    app.Scenes().Register("PlaceholderScene", [&app](engine::Scene& scene) {
        scene.CreateNode("Placeholder").AddBehaviour<PlaceholderScreen>(app);
    });
    app.Scenes().LoadScene("PlaceholderScene").Result();

    // Start-up proper: saved data in the data folder, then the splash screen, which starts the
    // framework and every service and then fades over to the menu. It replaces the placeholder
    // before the first frame.
    engine::SetSharedPreferences(
        engine::OpenPreferences(options.dataDir.value_or(DefaultDataDir()) / "prefs.sqlite3"));
    // --level N / --level-config FILE: the developer level runner plays that one level (also
    // headless with --autoplay) and writes its own report.
    if (options.level || options.levelConfig) {
        return game::LevelRunner::Run(app, options);
    }

    if (options.demo == game::ToolkitDemo::DemoName) {
        // --demo toolkit: the engine toolkit's demo scene instead of the game's start-up.
        game::ToolkitDemo::Register(app);
        app.Scenes().LoadScene(game::ToolkitDemo::SceneName).Result();
    } else {
        game::SplashScene::RegisterScenes(app);
        app.Scenes().LoadScene(game::SplashScene::SceneName).Result();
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
    try {
        return RunGame(*parsed.options);
    } catch (const std::exception& error) {
        std::cerr << "boomgrid: " << error.what() << '\n';
        return 1;
    }
}
