#include "platform/engine/tilemap/tiled_map_loader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/tilemap/base64.h"
#include "platform/engine/tilemap/inflate.h"
#include "platform/engine/tilemap/tiled_gid.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Largest gid without flag bits; Tiled keeps the top four bits for flags.
constexpr int64_t kMaxGid = (int64_t{1} << 28) - 1;

[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsXmlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// The whole text as an integer, or nothing when it is not exactly one.
std::optional<int64_t> ParseWholeNumber(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string TooLarge(const std::string& what, const fs::path& file) {
    return "The " + what + " file " + file.string() + " is too large: a map and its tilesets may hold " +
           std::to_string(TiledMapLoader::kMaxFileBytes >> 20) + " MB together";
}

/// What one Load may still read, and where its files must lie.
struct Reading {
    /// When not empty, every file the map names must lie inside this folder.
    fs::path Folder;
    /// Bytes the map and its tilesets may still hold together, after unpacking.
    size_t BytesLeft = TiledMapLoader::kMaxFileBytes;
    int32_t TilesetsLeft = TiledMapLoader::kMaxTilesets;
};

/// `path` with "." and ".." resolved against the working folder, for comparing places.
fs::path Absolute(const fs::path& path) {
    std::error_code ignored;
    fs::path absolute = fs::absolute(path, ignored).lexically_normal();
    if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path()) {
        absolute = absolute.parent_path();  // "/a/b/" and "/a/b" are the same folder
    }
    return absolute;
}

/// Refuses a file that a map names outside the folder it is confined to. The check is on the
/// path as written, as for every other asset path, so "../Sprites" from a map folder is fine
/// while it stays inside.
void RequireInside(const Reading& reading, const fs::path& file, const std::string& what,
                   const std::string& where) {
    if (reading.Folder.empty()) {
        return;
    }
    const fs::path relative = Absolute(file).lexically_relative(Absolute(reading.Folder));
    if (relative.empty() || *relative.begin() == "..") {
        Fail("The " + what + " " + file.string() + " named in " + where + " lies outside the asset folder " +
             reading.Folder.string());
    }
}

/// A file's bytes, unpacked when they are a gzip stream.
std::string ReadFileBytes(const fs::path& file, const std::string& what, Reading& reading) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        Fail("Cannot open " + what + " file " + file.string());
    }
    const uintmax_t size = fs::file_size(file, error);
    if (error) {
        Fail("Cannot read " + what + " file " + file.string());
    }
    if (size > reading.BytesLeft) {
        Fail(TooLarge(what, file));
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        Fail("Cannot read " + what + " file " + file.string());
    }
    if (LooksGzipped(bytes)) {
        try {
            bytes = Inflate(bytes, Compression::Gzip, reading.BytesLeft);
        } catch (const InflateLimitError&) {
            Fail(TooLarge(what, file));
        } catch (const std::exception& unpackError) {
            Fail("Bad gzip file " + file.string() + ": " + unpackError.what());
        }
    }
    if (bytes.size() > reading.BytesLeft) {
        Fail(TooLarge(what, file));  // it grew while we read it
    }
    reading.BytesLeft -= bytes.size();
    return bytes;
}

/// A parsed XML file that can say where a node sits in it.
class XmlFile {
  public:
    XmlFile(std::string_view text, fs::path file) : _text(text), _file(std::move(file)) {
        const pugi::xml_parse_result result =
            _document.load_buffer(_text.data(), _text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            Fail("Malformed XML in " + _file.string() + ", line " + std::to_string(LineAt(result.offset)) +
                 ": " + result.description());
        }
    }

    const pugi::xml_document& Document() const { return _document; }
    const fs::path& File() const { return _file; }

    /// "file, line n" for a node, or just "file" when the line is not known.
    std::string Where(const pugi::xml_node& node) const {
        const ptrdiff_t offset = node.offset_debug();
        if (offset < 0) {
            return _file.string();
        }
        return _file.string() + ", line " + std::to_string(LineAt(offset));
    }

