/*
 * Turns built levels and the fixed tile tables into the files the game, the Tiled editor and the
 * previews read. Each public method stands alone: it assembles its text or XML in memory and
 * writes it in one go, sharing only constant tables. ArtTiles and Markers decide which picture
 * each tile id gets in the tileset. The target folders must exist beforehand, except that
 * WriteTileset creates the maps folder and its Editor folder. Previews look for copies of those
 * Editor markers, so WriteTileset and the copying come before WritePreview.
 */
#include "tools/levelgen/level_files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "game/level/tile_type.h"
#include "platform/engine/tilemap/tiled_map.h"
#include "platform/engine/tilemap/tiled_map_writer.h"
#include "tools/levelgen/level_builder.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

// The marker SVGs declare the same 64 by 64 size in their own markup, so a change here has to be
// made there too.
constexpr int32_t kPixelsPerTile = 64;
constexpr int32_t kPreviewPixels = 32;

// Replaces the file with exactly these bytes; binary mode keeps "\n" as it is on each platform, so
// the output doesn't depend on where the tool runs. The parent folder must exist, since a stream
// creates files but no folders.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check below also catches a failure that only shows when
    // the last bytes reach the disk. A failed open is caught there as well.
    out.close();
    if (!out) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

/// Ids the art draws as tiles (assets/Sprites/Tiles/<id>.svg): floors, blocks, platforms,
/// statue, stairs, bridges, the ice tree and the boss wall.
const std::set<int32_t>& ArtTiles() {
    // WriteTileset looks here before it looks in Markers, so an id listed in both would get the
    // art and its marker would go unused.
    static const std::set<int32_t> ids = {
        1,  2,   3,   4,   5,   6,   11,  12,  13,  14,  16,  19,  20,  21,  22,  23,  24,
        25, 26,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,
        45, 46,  48,  49,  52,  58,  59,  60,  61,  62,  63,  65,  66,  67,  68,  69,  70,
        71, 72,  73,  74,  77,  79,  80,  81,  82,  87,  88,  89,  90,  95,  96,  97,  98,
        99, 100, 105, 106, 107, 109, 110, 111, 112, 113, 117, 118, 119, 120, 121, 122, 123,
    };
    return ids;
}

// Fill, Label and SubLabel are put into the SVG unescaped, so they must not hold characters such
// as "<" or "&".
struct Marker {
    std::string Fill;
    std::string Label;
    std::string SubLabel;
    bool Square = false;
};

/// Editor markers for the tiles that stand for actors rather than pictures.
const std::map<int32_t, Marker>& Markers() {
    // The key is the tile id and also the file name, so 180 is written to Editor/180.svg.
    static const std::map<int32_t, Marker> markers = {
        {8, {"#2e9e44", "HERO", "", true}},         {9, {"#e3b32b", "EXIT", "", true}},
        {170, {"#3d6fb4", "Pe", "", false}},        {171, {"#8a8f99", "Ro", "", false}},
        {172, {"#f08a24", "OJ", "", false}},        {173, {"#8e4fc1", "Sq", "", false}},
        {180, {"#d8443c", "Mu", "", false}},        {181, {"#f2c230", "Be", "", false}},
        {182, {"#52b848", "GJ", "", false}},        {183, {"#e8b923", "Co", "", false}},
        {184, {"#f5d33b", "Pa", "", false}},        {185, {"#5b4a7a", "Ba", "", false}},
        {186, {"#f4a31b", "YF", "", false}},        {187, {"#333333", "Bo", "", false}},
        {188, {"#cfe7f5", "Sn", "", false}},        {189, {"#3aa7e8", "BF", "", false}},
        {190, {"#2f7d32", "BOSS", "Forest", true}}, {191, {"#c2361b", "BOSS", "Fire", true}},
        {192, {"#4aa3d8", "BOSS", "Ice", true}},    {193, {"#6b3fa0", "BOSS", "Galaxy", true}},
    };
    return markers;
}

