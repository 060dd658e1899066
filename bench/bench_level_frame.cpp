// What one frame of a level costs the way the game runs it: the app's headless frame (events, the
// scheduler, the scene's update pass) with the developer level runner in its scene, which steps
// the level view, its fixed simulation steps with physics, the game's actors and their strategies.
// Nothing is drawn and the hero stands still, so what is measured is the cost of a level while
// little happens on it.
//
// The big map is 201 x 201 tiles: a border, a pillar on every even crossing, soft blocks on about
// a third of the open cells (some 20,000 blocks in all) and 200 wandering monsters; the hero sits in
// a pocket of its own at the bottom left, out of their reach. A frame there should cost about what
// a frame of a small map with as many monsters costs: blocks that do nothing cost nothing.
//
// The campaign levels are measured the same way for comparison. Next to the time each reports how
// many heap allocations a frame makes, counted by replacing the global operator new.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/silent_audio.h"
#include "game/actors/blocks/block.h"
#include "game/actors/monsters/monster.h"
#include "game/app/command_line.h"
#include "game/app/level_runner.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "platform/engine/app/app.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/random/random.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"

namespace {

namespace fs = std::filesystem;

/// Global tile ids of the shipped tileset (its first id is 1, so a tile type's id plus one).
constexpr int kFloor = 2;
constexpr int kHardBlock = 4;
constexpr int kPillar = 49;
constexpr int kSoftBlock = 3;
constexpr int kHeroStart = 9;
constexpr int kExit = 10;
constexpr int kMushRoom = 181;

/// Writes a forest level of `size` x `size` tiles with `monsters` wanderers into `folder` and
/// returns its configuration file. The same arguments always give the same map.
fs::path WriteBigLevel(const fs::path& folder, int size, int monsters) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    // Rows with y growing upwards, as the game counts them; the file lists the top row first.
    using Layer = std::vector<std::vector<int>>;
    Layer blocks(static_cast<size_t>(size), std::vector<int>(static_cast<size_t>(size), 0));
    Layer overlay = blocks;
    Layer actors = blocks;
    const auto at = [](Layer& layer, int x, int y) -> int& {
        return layer[static_cast<size_t>(y)][static_cast<size_t>(x)];
    };
    std::vector<std::pair<int, int>> open;
    std::vector<std::pair<int, int>> softs;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int& block = at(blocks, x, y);
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1) {
                block = kHardBlock;
            } else if (x % 2 == 0 && y % 2 == 0) {
                block = kPillar;
            } else if (x + y > 4 && chance(random) < 0.3f) {
                block = kSoftBlock;
                softs.emplace_back(x, y);
            } else if (x + y > 12) {
                open.emplace_back(x, y);
            }
        }
    }
    // The hero's pocket.
    at(blocks, 1, 1) = 0;
    at(blocks, 2, 1) = kHardBlock;
    at(blocks, 1, 2) = kHardBlock;
    at(actors, 1, 1) = kHeroStart;
    std::shuffle(open.begin(), open.end(), random);
    for (int i = 0; i < monsters && static_cast<size_t>(i) < open.size(); ++i) {
        at(actors, open[static_cast<size_t>(i)].first, open[static_cast<size_t>(i)].second) = kMushRoom;
    }
    const auto [exitX, exitY] = softs[softs.size() / 2];
    at(overlay, exitX, exitY) = kExit;

    const std::string name = "big_" + std::to_string(size);
    std::ofstream map(folder / (name + ".tmx"));
    map << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
        << R"(<map version="1.10" orientation="orthogonal" renderorder="right-down" width=")" << size
        << R"(" height=")" << size << R"(" tilewidth="64" tileheight="64" infinite="0">)" << '\n'
        << R"( <tileset firstgid="1" source=")"
        << fs::absolute(BOOMGRID_SOURCE_DIR "/assets/Maps/tileset.tsx").string() << R"("/>)" << '\n';
    const Layer floor(static_cast<size_t>(size), std::vector<int>(static_cast<size_t>(size), kFloor));
    int id = 0;
    for (const auto& [layerName, layer] : {std::pair<const char*, const Layer*>{"Background", &floor},
                                           {"Blocks", &blocks},
                                           {"Overlay", &overlay},
                                           {"Actors", &actors}}) {
        map << R"( <layer id=")" << ++id << R"(" name=")" << layerName << R"(" width=")" << size
            << R"(" height=")" << size << R"(">)"
            << "\n  <data encoding=\"csv\">\n";
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                map << (*layer)[static_cast<size_t>(y)][static_cast<size_t>(x)]
                    << (x + 1 < size || y > 0 ? "," : "");
            }
            map << '\n';
        }
        map << "</data>\n </layer>\n";
    }
    map << "</map>\n";
    const fs::path config = folder / (name + ".json");
    // The longest clock a level file may give, so the clock never ends a measured level.
    std::ofstream(config)
        << R"({"map": ")" << name
        << R"(", "bgm": "Forest1", "duration": 86400.0, "monsters": [], "bg": "Backgrounds/forest"})";
    return config;
}