  private:
    /// The line of a byte offset. The first question indexes the line ends once, so a map that
    /// names many places (one per layer) pays for one pass over its text, and a map that never
    /// fails pays nothing.
    int64_t LineAt(ptrdiff_t offset) const {
        if (!_lineEnds) {
            _lineEnds.emplace();
            for (size_t at = _text.find('\n'); at != std::string::npos; at = _text.find('\n', at + 1)) {
                _lineEnds->push_back(at);
            }
        }
        const size_t end = std::min(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), _text.size());
        return 1 + (std::lower_bound(_lineEnds->begin(), _lineEnds->end(), end) - _lineEnds->begin());
    }

    std::string _text;
    fs::path _file;
    pugi::xml_document _document;
    mutable std::optional<std::vector<size_t>> _lineEnds;
};

/// A whole-number attribute within [min, max]; `fallback` when it is absent, or an error when there
/// is no fallback.
int64_t NumberAttribute(const XmlFile& xml, const pugi::xml_node& node, const char* name,
                        std::optional<int64_t> fallback, int64_t min, int64_t max) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        if (!fallback) {
            Fail("Missing attribute '" + std::string(name) + "' on <" + node.name() + "> in " +
                 xml.Where(node));
        }
        return *fallback;
    }
    const std::optional<int64_t> value = ParseWholeNumber(attribute.value());
    if (!value || *value < min || *value > max) {
        Fail("Invalid attribute '" + std::string(name) + "' on <" + node.name() + "> in " + xml.Where(node) +
             ": '" + attribute.value() + "' is not a whole number from " + std::to_string(min) + " to " +
             std::to_string(max));
    }
    return *value;
}

/// NumberAttribute for values that fit in 32 signed bits.
int32_t IntAttribute(const XmlFile& xml, const pugi::xml_node& node, const char* name,
                     std::optional<int64_t> fallback, int64_t min, int64_t max) {
    return static_cast<int32_t>(NumberAttribute(xml, node, name, fallback, min,
                                                std::min<int64_t>(max, std::numeric_limits<int32_t>::max())));
}

std::string RequiredText(const XmlFile& xml, const pugi::xml_node& node, const char* name) {
    std::string value = node.attribute(name).as_string();
    if (value.empty()) {
        Fail("Missing attribute '" + std::string(name) + "' on <" + node.name() + "> in " + xml.Where(node));
    }
    return value;
}

TiledProperties ReadProperties(const XmlFile& xml, const pugi::xml_node& owner) {
    TiledProperties properties;
    for (const pugi::xml_node& property : owner.child("properties").children("property")) {
        TiledProperty value;
        value.Type = property.attribute("type").as_string("string");
        // Multi-line strings are written as the element's text instead of a value attribute.
        const pugi::xml_attribute valueAttribute = property.attribute("value");
        value.Value = valueAttribute ? valueAttribute.value() : property.child_value();
        properties[RequiredText(xml, property, "name")] = std::move(value);
    }
    return properties;
}

/// The width and height a PNG file's header declares, or nothing when the file is not a PNG.
std::optional<std::pair<int64_t, int64_t>> PngSize(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;  // never open a pipe or a device that would keep us waiting
    }
    std::ifstream in(file, std::ios::binary);
    std::string header(24, '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())) ||
        header.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || header.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    const auto bigEndian = [&header](size_t at) {
        int64_t value = 0;
        for (size_t k = 0; k < 4; ++k) {
            value = (value << 8) | static_cast<unsigned char>(header[at + k]);
        }
        return value;
    };
    return std::pair{bigEndian(16), bigEndian(20)};
}

/// How many whole tiles Tiled cuts along one side of a picture: from the margin on, one tile and
/// one spacing after another.
int64_t TilesAlong(int64_t imageSide, int32_t tileSide, int32_t spacing, int32_t margin) {
    return std::max<int64_t>(0, (imageSide - margin + spacing) / (int64_t{tileSide} + spacing));
}

/// The resolved path of a picture a tileset names, checked against the folder the map is confined to.
fs::path ImagePath(const XmlFile& xml, const pugi::xml_node& image, const Reading& reading) {
    fs::path path = (xml.File().parent_path() / image.attribute("source").as_string()).lexically_normal();
    RequireInside(reading, path, "image", xml.Where(image));
    return path;
}