std::string MarkerSvg(const Marker& marker) {
    // Declared one tile in size, like the sprite sources, so the asset build rasterises it small.
    std::string shape = marker.Square
                            ? fmt::format(R"(<rect x="4" y="4" width="56" height="56" rx="10" fill="{}" )"
                                          R"(stroke="#1b1b1b" stroke-width="3"/>)",
                                          marker.Fill)
                            : fmt::format(R"(<circle cx="32" cy="32" r="27" fill="{}" stroke="#1b1b1b" )"
                                          R"(stroke-width="3"/>)",
                                          marker.Fill);
    // Labels of up to two characters get the large type; "HERO" has four and drops to 16 to fit
    // inside the square.
    const int32_t labelSize = marker.Label.size() > 2 ? 16 : 24;
    // A lone label has its baseline at 40, which centres it by eye. With a second line it moves up
    // to 32 to leave room for the smaller text at 48.
    const int32_t labelY = marker.SubLabel.empty() ? 40 : 32;
    std::string text =
        fmt::format(R"(<text x="32" y="{}" font-family="sans-serif" font-size="{}" )"
                    R"(font-weight="bold" text-anchor="middle" fill="#ffffff" stroke="#1b1b1b" )"
                    R"(stroke-width="1">{}</text>)",
                    labelY, labelSize, marker.Label);
    if (!marker.SubLabel.empty()) {
        text +=
            fmt::format(R"(<text x="32" y="48" font-family="sans-serif" font-size="11" font-weight="bold" )"
                        R"(text-anchor="middle" fill="#ffffff">{}</text>)",
                        marker.SubLabel);
    }
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        "  <!-- Editor marker: shows where this actor starts; the game draws the actor itself. -->\n"
        "  {}\n  {}\n</svg>\n",
        shape, text);
}

// One shared picture serves all ids that are in neither table, so the tileset can have an entry
// for them without a file for each.
std::string UnusedSvg() {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
           "  <!-- Editor marker for tile ids the game gives no meaning to: never put these on a map. -->\n"
           "  <rect x=\"6\" y=\"6\" width=\"52\" height=\"52\" fill=\"#d0d0d0\" stroke=\"#8a8a8a\" "
           "stroke-width=\"3\" stroke-dasharray=\"6 4\"/>\n"
           "  <path d=\"M18 18 L46 46 M46 18 L18 46\" stroke=\"#8a8a8a\" stroke-width=\"4\"/>\n"
           "</svg>\n";
}

/// Preview colour of a tile without a picture.
std::string FallbackColour(size_t layer, int32_t id) {
    // The layer is tested before the id, so everything on the background gets a floor colour and
    // the sets below apply to the other layers only.
    if (layer == LevelBuilder::kBackground) {
        return id == 52 || id == 41 || id == 63 ? "#4a7fc1" : "#b9d38a";
    }
    if (id == LevelBuilder::kExit) {
        return "#f2d13b";
    }
    // These are the soft blocks of all four themes, and the next set holds their stairs and
    // bridges. An id added to a theme but not here falls through to the grey of hard blocks.
    static const std::set<int32_t> soft = {2, 39, 49, 43, 73, 122};
    static const std::set<int32_t> passable = {12, 13, 95, 96, 105, 106, 58, 59, 34, 35, 36, 44, 65, 66};
    if (soft.count(id) != 0) {
        return "#c8843c";
    }
    if (passable.count(id) != 0) {
        return "#a0703c";
    }
    if (id == 74) {
        return "#2f8f5a";
    }
    if (id == LevelBuilder::kBossWall) {
        return "#d03030";
    }
    // Everything else ends up here, hard blocks as well as actors whose marker picture wasn't
    // found.
    return "#55585e";
}

}  // namespace

