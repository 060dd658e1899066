// How long the build-time asset tools take: the whole sound set must render in seconds.
#include <benchmark/benchmark.h>

#include "tools/atlas/atlas_builder.h"
#include "tools/synth/synthesizer.h"

namespace {

const std::filesystem::path kAudio = std::filesystem::path(BOOMGRID_SOURCE_DIR) / "assets" / "Audio";

void RenderClip(benchmark::State& state, const char* name) {
    // Loaded once, ahead of the timed loop, so reading the clip and its instruments from disk does
    // not count towards the render time.
    const tools::synth::SoundSource source =
        tools::synth::LoadSoundSource(kAudio / name, kAudio / "instruments.json");
    for (auto _ : state) {
        benchmark::DoNotOptimize(tools::synth::Render(source).samples.data());
    }
}
BENCHMARK_CAPTURE(RenderClip, explosion_effect, "sfx-bomb-explosion.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderClip, menu_music_24s, "bgm-menu.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderClip, lava_boss_music_24s, "bgm-lava-boss.json")->Unit(benchmark::kMillisecond);

// Packing a page of many tile-sized sprites, as a full theme atlas will have.
void PackAtlas(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The sprites are moved into BuildAtlas, so each iteration needs a fresh set; the timer is
        // paused while their surfaces are made and filled.
        state.PauseTiming();
        std::vector<tools::atlas::SpriteImage> sprites;
        for (int i = 0; i < count; ++i) {
            // Widths cycle through 64, 96 and 128 pixels at a fixed height of 64, so sprite 4 is
            // 64 + 1 * 32 = 96 wide.
            tools::atlas::SurfacePtr pixels(
                SDL_CreateRGBSurfaceWithFormat(0, 64 + (i % 3) * 32, 64, 32, SDL_PIXELFORMAT_RGBA32));
            SDL_FillRect(pixels.get(), nullptr, 0xff336699u);
            sprites.push_back({"sprite_" + std::to_string(i), std::move(pixels), std::nullopt});
        }
        state.ResumeTiming();
        // The atlas is a temporary that dies at the end of this statement, so freeing it is timed
        // too.
        benchmark::DoNotOptimize(tools::atlas::BuildAtlas("Bench", std::move(sprites), {}).image.get());
    }
}
BENCHMARK(PackAtlas)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
