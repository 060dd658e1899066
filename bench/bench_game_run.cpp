// The game's own command-line path, measured as a player or a script runs it: the options parsed
// from a real command line, the app made from them (start-up included), and the level runner
// playing with its art and the autoplay bot, through the app's whole frame (events, scheduler, the
// scene walk, the level's steps and, when drawn, the frame's painting).
//
//   BM_CommandLineAutoplay: "--headless --level N --autoplay --seed S" to the level's end;
//     sim_per_wall is simulated seconds per wall-clock second, start-up included.
//   BM_FrameAllocations: heap allocations per frame of level 1, headless: first arg 2 drawn with
//     the bot playing (a drawn frame's), 1 undrawn with the bot (the steps', bot included), 0
//     undrawn with nobody at the keys (the steps' without the bot, whose own share is the
//     difference to 1). Second arg 0 counts between the third and the sixth simulated second, 1
//     from the tenth to the seventieth, which takes in the first time each thing happens: the
//     first explosions, deaths and boosters, the exit's hint (about 20 s of wall time drawn).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "game/app/command_line.h"
#include "game/app/level_runner.h"
#include "platform/engine/app/app.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/engine/random/random.h"

namespace {

game::CommandLineOptions Parse(const std::vector<std::string>& arguments) {
    game::CommandLineResult parsed = game::ParseCommandLine(arguments);
    if (!parsed.options) {
        throw std::runtime_error(parsed.message);
    }
    return *parsed.options;
}

// What main() does for a level run, from the parsed options on.
void RunLevel(const game::CommandLineOptions& options, bool drawn,
              const std::function<void(engine::App&)>& prepare = {}) {
    engine::SeedSharedRandom(*options.seed);
    engine::App app(engine::AppOptions{.headless = true, .drawWhenHeadless = drawn});
    engine::SetSharedPreferences(std::make_shared<engine::MemoryPreferences>());
    if (prepare) {
        prepare(app);
    }
    game::LevelRunner::Run(app, options);
}

void BM_CommandLineAutoplay(benchmark::State& state) {
    engine::Assets::SetRoot(BOOMGRID_ASSET_DIR);
    engine::PlatformLog::Configure({}, engine::LogKind::Error);
    double simulated = 0.0;
    double wall = 0.0;
    int seed = 1;
    for (auto _ : state) {
        const game::CommandLineOptions options =
            Parse({"--headless", "--level", std::to_string(state.range(0)), "--autoplay", "--seed",
                   std::to_string(seed++), "--max-seconds", "300"});
        double seconds = 0.0;
        const auto start = std::chrono::steady_clock::now();
        RunLevel(options, false, [&seconds](engine::App& app) {
            app.AddFrameHook([&seconds, &app](float) { seconds = app.SimulatedSeconds(); });
        });
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += seconds;
    }
    state.counters["sim_per_wall"] = simulated / wall;
    state.counters["sim_seconds"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    engine::Assets::SetRoot({});
}
BENCHMARK(BM_CommandLineAutoplay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FrameAllocations(benchmark::State& state) {
    engine::Assets::SetRoot(BOOMGRID_ASSET_DIR);
    engine::PlatformLog::Configure({}, engine::LogKind::Error);
    const bool drawn = state.range(0) == 2;
    const bool bot = state.range(0) != 0;
    const bool wholeLevel = state.range(1) == 1;
    const std::uint64_t From = wholeLevel ? 600 : 180;
    const std::uint64_t To = wholeLevel ? 4200 : 360;
    const std::string until = wholeLevel ? "70.5" : "6.5";
    long allocations = 0;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "bench_game_run.png";
    for (auto _ : state) {
        std::vector<std::string> arguments{"--headless", "--level", "1", "--seed", "1"};
        if (bot) {
            arguments.emplace_back("--autoplay");
        }
        if (drawn) {
            // As a run that takes a screenshot is drawn: every frame painted, the last one saved.
            arguments.insert(arguments.end(), {"--screenshot", shot.string(), "--at-seconds", until});
        } else {
            arguments.insert(arguments.end(), {"--max-seconds", until});
        }
        const game::CommandLineOptions options = Parse(arguments);
        long atFrom = 0;
        long atTo = 0;
        RunLevel(options, drawn, [&](engine::App& app) {
            // Reading a counter from a hook allocates nothing itself.
            app.AddFrameHook([&atFrom, &atTo, &app, From, To](float) {
                if (app.FrameCount() == From) {
                    atFrom = bench::AllocationCount();
                } else if (app.FrameCount() == To) {
                    atTo = bench::AllocationCount();
                }
            });
        });
        if (atTo == 0) {
            state.SkipWithError("the level ended before the last counted frame");
        }
        allocations += atTo - atFrom;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * (To - From));
    std::filesystem::remove(shot);
    engine::Assets::SetRoot({});
}
BENCHMARK(BM_FrameAllocations)
    ->ArgsProduct({{2, 1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