/// The tileset described by a <tileset> element that carries its own contents.
TiledTileset ReadTilesetElement(const XmlFile& xml, const pugi::xml_node& node, int32_t firstGid,
                                const Reading& reading) {
    TiledTileset tileset;
    tileset.FirstGid = firstGid;
    tileset.Name = RequiredText(xml, node, "name");
    tileset.TileWidth = IntAttribute(xml, node, "tilewidth", std::nullopt, 1, TiledMap::kMaxSide);
    tileset.TileHeight = IntAttribute(xml, node, "tileheight", std::nullopt, 1, TiledMap::kMaxSide);
    tileset.Columns = IntAttribute(xml, node, "columns", 0, 0, kMaxGid);
    tileset.Spacing = IntAttribute(xml, node, "spacing", 0, 0, TiledMap::kMaxSide);
    tileset.Margin = IntAttribute(xml, node, "margin", 0, 0, TiledMap::kMaxSide);

    const pugi::xml_node image = node.child("image");
    if (image) {
        tileset.ImageSource = image.attribute("source").as_string();
        if (!tileset.ImageSource.empty()) {
            tileset.ImagePath = ImagePath(xml, image, reading);
        }
        tileset.ImageWidth = IntAttribute(xml, image, "width", 0, 0, std::numeric_limits<int32_t>::max());
        tileset.ImageHeight = IntAttribute(xml, image, "height", 0, 0, std::numeric_limits<int32_t>::max());
    }

    // The highest tile id, and whether the tiles are pictures of their own (an image collection).
    int64_t tileIdEnd = 0;
    bool collection = false;
    for (const pugi::xml_node& tile : node.children("tile")) {
        tileIdEnd = std::max(tileIdEnd, NumberAttribute(xml, tile, "id", std::nullopt, 0, kMaxGid - 1) + 1);
        if (const pugi::xml_node tileImage = tile.child("image")) {
            collection = true;
            (void)ImagePath(xml, tileImage, reading);
        }
    }

    // Tiled writes the count but does not need it: it cuts a picture into as many tiles as fit
    // and counts a collection's tiles. Maps written by hand or by older versions leave it out.
    int64_t count = 0;
    if (node.attribute("tilecount")) {
        count = NumberAttribute(xml, node, "tilecount", std::nullopt, 0, kMaxGid);
        // Tiled keeps the ids of a collection when tiles are removed from it, so its count of
        // tiles can be below the highest id.
        if (!image && collection) {
            count = std::max(count, tileIdEnd);
        }
    } else if (!image) {
        count = tileIdEnd;
    } else {
        int64_t width = tileset.ImageWidth;
        int64_t height = tileset.ImageHeight;
        if ((width == 0 || height == 0) && !tileset.ImageSource.empty()) {
            // Tiled looks at the picture itself when the tileset does not say its size.
            if (const auto measured = PngSize(tileset.ImagePath)) {
                std::tie(width, height) = *measured;
            }
        }
        if (width == 0 || height == 0) {
            Fail("Tileset '" + tileset.Name + "' in " + xml.Where(node) +
                 " has no tilecount and its image gives no width and height (only a PNG file is measured)");
        }
        const int64_t columns = TilesAlong(width, tileset.TileWidth, tileset.Spacing, tileset.Margin);
        count = columns * TilesAlong(height, tileset.TileHeight, tileset.Spacing, tileset.Margin);
        if (count > kMaxGid) {
            Fail("Tileset '" + tileset.Name + "' in " + xml.Where(node) + " cuts more than " +
                 std::to_string(kMaxGid) + " tiles from its image");
        }
        if (!node.attribute("columns")) {
            tileset.Columns = static_cast<int32_t>(columns);
        }
    }
    tileset.TileCount = static_cast<int32_t>(count);

    for (const pugi::xml_node& tile : node.children("tile")) {
        const int32_t id = IntAttribute(xml, tile, "id", std::nullopt, 0, kMaxGid);
        if (!tileset.ContainsTile(id)) {
            Fail("Tile id " + std::to_string(id) + " is outside tileset '" + tileset.Name + "' of " +
                 std::to_string(tileset.TileCount) + " tiles in " + xml.Where(tile));
        }
        TiledProperties properties = ReadProperties(xml, tile);
        if (!properties.empty()) {
            tileset.TileProperties[id] = std::move(properties);
        }
    }
    return tileset;
}

