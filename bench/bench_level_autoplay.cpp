// How fast a headless autoplayed level runs: the bot plays campaign level 0 with the game's actors
// (no pictures, no sound) in frames of 1/60 s until the level ends or five simulated minutes pass.
// "sim_per_wall" is simulated seconds per wall-clock second; the headless runs of tests and the
// bot want it at 1000 or more.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/silent_audio.h"
#include "framework/core/audio_manager.h"
#include "game/app/command_line.h"
#include "game/app/level_runner.h"
#include "game/level/config_manager.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/random/random.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"

namespace {

void BM_AutoplayLevel(benchmark::State& state) {
    engine::Assets::SetRoot(BOOMGRID_SOURCE_DIR "/assets");
    const auto config = std::make_shared<game::DefaultConfigManager>(game::DefaultConfigManager::LoadAsset());
    const auto levels = game::LevelRunner::LoadLevels(game::CommandLineOptions{});
    double simulated = 0.0;
    double wall = 0.0;
    uint32_t seed = 1;
    for (auto _ : state) {
        engine::SeedSharedRandom(seed++);
        engine::Scene scene("AutoplayBench");
        engine::CameraController camera;
        camera.SetOrthographicHalfHeight(5.625f);
        camera.SetAspect(16.0f / 9.0f);
        game::LevelRunner::Settings settings;
        settings.Builder.Levels = levels;
        settings.Builder.Config = config;
        settings.Builder.Services.AudioManager = std::make_shared<bench::SilentAudio>();
        settings.Builder.Camera = &camera;
        settings.Autoplay = true;
        game::LevelRunner& runner =
            scene.CreateNode("Runner").AddBehaviour<game::LevelRunner>(std::move(settings));
        const auto start = std::chrono::steady_clock::now();
        while (!runner.IsOver() && runner.Report().simulatedSeconds < 300.0) {
            runner.Update(1.0f / 60.0f);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += runner.Report().simulatedSeconds;
        benchmark::DoNotOptimize(runner.Report().steps);
    }
    state.counters["sim_per_wall"] = simulated / wall;
    state.counters["sim_seconds"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    engine::Assets::SetRoot({});
}
BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
