// A Tiled tileset file (.tsx, or gzip-packed), read from disk as a map's external tileset is. A
// tileset the loader accepts must survive being written back by the writer and read again.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "fuzz/fuzz_support.h"
#include "platform/engine/tilemap/tiled_map_loader.h"
#include "platform/engine/tilemap/tiled_map_writer.h"

namespace {

std::filesystem::path ScratchFile() {
    // In memory where the system has a memory file system: on a disk-backed /tmp, rewriting the
    // file is most of the time of a run. One file per process, as -jobs and -fork run several.
    static const std::filesystem::path file = [] {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm", error)
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        return folder / ("boomgrid_fuzz_" + std::to_string(getpid()) + ".tsx");
    }();
    // Removed when the process ends, so fork mode's many short children leave nothing behind.
    static const struct Remover {
        ~Remover() {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    } remover;
    return file;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// The first member that differs, or "" when the tilesets agree. The size of a picture the tileset
/// does not name is not kept.
std::string Difference(const engine::TiledTileset& a, const engine::TiledTileset& b) {
    const bool pictureNamed = !a.ImageSource.empty();
    const std::pair<bool, const char*> members[] = {
        {a.Name == b.Name, "name"},
        {a.FirstGid == b.FirstGid, "first gid"},
        {a.TileCount == b.TileCount && a.Columns == b.Columns, "tile count or columns"},
        {a.TileWidth == b.TileWidth && a.TileHeight == b.TileHeight, "tile size"},
        {a.Spacing == b.Spacing && a.Margin == b.Margin, "spacing or margin"},
        {a.ImageSource == b.ImageSource && a.ImagePath == b.ImagePath, "image"},
        {!pictureNamed || (a.ImageWidth == b.ImageWidth && a.ImageHeight == b.ImageHeight), "image size"},
        {a.TileProperties == b.TileProperties, "tile properties"},
    };
    for (const auto& [same, member] : members) {
        if (!same) {
            return member;
        }
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const std::filesystem::path file = ScratchFile();
    Write(file, fuzz::Text(data, size));
    engine::TiledTileset tileset;
    if (!fuzz::ReadsOrNamesSource(file.string(),
                                  [&] { tileset = engine::TiledMapLoader::LoadTileset(file, 7); })) {
        return 0;
    }
    Write(file, engine::TiledMapWriter::TilesetToXml(tileset));
    engine::TiledTileset again;
    try {
        again = engine::TiledMapLoader::LoadTileset(file, 7);
    } catch (const std::runtime_error& error) {
        fuzz::Fault(std::string("a written tileset cannot be read back: ") + error.what());
    }
    if (const std::string difference = Difference(tileset, again); !difference.empty()) {
        fuzz::Fault("a written tileset reads back with another " + difference + ":\n" +
                    engine::TiledMapWriter::TilesetToXml(tileset));
    }
    return 0;
}