void LevelFiles::WriteMap(const BuiltLevel& level, const fs::path& mapsDir) {
    engine::TiledMap map(level.Width, level.Height, kPixelsPerTile, kPixelsPerTile);
    engine::TiledTileset tileset;
    tileset.Name = "tileset";
    // In Tiled maps the global id 0 means an empty cell, so the tileset's ids start at 1: tile 8
    // has the global id 9.
    tileset.FirstGid = 1;
    tileset.TileCount = kTileCount;
    tileset.Source = "tileset.tsx";
    map.AddTileset(tileset);
    for (const LayerGrid& grid : level.Layers) {
        engine::TileLayer layer(grid.Name, engine::CellRect{0, 0, level.Width, level.Height});
        for (int32_t y = 0; y < level.Height; ++y) {
            for (int32_t x = 0; x < level.Width; ++x) {
                // Cells are stored row by row, so on a map 15 wide cell (1, 1) is at index 1 * 15
                // + 1 = 16. The cast makes the multiplication run in size_t.
                const int32_t id = grid.Tiles[static_cast<size_t>(y) * level.Width + x];
                // A negative id marks an empty cell. Id 0 passes the test, as it is a valid index
                // in the tileset.
                if (id >= 0) {
                    layer.SetCell(x, y, tileset.Name, id);
                }
            }
        }
        map.AddLayer(std::move(layer));
    }
    engine::TiledMapWriter::WriteMap(map, mapsDir / (level.Name + ".tmx"));
}

void LevelFiles::WriteConfig(const BuiltLevel& level, const fs::path& levelsDir) {
    // Written by hand rather than dumped, so that each monster entry reads on one line.
    const auto quoted = [](const std::string& text) { return nlohmann::json(text).dump(); };
    std::string text = "{\n";
    text += fmt::format("  \"map\": {},\n", quoted("Maps/" + level.Name));
    text += fmt::format("  \"bgm\": {},\n", quoted(level.Bgm));
    // The library prints a whole float with its fraction, so 180 seconds becomes 180.0 and stays a
    // floating-point number in the file.
    text += fmt::format("  \"duration\": {},\n", nlohmann::json(level.Duration).dump());
    text += "  \"monsters\": [";
    for (size_t i = 0; i < level.Monsters.size(); ++i) {
        // The separator goes in front of each entry but the first, so no comma trails after the
        // last one. Doubled braces are fmt's way to write a literal brace.
        text += fmt::format("{}\n    {{\"monster\": {}, \"count\": {}}}", i == 0 ? "" : ",",
                            quoted(level.Monsters[i].Skin), level.Monsters[i].Count);
    }
    // An empty list closes on the same line as "[],"; otherwise the bracket gets a line of its
    // own.
    text += level.Monsters.empty() ? "],\n" : "\n  ],\n";
    text += fmt::format("  \"bg\": {}\n}}\n", quoted(level.Background));
    WriteText(levelsDir / (level.Name + ".json"), text);
}

void LevelFiles::WriteCampaignList(const std::vector<std::string>& files, const fs::path& levelsDir) {
    nlohmann::ordered_json list;
    // Set up as an array at once, so that an empty campaign is written as [] and not as null.
    list["levels"] = nlohmann::ordered_json::array();
    for (const std::string& file : files) {
        list["levels"].push_back("Levels/" + file);
    }
    WriteText(levelsDir / "levels.json", list.dump(2) + "\n");
}