TiledTileset ReadTilesetFile(const fs::path& file, int32_t firstGid, Reading& reading) {
    const XmlFile xml(ReadFileBytes(file, "tileset", reading), file);
    const pugi::xml_node root = xml.Document().child("tileset");
    if (!root) {
        Fail("Expected a <tileset> root element in " + file.string());
    }
    return ReadTilesetElement(xml, root, firstGid, reading);
}

TiledTileset ReadMapTileset(const XmlFile& xml, const pugi::xml_node& node, Reading& reading) {
    if (reading.TilesetsLeft-- == 0) {
        Fail("Too many tilesets in " + xml.Where(node) + ": a map may use " +
             std::to_string(TiledMapLoader::kMaxTilesets));
    }
    const int32_t firstGid = IntAttribute(xml, node, "firstgid", std::nullopt, 1, kMaxGid);
    const std::string source = node.attribute("source").as_string();
    if (source.empty()) {
        return ReadTilesetElement(xml, node, firstGid, reading);
    }
    const fs::path file = (xml.File().parent_path() / source).lexically_normal();
    RequireInside(reading, file, "tileset file", xml.Where(node));
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        Fail("Cannot open tileset file " + file.string() + " referenced in " + xml.Where(node));
    }
    TiledTileset tileset = ReadTilesetFile(file, firstGid, reading);
    tileset.Source = source;
    return tileset;
}

/// Reads the stored gids of one layer, in Tiled's order: rows from the top, left to right.
class LayerDataReader {
  public:
    LayerDataReader(const pugi::xml_node& data, std::string layerDescription, int32_t width, int32_t height)
        : _data(data),
          _layer(std::move(layerDescription)),
          _width(width),
          _height(height),
          _expected(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

    std::vector<uint32_t> Read() const {
        if (_data.child("chunk")) {
            Fail("Infinite map chunks are not supported in " + _layer);
        }
        const std::string encoding = _data.attribute("encoding").as_string();
        if (encoding.empty()) {
            return ReadTileElements();
        }
        if (encoding == "csv") {
            return ReadCsv();
        }
        if (encoding == "base64") {
            return ReadBase64();
        }
        Fail("Unsupported layer encoding '" + encoding + "' in " + _layer);
    }

  private:
    std::vector<uint32_t> ReadTileElements() const {
        std::vector<uint32_t> gids;
        for (const pugi::xml_node& tile : _data.children("tile")) {
            const pugi::xml_attribute gid = tile.attribute("gid");
            const std::optional<int64_t> value = gid ? ParseWholeNumber(gid.value()) : 0;
            if (!value || *value < 0 || *value > std::numeric_limits<uint32_t>::max()) {
                Fail("Bad tile gid '" + std::string(gid.value()) + "' (tile " +
                     std::to_string(gids.size() + 1) + ") in " + _layer);
            }
            gids.push_back(static_cast<uint32_t>(*value));
        }
        CheckTileCount(gids.size());
        return gids;
    }

    std::vector<uint32_t> ReadCsv() const {
        std::vector<uint32_t> gids;
        const std::string_view text = _data.child_value();
        size_t start = 0;
        while (start <= text.size()) {
            const size_t comma = std::min(text.find(',', start), text.size());
            const std::string_view token = Trimmed(text.substr(start, comma - start));
            const bool last = comma == text.size();
            // Tolerate a trailing comma, but not a hole between two values.
            if (!(token.empty() && last && !gids.empty())) {
                const std::optional<int64_t> value = ParseWholeNumber(token);
                if (!value || *value < 0 || *value > std::numeric_limits<uint32_t>::max()) {
                    Fail("Bad CSV value '" + std::string(token) + "' (value " +
                         std::to_string(gids.size() + 1) + ") in " + _layer);
                }
                gids.push_back(static_cast<uint32_t>(*value));
            }
            start = comma + 1;
        }
        CheckTileCount(gids.size());
        return gids;
    }

    std::vector<uint32_t> ReadBase64() const {
        std::string bytes;
        try {
            bytes = DecodeBase64(_data.child_value());
        } catch (const std::runtime_error& error) {
            Fail("Bad base64 data in " + _layer + ": " + error.what());
        }
        const std::string compression = _data.attribute("compression").as_string();
        if (compression == "zlib" || compression == "gzip") {
            const Compression format = compression == "zlib" ? Compression::Zlib : Compression::Gzip;
            try {
                bytes = Inflate(bytes, format, _expected * 4);
            } catch (const InflateLimitError&) {
                Fail("Wrong data length in " + _layer + ": more than " + std::to_string(_expected * 4) +
                     " bytes, expected " + ExpectedBytes());
            } catch (const std::runtime_error& error) {
                Fail("Bad " + compression + " data in " + _layer + ": " + error.what());
            }
        } else if (!compression.empty()) {
            Fail("Unsupported layer compression '" + compression + "' in " + _layer);
        }
        if (bytes.size() != _expected * 4) {
            Fail("Wrong data length in " + _layer + ": " + std::to_string(bytes.size()) +
                 " bytes, expected " + ExpectedBytes());
        }
        // Each gid is a little-endian 32-bit number.
        std::vector<uint32_t> gids(_expected);
        for (size_t i = 0; i < _expected; ++i) {
            const auto byte = [&](size_t k) {
                return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i * 4 + k]));
            };
            gids[i] = byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
        }
        return gids;
    }

    void CheckTileCount(size_t count) const {
        if (count != _expected) {
            Fail("Wrong data length in " + _layer + ": " + std::to_string(count) + " tiles, expected " +
                 std::to_string(_expected) + " (" + std::to_string(_width) + " x " + std::to_string(_height) +
                 ")");
        }
    }

    std::string ExpectedBytes() const {
        return std::to_string(_expected * 4) + " (" + std::to_string(_width) + " x " +
               std::to_string(_height) + " tiles)";
    }

    pugi::xml_node _data;
    std::string _layer;
    int32_t _width;
    int32_t _height;
    size_t _expected;
};

