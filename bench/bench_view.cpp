// Per-frame cost of turning scene nodes into draw items and painting them: a level-sized tile layer
// and a crowd of skeletons, queued and then painted with the software renderer the game uses
// headless. Both run every frame, so they must stay well below a frame's 16 ms.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/tilemap/tile_layer.h"
#include "platform/engine/view/skeleton_renderer.h"
#include "platform/engine/view/tile_layer_renderer.h"
#include "platform/engine/view/view_context.h"

namespace {

// The attachment names must match sprites that Stage puts in its atlas. The head swings from 4 to
// -4 and back within the 0.5 s duration, and its first and last keys are equal, so the loop has no
// jump. The root only carries the other bones and has no slot.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.1},
            {"name": "head", "parent": "body", "y": 0.4}, {"name": "foot", "parent": "root", "x": 0.1}],
  "slots": [{"name": "foot", "bone": "foot", "attachment": "Tiles/0"},
            {"name": "body", "bone": "body", "attachment": "Tiles/1"},
            {"name": "head", "bone": "head", "attachment": "Tiles/2"}],
  "animations": {"walk": {"duration": 0.5,
    "bones": {"head": {"rotate": [{"time": 0, "angle": 4}, {"time": 0.25, "angle": -4}, {"time": 0.5, "angle": 4}]}}}}
})";

// SDL, an off-screen renderer and an atlas of eight 64-pixel tiles called "Tiles/0" to "Tiles/7".
struct Stage {
    // The order follows the dependencies: the video driver before SDL starts, the renderer before
    // the texture made with it, and the sprites and camera before the view context that is built
    // from them.
    Stage() {
        // SDL reads this variable when video starts, so it must be set first. The dummy driver
        // needs no display, and the final 1 overrides a value already in the environment.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        renderer = std::make_unique<engine::Renderer>(nullptr);
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 8 * 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        std::vector<engine::Sprite> tiles;
        for (int i = 0; i < 8; ++i) {
            const SDL_Rect rect{i * 64, 0, 64, 64};
            // Gives each tile its own colour while keeping the channels within a byte: tile 7 gets
            // red 210 and blue 45.
            SDL_FillRect(page, &rect, SDL_MapRGBA(page->format, 30 * i, 200, 255 - 30 * i, 255));
            tiles.push_back({"Tiles/" + std::to_string(i), rect, std::nullopt});
        }
        // SDL copies the pixels into the texture, which is why the page can be freed straight
        // away.
        engine::TexturePtr texture(SDL_CreateTextureFromSurface(renderer->Native(), page));
        SDL_FreeSurface(page);
        sprites.Add(engine::SpriteAtlas("Bench", std::move(texture), std::move(tiles), 64));
        view = std::make_unique<engine::ViewContext>(sprites, renderer->Camera());
        // With a half height of 6 around y = 6, the camera covers y from 0 to 12, which spans the
        // level's rows.
        renderer->Camera().SetCenter({12.0f, 6.0f});
        renderer->Camera().SetHalfHeight(6.0f);
    }
    // The explicit order matters, since members would otherwise be destroyed only after SDL video
    // has shut down. The scene goes first because its behaviours draw through the view and
    // sprites. Assigning an empty library then releases the atlas texture while its renderer still
    // exists, and the renderer goes before SDL quits.
    ~Stage() {
        scene.reset();
        sprites = engine::SpriteLibrary();
        renderer.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::unique_ptr<engine::Renderer> renderer;
    engine::SpriteLibrary sprites;
    std::unique_ptr<engine::ViewContext> view;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Bench");
};

// A full 24×13 level floor plus a wall layer with every other cell filled.
void AddLevelLayers(Stage& stage, engine::TileLayer& floor, engine::TileLayer& walls) {
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 24; ++x) {
            // The floor alternates between tiles 0 and 1 like a chessboard and leaves no cell
            // empty, 24 * 13 = 312 in all.
            floor.SetCell(x, y, "tileset", (x + y) % 2);
            if ((x + y) % 2 == 0) {
                // Walls use tiles 2 to 7, so the two layers together touch all eight sprites of
                // the atlas. The flips vary by column and row: x = 3, y = 1 gives tile 5 with only
                // the first flag set.
                walls.SetCell(x, y, "tileset", 2 + x % 6, {x % 3 == 0, false, y % 2 == 0});
            }
        }
    }
    stage.scene->CreateNode("Floor").AddBehaviour<engine::TileLayerRenderer>(*stage.view, floor);
    stage.scene->CreateNode("Walls")
        .AddBehaviour<engine::TileLayerRenderer>(*stage.view, walls)
        .SetRowDepth(0.01f);
}

void AddSkeletons(Stage& stage, int count) {
    // Parsed once and handed to every actor, so the skeleton count does not multiply the parsing
    // work.
    const auto data = engine::SkeletonData::Parse(kSkeleton, "bench.json");
    for (int i = 0; i < count; ++i) {
        engine::Node& node = stage.scene->CreateNode("Actor");
        // Fills rows of 24 from the bottom left: actor 30 stands at x = 6, y = 1. Forty actors
        // take one full row and 16 places of the next.
        node.SetLocalPosition(static_cast<float>(i % 24), static_cast<float>(i / 24), 0.0f);
        // Each actor plays its own animation, but all start together and advance by the same time,
        // so they stay in step.
        node.AddBehaviour<engine::SkeletonRenderer>(*stage.view, data).Animation().Play("walk", true);
    }
}

// Measures updating and queueing alone, since EndFrame is never called. The layers and actors are
// set up once before the loop.
void BM_QueueLevelAndActors(benchmark::State& state) {
    Stage stage;
    engine::TileLayer floor("Floor");
    engine::TileLayer walls("Walls");
    AddLevelLayers(stage, floor, walls);
    AddSkeletons(stage, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        stage.scene->Update(1.0f / 60.0f);
        stage.renderer->BeginFrame();
        stage.scene->Draw(stage.renderer->Queue());
        // Reading the count gives the queued items a visible use, so the compiler has to keep the
        // work that produced them.
        benchmark::DoNotOptimize(stage.renderer->Queue().Count(engine::DrawLayer::World));
    }
}
// The run with 0 actors shows the cost of the tile layers alone, so subtracting it from the run
// with 40 leaves the cost of the skeletons.
BENCHMARK(BM_QueueLevelAndActors)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_QueueAndPaintLevelAndActors(benchmark::State& state) {
    Stage stage;
    engine::TileLayer floor("Floor");
    engine::TileLayer walls("Walls");
    AddLevelLayers(stage, floor, walls);
    AddSkeletons(stage, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The animations advance first, so the items queued by Draw show the new pose. BeginFrame
        // has to come before Draw and EndFrame after it, because EndFrame paints what was queued
        // between them.
        stage.scene->Update(1.0f / 60.0f);
        stage.renderer->BeginFrame();
        stage.scene->Draw(stage.renderer->Queue());
        stage.renderer->EndFrame();
    }
}
// Uses the same 40 actors as the queue-only benchmark, so the difference between the two is the
// cost of painting. Mind the units: this one reports milliseconds, the other microseconds.
BENCHMARK(BM_QueueAndPaintLevelAndActors)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