void LevelFiles::WriteTileset(const fs::path& mapsDir) {
    const fs::path markersDir = mapsDir / "Editor";
    // Also creates mapsDir when it is missing, which the tileset file written further down relies
    // on.
    fs::create_directories(markersDir);
    for (const auto& [id, marker] : Markers()) {
        WriteText(markersDir / (std::to_string(id) + ".svg"), MarkerSvg(marker));
    }
    WriteText(markersDir / "unused.svg", UnusedSvg());

    pugi::xml_document document;
    // The declaration has to be the first node in the document, so it is appended before the root.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("tileset");
    root.append_attribute("version") = "1.10";
    root.append_attribute("tiledversion") = "1.10.2";
    root.append_attribute("name") = "tileset";
    // A collection tileset is as large as its largest picture: the 4 by 2 statue.
    root.append_attribute("tilewidth") = 4 * kPixelsPerTile;
    root.append_attribute("tileheight") = 2 * kPixelsPerTile;
    // One tile per id, so that Tiled keeps the count when it saves the tileset again.
    root.append_attribute("tilecount") = kTileCount;
    // Zero columns tells Tiled that the tiles are separate images and not cut from one sheet.
    root.append_attribute("columns") = 0;
    pugi::xml_node grid = root.append_child("grid");
    grid.append_attribute("orientation") = "orthogonal";
    grid.append_attribute("width") = 1;
    grid.append_attribute("height") = 1;
    // Ids without a meaning get an entry as well, so the ids run from 0 to kTileCount - 1 without
    // a gap.
    for (int32_t id = 0; id < kTileCount; ++id) {
        pugi::xml_node tile = root.append_child("tile");
        tile.append_attribute("id") = id;
        std::string source = "Editor/unused.svg";
        if (ArtTiles().count(id) != 0) {
            // Picture paths are relative to the tileset file, so "../Sprites" leads from Maps to
            // the Sprites folder beside it.
            source = "../Sprites/Tiles/" + std::to_string(id) + ".svg";
        } else if (Markers().count(id) != 0) {
            source = "Editor/" + std::to_string(id) + ".svg";
        }
        // Unused ids get no type, so TileTypeName isn't asked for the name of a value that has no
        // meaning.
        if (source != "Editor/unused.svg") {
            tile.append_attribute("type") = game::TileTypeName(static_cast<game::TileType>(id)).c_str();
        }
        pugi::xml_node image = tile.append_child("image");
        const bool statue = id == LevelBuilder::kStatue;
        // The statue is declared as 256 by 128 pixels, every other tile as 64 by 64.
        image.append_attribute("width") = (statue ? 4 : 1) * kPixelsPerTile;
        image.append_attribute("height") = (statue ? 2 : 1) * kPixelsPerTile;
        image.append_attribute("source") = source.c_str();
    }
    std::ofstream out(mapsDir / "tileset.tsx", std::ios::binary | std::ios::trunc);
    document.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
    out.close();
    if (!out) {
        throw std::runtime_error("Cannot write " + (mapsDir / "tileset.tsx").string());
    }
}

void LevelFiles::WritePreview(const BuiltLevel& level, const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"{}\" height=\"{}\">\n",
        level.Width * kPreviewPixels, level.Height * kPreviewPixels);
    // SVG paints in document order, so higher layers cover lower ones: background, blocks,
    // overlay, then actors.
    for (size_t layer = 0; layer < level.Layers.size(); ++layer) {
        for (int32_t y = 0; y < level.Height; ++y) {
            for (int32_t x = 0; x < level.Width; ++x) {
                const int32_t id = level.At(layer, x, y);
                if (id < 0) {
                    continue;
                }
                const bool statue = id == LevelBuilder::kStatue;
                const int32_t width = (statue ? 4 : 1) * kPreviewPixels;
                const int32_t height = (statue ? 2 : 1) * kPreviewPixels;
                // Tiled rows count downwards, and a large tile grows up and right from its cell.
                const int32_t left = x * kPreviewPixels;
                // The map's y grows upwards and the picture's downwards, so the row is flipped. On
                // a map 11 high, a plain tile at y = 2 has its top at 8 * 32 = 256. A statue there
                // is 64 high and starts at 256 + 32 - 64 = 224, so it covers rows 2 and 3.
                const int32_t top = (level.Height - 1 - y) * kPreviewPixels + kPreviewPixels - height;
                const std::string name = std::to_string(id);
                // Pictures are referenced as PNGs that preview.sh rasterises from the copied SVGs,
                // at the preview's scale.
                std::string picture;
                if (fs::exists(folder / "Tiles" / (name + ".svg"))) {
                    picture = "Tiles/" + name + ".png";
                } else if (fs::exists(folder / "Editor" / (name + ".svg"))) {
                    picture = "Editor/" + name + ".png";
                }
                if (!picture.empty()) {
                    svg += fmt::format(
                        "  <image x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xlink:href=\"{}\" "
                        "preserveAspectRatio=\"none\"/>\n",
                        left, top, width, height, picture);
                } else {
                    // A fallback rectangle keeps the tile's full size, so a statue without a
                    // picture still shows all the cells it covers.
                    svg += fmt::format(
                        "  <rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\" "
                        "stroke=\"#00000040\"/>\n",
                        left, top, width, height, FallbackColour(layer, id));
                }
            }
        }
    }
    svg += "</svg>\n";
    WriteText(file, svg);
}

}  // namespace levelgen