/// Reads one tile layer; `cells` counts the cells of the map's layers so far.
TileLayer ReadLayer(const XmlFile& xml, const pugi::xml_node& node, const TiledMap& map, bool parentVisible,
                    int64_t& cells) {
    const std::string name = node.attribute("name").as_string();
    const std::string description = "layer '" + name + "' of " + xml.Where(node);
    const int32_t width = IntAttribute(xml, node, "width", std::nullopt, 1, TiledMap::kMaxSide);
    const int32_t height = IntAttribute(xml, node, "height", std::nullopt, 1, TiledMap::kMaxSide);
    if (int64_t{width} * height > TileLayer::kMaxCells) {
        Fail("The " + description + " is too large (" + std::to_string(width) + " x " +
             std::to_string(height) + ")");
    }
    cells += int64_t{width} * height;
    if (cells > TiledMapLoader::kMaxCells) {
        Fail("The layers of " + xml.File().string() + " hold more than " +
             std::to_string(TiledMapLoader::kMaxCells) + " cells together (at " + description + ")");
    }
    const int32_t originX = IntAttribute(xml, node, "x", 0, -TiledMap::kMaxSide, TiledMap::kMaxSide);
    const int32_t originRow = IntAttribute(xml, node, "y", 0, -TiledMap::kMaxSide, TiledMap::kMaxSide);
    const bool visible = parentVisible && std::string_view(node.attribute("visible").as_string("1")) != "0";

    const pugi::xml_node data = node.child("data");
    if (!data) {
        Fail("Missing <data> in " + description);
    }
    const std::vector<uint32_t> gids = LayerDataReader(data, description, width, height).Read();

    // Tiled counts rows downwards from the map's top edge; our y counts upwards from its bottom.
    const int32_t bottomY = map.Height() - originRow - height;
    TileLayer layer(name, CellRect{originX, bottomY, width, height}, visible);
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            const DecodedGid decoded = DecodeGid(gids[static_cast<size_t>(row) * width + column]);
            if (decoded.Gid == 0) {
                continue;
            }
            const TiledTileset* tileset = map.TilesetForGid(decoded.Gid);
            if (tileset == nullptr) {
                Fail("Tile gid " + std::to_string(decoded.Gid) + " at row " + std::to_string(row) +
                     ", column " + std::to_string(column) + " belongs to no tileset in " + description);
            }
            layer.SetCell(originX + column, bottomY + height - 1 - row, tileset->Name,
                          static_cast<int32_t>(decoded.Gid) - tileset->FirstGid, decoded.Flips);
        }
    }
    return layer;
}

