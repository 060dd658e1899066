/*
 * Turns a map or a tileset into XML text with pugixml and, when asked, puts that text on disk.
 * Both kinds of document start from the same declaration and end in the same serializer. For a
 * map, the tilesets are written first as references, then each layer becomes a CSV block whose
 * cells pass through a gid lookup that rejects tiles the map cannot express. The text is built
 * completely before a file is opened, so invalid data throws while the file on disk is still
 * untouched.
 */
#include "platform/engine/tilemap/tiled_map_writer.h"

#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/engine/tilemap/tiled_gid.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The format version Tiled 1.10 writes; older and newer editors open it.
constexpr const char* kFormatVersion = "1.10";

// The declaration has to be the document's first child, so callers append their root element to
// what this returns.
pugi::xml_document NewDocument() {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return document;
}

std::string ToText(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, " ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

// An owner without properties gets no list element at all. The map is ordered by name, so the same
// properties come out in the same order on each save.
void AppendProperties(pugi::xml_node owner, const TiledProperties& properties) {
    if (properties.empty()) {
        return;
    }
    pugi::xml_node list = owner.append_child("properties");
    for (const auto& [name, property] : properties) {
        pugi::xml_node node = list.append_child("property");
        node.append_attribute("name") = name.c_str();
        // Tiled reads a property without a type as a string, so only other types are spelled out.
        if (property.Type != "string") {
            node.append_attribute("type") = property.Type.c_str();
        }
        node.append_attribute("value") = property.Value.c_str();
    }
}

// The coordinates are the layer's own, with y growing upwards, so they differ from the row numbers
// Tiled shows.
std::string CellName(const TileLayer& layer, int32_t x, int32_t y) {
    return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") of layer '" + layer.Name() + "'";
}

/// The stored gid of a cell: 0 when empty, else the tileset's first gid plus the tile id, with flags.
uint32_t StoredGid(const TiledMap& map, const TileLayer& layer, int32_t x, int32_t y) {
    // Empty cells leave before the tileset lookup, because 0 is the gid that means no tile and
    // needs no tileset.
    const TileCell cell = layer.GetCell(x, y);
    if (cell.IsEmpty()) {
        return 0;
    }
    const TiledTileset* tileset = map.FindTileset(cell.Tileset);
    if (tileset == nullptr) {
        throw std::invalid_argument(CellName(layer, x, y) + " uses tileset '" + cell.Tileset +
                                    "' that the map does not have");
    }
    // Without this check the sum below could land in another tileset's range: with first gid 1 and
    // 16 tiles, id 20 would become gid 21, which a tileset starting at 17 would claim.
    if (!tileset->ContainsTile(cell.TileId)) {
        throw std::invalid_argument(CellName(layer, x, y) + " uses tile " + std::to_string(cell.TileId) +
                                    " outside tileset '" + tileset->Name + "' of " +
                                    std::to_string(tileset->TileCount) + " tiles");
    }
    // Example: first gid 101 and tile id 4 give 105, to which the flips are then added.
    return EncodeGid(static_cast<uint32_t>(tileset->FirstGid + cell.TileId), cell.Flips);
}

/// Tiled's CSV layout: one line per row from the top, values separated by commas, rows by ",\n".
std::string CsvData(const TiledMap& map, const TileLayer& layer, const CellRect& bounds) {
    std::string csv = "\n";
    // Rows run from the highest y down, since y grows upwards here while Tiled lists the top row
    // first.
    for (int32_t y = bounds.MaxY(); y >= bounds.MinY(); --y) {
        for (int32_t x = bounds.MinX(); x <= bounds.MaxX(); ++x) {
            csv += std::to_string(StoredGid(map, layer, x, y));
            // Only the last cell written, at the right end of the bottom row, goes without a
            // comma. A 2 by 2 layer reads "1,2,", then "3,4" on the next line.
            if (x != bounds.MaxX() || y != bounds.MinY()) {
                csv += ',';
            }
        }
        csv += '\n';
    }
    return csv;
}

// The word in `what` ("map" or "tileset") only serves the error message, which names the final
// file and not the temporary one.
void WriteWhole(const std::string& text, const fs::path& file, const std::string& what) {
    // Write beside the target and rename over it, so a failed write never leaves half a file.
    fs::path temporary = file;
    // Appends to the whole name, so level.tmx becomes level.tmx.tmp in the same folder and the
    // rename stays within one file system.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a full disk may show up only here. The stream keeps its
        // failure state, so the single test below also covers a failed open or write.
        out.close();
        if (!out) {
            std::error_code ignored;
            // The error_code overload keeps a failed cleanup from throwing in place of the error
            // reported next.
            fs::remove(temporary, ignored);
            throw std::runtime_error("Cannot write " + what + " file " + file.string());
        }
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) {
        // Reusing `error` is fine because the message below does not read it.
        fs::remove(temporary, error);
        throw std::runtime_error("Cannot write " + what + " file " + file.string());
    }
}

}  // namespace