/// The game's headless app with the level runner playing `levels[level]`, nobody at the keys.
class RunnerFrames {
  public:
    RunnerFrames(std::vector<std::shared_ptr<game::ILevelConfig>> levels, int32_t level)
        : _app(engine::AppOptions{.headless = true, .drawWhenHeadless = false}) {
        engine::SeedSharedRandom(1);
        _camera.SetOrthographicHalfHeight(5.625f);
        _camera.SetAspect(16.0f / 9.0f);
        auto config = std::make_shared<game::DefaultConfigManager>(game::DefaultConfigManager::LoadAsset());
        _app.Scenes().Register(
            "BenchLevel", [this, levels = std::move(levels), level, config](engine::Scene& scene) {
                game::LevelRunner::Settings settings;
                settings.Builder.Levels = levels;
                settings.Level = level;
                settings.Builder.Config = config;
                settings.Builder.Services.AudioManager = std::make_shared<bench::SilentAudio>();
                settings.Builder.Camera = &_camera;
                _runner = &scene.CreateNode("Runner").AddBehaviour<game::LevelRunner>(std::move(settings));
            });
        _app.Scenes().LoadScene("BenchLevel").Result();
    }
    ~RunnerFrames() { _app.Scenes().UnloadCurrent(); }
    RunnerFrames(const RunnerFrames&) = delete;
    RunnerFrames& operator=(const RunnerFrames&) = delete;

    void Frame() { _app.RunFrames(1); }
    game::IEntityManager& Entities() { return _runner->View().LevelManager().EntityManager(); }

  private:
    engine::CameraController _camera;
    engine::App _app;
    game::LevelRunner* _runner = nullptr;
};

void MeasureFrames(benchmark::State& state, RunnerFrames& frames) {
    // Two seconds of play: every pool, list and Box2D buffer at its working size.
    for (int i = 0; i < 120; ++i) {
        frames.Frame();
    }
    const long before = bench::AllocationCount();
    long count = 0;
    for (auto _ : state) {
        frames.Frame();
        ++count;
    }
    const long allocations = bench::AllocationCount() - before;
    game::IEntityManager& entities = frames.Entities();
    state.counters["entities"] = static_cast<double>(entities.Entities().size());
    state.counters["blocks"] = static_cast<double>(entities.FindEntities<game::Block>().size());
    state.counters["monsters"] = static_cast<double>(entities.FindEntities<game::Monster>().size());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(count);
}

/// A frame of the 201 x 201 map with 200 monsters.
void BM_BigMapFrame(benchmark::State& state) {
    engine::Assets::SetRoot(BOOMGRID_SOURCE_DIR "/assets");
    const fs::path folder = fs::temp_directory_path() / "boomgrid_bench_level_frame";
    fs::create_directories(folder);
    game::CommandLineOptions options;
    options.levelConfig = WriteBigLevel(folder, static_cast<int>(state.range(0)), 200);
    {
        RunnerFrames frames(game::LevelRunner::LoadLevels(options), 0);
        MeasureFrames(state, frames);
    }
    fs::remove_all(folder);
    engine::Assets::SetRoot({});
}
BENCHMARK(BM_BigMapFrame)->Arg(201)->Unit(benchmark::kMicrosecond);

/// A frame of campaign level `range(0)`: the first forest level, a later one and a boss level.
void BM_CampaignLevelFrame(benchmark::State& state) {
    engine::Assets::SetRoot(BOOMGRID_SOURCE_DIR "/assets");
    {
        RunnerFrames frames(game::LevelRunner::LoadLevels(game::CommandLineOptions{}),
                            static_cast<int32_t>(state.range(0)));
        MeasureFrames(state, frames);
    }
    engine::Assets::SetRoot({});
}
BENCHMARK(BM_CampaignLevelFrame)->Arg(0)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