bool IsVisible(const pugi::xml_node& node) {
    return std::string_view(node.attribute("visible").as_string("1")) != "0";
}

/// Adds the tile layers of the map in document order, looking inside layer groups. Groups are
/// walked with a stack of our own rather than by recursion: a file may nest them thousands deep.
void ReadLayers(const XmlFile& xml, const pugi::xml_node& root, TiledMap& map) {
    struct Group {
        pugi::xml_node next;  // the next child to look at
        bool visible;
    };
    std::vector<Group> open{{root.first_child(), true}};
    int64_t cells = 0;
    while (!open.empty()) {
        const pugi::xml_node node = open.back().next;
        if (!node) {
            open.pop_back();
            continue;
        }
        open.back().next = node.next_sibling();
        const bool groupVisible = open.back().visible;
        const std::string_view kind = node.name();
        if (kind == "group") {
            open.push_back({node.first_child(), groupVisible && IsVisible(node)});
        } else if (kind == "layer") {
            if (map.Layers().size() >= TiledMapLoader::kMaxLayers) {
                Fail("Too many tile layers in " + xml.Where(node) + ": a map may have " +
                     std::to_string(TiledMapLoader::kMaxLayers));
            }
            TileLayer layer = ReadLayer(xml, node, map, groupVisible, cells);
            map.AddLayer(std::move(layer));
        }
    }
}

}  // namespace

namespace {

TiledMap ParseMap(std::string_view text, const fs::path& file, Reading& reading) {
    const XmlFile xml(text, file);
    const pugi::xml_node root = xml.Document().child("map");
    if (!root) {
        Fail("Expected a <map> root element in " + file.string());
    }
    const std::string orientation = RequiredText(xml, root, "orientation");
    if (orientation != "orthogonal") {
        Fail("Unsupported map orientation '" + orientation + "' in " + file.string());
    }
    if (std::string_view(root.attribute("infinite").as_string("0")) != "0") {
        Fail("Infinite maps are not supported in " + xml.Where(root));
    }
    TiledMap map(IntAttribute(xml, root, "width", std::nullopt, 1, TiledMap::kMaxSide),
                 IntAttribute(xml, root, "height", std::nullopt, 1, TiledMap::kMaxSide),
                 IntAttribute(xml, root, "tilewidth", std::nullopt, 1, TiledMap::kMaxSide),
                 IntAttribute(xml, root, "tileheight", std::nullopt, 1, TiledMap::kMaxSide));

    // Tilesets first: a layer may only be read once every gid range is known.
    for (const pugi::xml_node& node : root.children("tileset")) {
        TiledTileset tileset = ReadMapTileset(xml, node, reading);
        try {
            map.AddTileset(std::move(tileset));
        } catch (const std::invalid_argument& error) {
            Fail(std::string(error.what()) + " in " + xml.Where(node));
        }
    }
    ReadLayers(xml, root, map);
    return map;
}

}  // namespace

TiledMap TiledMapLoader::Load(const fs::path& file, const fs::path& folder) {
    Reading reading{.Folder = folder};
    std::string text = ReadFileBytes(file, "map", reading);
    return ParseMap(text, file, reading);
}

TiledMap TiledMapLoader::Parse(std::string_view text, const fs::path& file) {
    Reading reading;
    if (text.size() > reading.BytesLeft) {
        Fail(TooLarge("map", file));
    }
    reading.BytesLeft -= text.size();
    return ParseMap(text, file, reading);
}

TiledTileset TiledMapLoader::LoadTileset(const fs::path& file, int32_t firstGid) {
    Reading reading;
    return ReadTilesetFile(file, firstGid, reading);
}

}  // namespace engine
