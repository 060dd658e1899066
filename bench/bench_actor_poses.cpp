// The cost of posing the game's own actors each frame, from the shipped skeleton files. The monsters
// share one file (every pose walks all fourteen monsters' bones and skips the slots of the other
// thirteen), so this is the figure to watch when monsters are added.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/animation/skeleton_data.h"

namespace {

std::shared_ptr<const engine::SkeletonData> Load(const char* file) {
    return engine::SkeletonData::LoadFile(std::filesystem::path(BOOMGRID_SOURCE_DIR) / "assets" /
                                          "Animations" / file);
}

// One frame of a level with `state.range(0)` actors, each advancing its animation and posing.
void Run(benchmark::State& state, const char* file, const std::string& skin, const std::string& animation) {
    const auto data = Load(file);
    std::vector<engine::SkeletonAnimation> actors;
    for (int64_t i = 0; i < state.range(0); ++i) {
        actors.emplace_back(data);
        actors.back().SetSkin(skin);
        actors.back().Play(animation, true);
        actors.back().Update(0.037f * static_cast<float>(i));
    }
    for (auto _ : state) {
        for (engine::SkeletonAnimation& actor : actors) {
            actor.Update(1.0f / 60.0f);
            benchmark::DoNotOptimize(actor.Pose());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PoseMonsters(benchmark::State& state) {
    Run(state, "monsters.json", "Bee", "Bee move side");
}
void BM_PoseHeroes(benchmark::State& state) {
    Run(state, "hero.json", "Serena", "walk side");
}
void BM_PoseBosses(benchmark::State& state) {
    Run(state, "bosses.json", "BossGalaxy", "BossGalaxy move");
}

BENCHMARK(BM_PoseMonsters)->Arg(1)->Arg(30);
BENCHMARK(BM_PoseHeroes)->Arg(1);
BENCHMARK(BM_PoseBosses)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
