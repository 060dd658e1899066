// What a still screen of the UI costs each frame: the settings dialog (the busiest shipped layout)
// on a canvas, with the game's fonts and UI atlas. "queue" is the canvas's input routing plus turning
// the widgets into draw items, which runs every frame; "paint" adds drawing them with the software
// renderer the game uses headless. Allocations per frame are reported for the queue pass, which must
// make none while nothing changes.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "bench/support/allocation_counter.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/text/text_renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layout.h"

namespace {

struct Stage {
    Stage() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        engine::Assets::SetRoot(BOOMGRID_ASSET_DIR);
        renderer = std::make_unique<engine::Renderer>(nullptr);
        text = std::make_unique<engine::TextRenderer>(renderer->Native(), BOOMGRID_ASSET_DIR);
        sprites.Load(renderer->Native(), std::filesystem::path(BOOMGRID_ASSET_DIR) / "Atlases" / "UI.json");
        scene = std::make_unique<engine::Scene>("BenchUi");
        auto& canvas = scene->CreateNode("Canvas").AddBehaviour<engine::Canvas>(
            engine::UiContext{.input = &input, .text = text.get(), .sprites = &sprites});
        engine::Layout::Instantiate("Prefabs/UI/SettingsDialog", canvas.GetNode());
    }
    ~Stage() {
        scene.reset();
        text.reset();
        sprites = engine::SpriteLibrary();
        renderer.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Queue() {
        input.BeginFrame();
        scene->Update(1.0f / 60.0f);
        renderer->BeginFrame();
        scene->Draw(renderer->Queue());
    }

    engine::InputState input;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::TextRenderer> text;
    engine::SpriteLibrary sprites;
    std::unique_ptr<engine::Scene> scene;
};

void BM_StillDialogQueue(benchmark::State& state) {
    Stage stage;
    for (int frame = 0; frame < 10; ++frame) {
        stage.Queue();
        stage.renderer->EndFrame();
    }
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        stage.Queue();
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StillDialogQueue);

void BM_StillDialogPaint(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        stage.Queue();
        stage.renderer->EndFrame();
    }
}
BENCHMARK(BM_StillDialogPaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
