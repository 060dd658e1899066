// How long reading a level-sized and a large Tiled map takes, and rebuilding a layer's drawing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/tilemap/tiled_map_loader.h"
#include "platform/engine/tilemap/tiled_map_writer.h"

namespace {

namespace fs = std::filesystem;

/// A square map of `side` cells with three layers in the shape of a level: a full floor, blocks on
/// every other cell, a few objects.
engine::TiledMap MakeMap(int32_t side) {
    engine::TiledMap map(side, side, 16, 16);
    // Global ids start at 1 because Tiled keeps 0 for an empty cell. The tile numbers used below,
    // 1, 2 and 180, all stay under TileCount.
    map.AddTileset(engine::TiledTileset{.Name = "tileset",
                                        .FirstGid = 1,
                                        .TileCount = 200,
                                        .Columns = 10,
                                        .TileWidth = 16,
                                        .TileHeight = 16});
    engine::TileLayer floor("Floor", engine::CellRect{0, 0, side, side});
    engine::TileLayer blocks("Blocks", engine::CellRect{0, 0, side, side});
    engine::TileLayer objects("Objects", engine::CellRect{0, 0, side, side});
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            // Mirrors every third diagonal, such as (0, 0), (1, 2) and (3, 0), so the map holds
            // flipped as well as plain cells.
            floor.SetCell(x, y, "tileset", 1, engine::TileFlips{.Horizontal = (x + y) % 3 == 0});
            if ((x + y) % 2 == 0) {
                blocks.SetCell(x, y, "tileset", 2);
            }
            // Scatters an object over about one cell in 31: (0, 0) matches, and so does (4, 3),
            // where 28 + 3 = 31.
            if ((x * 7 + y) % 31 == 0) {
                objects.SetCell(x, y, "tileset", 180);
            }
        }
    }
    // The layers are added only once filled, and their order matters: BM_RebuildLayer takes index
    // 0 and expects the full floor.
    map.AddLayer(floor);
    map.AddLayer(blocks);
    map.AddLayer(objects);
    return map;
}

// Writes the map to disk once, untimed, and then loads the same file in every pass. The process id
// in the folder name keeps benchmarks running at the same time out of each other's files.
void BM_LoadCsvMap(benchmark::State& state) {
    const engine::TiledMap map = MakeMap(static_cast<int32_t>(state.range(0)));
    const fs::path folder =
        fs::temp_directory_path() / ("boomgrid-bench-tilemap-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    engine::TiledMapWriter::WriteTileset(map.Tilesets()[0], folder / "tileset.tsx");
    engine::TiledMapWriter::WriteMap(map, folder / "level.tmx");
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::TiledMapLoader::Load(folder / "level.tmx"));
    }
    // Counts the cells of all three layers, empty ones included: a side of 32 gives 32 * 32 * 3 =
    // 3072 items per load.
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0) * 3);
    // Has to wait until the loop is done, since every pass reads the files again.
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadCsvMap)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_RebuildLayer(benchmark::State& state) {
    // Takes its own copy of the floor, because the map returned by MakeMap is gone at the end of
    // this statement.
    engine::TileLayer layer = MakeMap(static_cast<int32_t>(state.range(0))).Layers()[0];
    for (auto _ : state) {
        // Writes one cell before each rebuild, as an edit during play would. The time of this
        // write is included, but it is a single cell against the whole layer.
        layer.SetCell(0, 0, "tileset", 3);
        layer.Rebuild();
        benchmark::DoNotOptimize(layer.DrawRecords().data());
    }
    // Only one layer is rebuilt, so the items are side * side: 1024 for 32 and 65536 for 256.
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(BM_RebuildLayer)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