// Attributes and elements appear in the file in the order they are appended here.
std::string TiledMapWriter::MapToXml(const TiledMap& map) {
    pugi::xml_document document = NewDocument();
    pugi::xml_node root = document.append_child("map");
    root.append_attribute("version") = kFormatVersion;
    root.append_attribute("orientation") = "orthogonal";
    root.append_attribute("renderorder") = "right-down";
    root.append_attribute("width") = map.Width();
    root.append_attribute("height") = map.Height();
    root.append_attribute("tilewidth") = map.TileWidth();
    root.append_attribute("tileheight") = map.TileHeight();
    root.append_attribute("infinite") = 0;
    // Layers are numbered from 1 below, so three layers take ids 1 to 3 and the next free id is 4.
    root.append_attribute("nextlayerid") = static_cast<unsigned long long>(map.Layers().size()) + 1;
    root.append_attribute("nextobjectid") = 1;

    // Just the first gid and the path go into the map; the tileset's own data is left to
    // TilesetToXml. The caller must save that file where the reference points, or the map will not
    // find it.
    for (const TiledTileset& tileset : map.Tilesets()) {
        pugi::xml_node node = root.append_child("tileset");
        node.append_attribute("firstgid") = tileset.FirstGid;
        const std::string source = tileset.Source.empty() ? tileset.Name + ".tsx" : tileset.Source;
        node.append_attribute("source") = source.c_str();
    }

    int layerId = 1;
    for (const TileLayer& layer : map.Layers()) {
        // The same bounds drive the position, the size and the CSV loop, so the number of values
        // matches width times height.
        const CellRect bounds =
            layer.Bounds().IsEmpty() ? CellRect{0, 0, map.Width(), map.Height()} : layer.Bounds();
        pugi::xml_node node = root.append_child("layer");
        node.append_attribute("id") = layerId++;
        node.append_attribute("name") = layer.Name().c_str();
        // Tiled places a layer by its top-left cell, counting rows down from the map's top edge.
        const int32_t originRow = map.Height() - bounds.Y - bounds.Height;
        if (bounds.X != 0) {
            node.append_attribute("x") = bounds.X;
        }
        // Example: in a map 10 high, a layer with Y 2 and height 3 covers y 2 to 4, and its top
        // row is 10 - 2 - 3 = 5 from the top. Zero offsets are left out, as that is the default.
        if (originRow != 0) {
            node.append_attribute("y") = originRow;
        }
        node.append_attribute("width") = bounds.Width;
        node.append_attribute("height") = bounds.Height;
        // Visible is Tiled's default, so only hidden layers carry the attribute.
        if (!layer.IsVisible()) {
            node.append_attribute("visible") = 0;
        }
        pugi::xml_node data = node.append_child("data");
        data.append_attribute("encoding") = "csv";
        // pugixml copies the text, so the temporary string may go away after this statement.
        data.append_child(pugi::node_pcdata).set_value(CsvData(map, layer, bounds).c_str());
    }
    return ToText(document);
}

// The XML is built as an argument, so a bad cell throws before WriteWhole creates its temporary
// file.
void TiledMapWriter::WriteMap(const TiledMap& map, const fs::path& file) {
    WriteWhole(MapToXml(map), file, "map");
}

// FirstGid is not written, because it belongs to the map that uses the tileset and not to the
// tileset itself.
std::string TiledMapWriter::TilesetToXml(const TiledTileset& tileset) {
    pugi::xml_document document = NewDocument();
    pugi::xml_node root = document.append_child("tileset");
    root.append_attribute("version") = kFormatVersion;
    root.append_attribute("name") = tileset.Name.c_str();
    root.append_attribute("tilewidth") = tileset.TileWidth;
    root.append_attribute("tileheight") = tileset.TileHeight;
    // Spacing and margin default to 0 in Tiled, so they are written only when set.
    if (tileset.Spacing != 0) {
        root.append_attribute("spacing") = tileset.Spacing;
    }
    if (tileset.Margin != 0) {
        root.append_attribute("margin") = tileset.Margin;
    }
    root.append_attribute("tilecount") = tileset.TileCount;
    root.append_attribute("columns") = tileset.Columns;
    if (!tileset.ImageSource.empty()) {
        pugi::xml_node image = root.append_child("image");
        // The name is written as it was given, not the resolved ImagePath, so a relative name
        // keeps its meaning only from the same folder.
        image.append_attribute("source") = tileset.ImageSource.c_str();
        image.append_attribute("width") = tileset.ImageWidth;
        image.append_attribute("height") = tileset.ImageHeight;
    }
    for (const auto& [id, properties] : tileset.TileProperties) {
        // This comes before the test for empty properties, so a stray id is reported even when it
        // has nothing to write.
        if (!tileset.ContainsTile(id)) {
            throw std::invalid_argument("Tileset '" + tileset.Name + "' has properties for tile " +
                                        std::to_string(id) + " outside its " +
                                        std::to_string(tileset.TileCount) + " tiles");
        }
        // Skipped so that no bare tile element is left in the file.
        if (properties.empty()) {
            continue;
        }
        pugi::xml_node tile = root.append_child("tile");
        tile.append_attribute("id") = id;
        AppendProperties(tile, properties);
    }
    return ToText(document);
}

void TiledMapWriter::WriteTileset(const TiledTileset& tileset, const fs::path& file) {
    WriteWhole(TilesetToXml(tileset), file, "tileset");
}

}  // namespace engine
