/*
 * Loads maps from fixture files, from inline XML and from files written into temporary folders,
 * and checks the resulting TiledMap or the text of the error. The good-map tests compare cells by
 * tileset name, local id and flips, with rows counted upwards from the bottom. The error tests
 * turn an exception into its message, so that tables of cases can look for fragments such as the
 * path, the line and the layer. Later tests cover derived tile counts, the limits on layers, cells
 * and tilesets, and loading confined to an asset folder.
 */
#include "platform/engine/tilemap/tiled_map_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/platform/engine/tilemap/temp_folder.h"
#include "tests/platform/engine/tilemap/tilemap_printers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const fs::path kFixtures = fs::path(BOOMGRID_FIXTURE_DIR) / "tilemap";

// Short names for the flip combinations in the expected cells; flags not named in an initializer
// keep their defaults.
constexpr TileFlips kNone{};
constexpr TileFlips kH{.Horizontal = true};
constexpr TileFlips kV{.Vertical = true};
constexpr TileFlips kD{.Diagonal = true};
constexpr TileFlips kVD{.Vertical = true, .Diagonal = true};

// Turns a failed load into its message, so callers can match text without a try block of their
// own. Just std::runtime_error is caught: an exception of an unrelated type leaves the function
// and fails the test. A load that succeeds gives "(no error)", which matches none of the expected
// fragments and shows up plainly in the failure output.
std::string LoadError(const fs::path& file) {
    try {
        TiledMapLoader::Load(file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no error)";
}

std::string ParseError(const std::string& xml) {
    try {
        // The text comes from memory; the path beside it is the name that messages report, and the
        // tests below look for it there.
        TiledMapLoader::Parse(xml, kFixtures / "inline.tmx");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no error)";
}

// --- A map with empty outer rows and columns, several tilesets and layers -----------------------

class TrimmedMapTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so the map is loaded afresh and no
    // test sees changes made by another.
    TiledMap map = TiledMapLoader::Load(kFixtures / "trimmed.tmx");

    const TileLayer& Layer(const std::string& name) {
        const TileLayer* layer = map.FindLayer(name);
        EXPECT_NE(layer, nullptr) << name;
        return *layer;
    }
};

TEST_F(TrimmedMapTest, KeepsEveryTilesetWithItsRangeImageAndProperties) {
    EXPECT_EQ(map.Width(), 7);
    EXPECT_EQ(map.Height(), 6);
    EXPECT_EQ(map.TileWidth(), 16);
    ASSERT_EQ(map.Tilesets().size(), 4u);

    // Names the game does not know ("candy_props") are kept as they are; the game decides.
    std::vector<std::string> names;
    for (const TiledTileset& tileset : map.Tilesets()) {
        names.push_back(tileset.Name);
    }
    EXPECT_THAT(names, ElementsAre("tileset", "teleport_tileset", "score_tileset", "candy_props"));

    const TiledTileset& main = map.Tilesets()[0];
    EXPECT_EQ(main.FirstGid, 1);
    EXPECT_EQ(main.TileCount, 200);
    EXPECT_EQ(main.Columns, 10);
    EXPECT_EQ(main.Source, "tileset.tsx");
    // ImageSource keeps the text of the tileset file, while ImagePath is resolved from the folder.
    // The expected path is normalised as text, without touching the disk.
    EXPECT_EQ(main.ImageSource, "images/tileset.png");
    EXPECT_EQ(main.ImagePath, (kFixtures / "images/tileset.png").lexically_normal());
    EXPECT_EQ(main.TileProperties.at(8).at("role"), (TiledProperty{"string", "spawn"}));
    EXPECT_EQ(main.TileProperties.at(52).at("animated"), (TiledProperty{"bool", "true"}));
    EXPECT_EQ(main.TileProperties.at(52).at("note").Value, "flows\ndownhill");
    // A tile without properties gets no entry, so code that reads TileProperties has to check
    // first: at throws for a missing key.
    EXPECT_FALSE(main.TileProperties.contains(0));

    // An embedded tileset has no file of its own, so Source is empty and its image path starts
    // from the folder of the map.
    const TiledTileset& embedded = map.Tilesets()[3];
    EXPECT_EQ(embedded.FirstGid, 227);
    EXPECT_EQ(embedded.Source, "");
    EXPECT_EQ(embedded.ImagePath, (kFixtures / "images/candy_props.png").lexically_normal());
    // The 200 tiles of the first tileset take gids 1 to 200, so gid 216 falls in the second. Gid
    // 231 lies after the last tile of the embedded set that starts at 227, and the answer is null
    // instead of the nearest tileset below.
    EXPECT_EQ(map.TilesetForGid(216), &map.Tilesets()[1]);
    EXPECT_EQ(map.TilesetForGid(231), nullptr);
}

TEST_F(TrimmedMapTest, LayersComeInFileOrderWithDeclaredBoundsAndVisibility) {
    ASSERT_EQ(map.Layers().size(), 3u);  // the object group is not a tile layer; the group is opened
    EXPECT_EQ(map.Layers()[0].Name(), "Ground");
    EXPECT_EQ(map.Layers()[1].Name(), "Objects");
    EXPECT_EQ(map.Layers()[2].Name(), "Score");
    // The outer rows and columns are empty, but Bounds reports the declared 7 x 6 rectangle;
    // trimming is left to UsedBounds.
    for (const TileLayer& layer : map.Layers()) {
        EXPECT_EQ(layer.Bounds(), (CellRect{0, 0, 7, 6})) << layer.Name();
    }
    EXPECT_TRUE(map.Layers()[0].IsVisible());
    EXPECT_FALSE(map.Layers()[2].IsVisible());
}

// Checks both conversions done on a cell: a gid becomes a tileset name with an id counted from 0,
// and row r from the top becomes y = height - 1 - r.
TEST_F(TrimmedMapTest, CellsCountRowsUpwardsAndCarryTheirFlags) {
    struct Expected {
        const char* layer;
        int32_t x, y;
        TileCell cell;
    };
    const Expected cases[] = {
        // Tiled's second row from the top of a six-row map is y = 4.
        {"Ground", 1, 4, {"tileset", 2, kNone}},
        {"Ground", 2, 4, {"tileset", 3, kNone}},
        {"Ground", 1, 3, {"tileset", 1, kH}},
        {"Ground", 3, 3, {"tileset", 9, kNone}},
        {"Ground", 2, 2, {"tileset", 4, kVD}},
        // The same id in a second layer at the same cell is kept in both layers.
        {"Ground", 2, 3, {"tileset", 1, kNone}},
        {"Objects", 2, 3, {"tileset", 1, kNone}},
        {"Objects", 3, 3, {"tileset", 2, kNone}},
        {"Objects", 4, 2, {"teleport_tileset", 5, kNone}},
        // The hexagonal rotation bit is dropped, the flips stay.
        {"Objects", 1, 1, {"candy_props", 1, kH}},
        {"Score", 5, 4, {"score_tileset", 3, kNone}},
        // Empty cells: the outer frame, and anything outside the layer.
        {"Ground", 0, 0, {}},
        {"Ground", 6, 5, {}},
        {"Ground", -1, 3, {}},
        {"Ground", 1, 6, {}},
    };
    // The cases share one line of code, so the layer and coordinates are added to the message to
    // tell which one failed.
    for (const Expected& expected : cases) {
        EXPECT_EQ(Layer(expected.layer).GetCell(expected.x, expected.y), expected.cell)
            << expected.layer << " (" << expected.x << ", " << expected.y << ")";
    }
}

TEST_F(TrimmedMapTest, UsedBoundsTrimTheEmptyOuterRowsAndColumns) {
    EXPECT_EQ(Layer("Ground").UsedBounds(), (CellRect{1, 2, 3, 3}));
    EXPECT_EQ(Layer("Objects").UsedBounds(), (CellRect{1, 1, 4, 3}));
    EXPECT_EQ(Layer("Score").UsedBounds(), (CellRect{5, 4, 1, 1}));
    // The used bounds of the map are the union over its layers. Ground reaches columns 1 to 3 and
    // rows 2 to 4, Objects columns 1 to 4 and rows 1 to 3, and Score adds (5, 4), which counts
    // although that layer is hidden. Together this is columns 1 to 5 and rows 1 to 4, so 5 x 4
    // cells from (1, 1).
    EXPECT_EQ(map.UsedBounds(), (CellRect{1, 1, 5, 4}));

    // Cells come out by rising y and then rising x: (4, 2) precedes (2, 3) although its x is
    // larger. ElementsAre checks this order as well as the contents.
    EXPECT_THAT(
        Layer("Objects").NonEmptyCells(),
        ElementsAre(PlacedTile{1, 1, {"candy_props", 1, kH}},
                    PlacedTile{4, 2, {"teleport_tileset", 5, kNone}}, PlacedTile{2, 3, {"tileset", 1, kNone}},
                    PlacedTile{3, 3, {"tileset", 2, kNone}}));
    // The names follow the order of the cells above: candy_props is met in row 1, teleport_tileset
    // in row 2 and tileset in row 3. The last is used by two cells but listed once.
    EXPECT_EQ(Layer("Objects").UsedTilesets(),
              (std::vector<std::string>{"candy_props", "teleport_tileset", "tileset"}));
}

// --- Layer encodings -------------------------------------------------------------------------------

// Every encoding fixture stores the same 3 x 2 layer.
void ExpectEncodingLayer(const TiledMap& map) {
    // A failed ASSERT returns from this helper before Layers()[0] is touched; the test that called
    // it goes on.
    ASSERT_EQ(map.Layers().size(), 1u);
    // Five of the six cells are filled; (1, 1) is empty and so is missing from the list.
    EXPECT_THAT(map.Layers()[0].NonEmptyCells(),
                ElementsAre(PlacedTile{0, 0, {"tileset", 3, kV}}, PlacedTile{1, 0, {"tileset", 1, kD}},
                            PlacedTile{2, 0, {"tileset", 5, kNone}}, PlacedTile{0, 1, {"tileset", 1, kNone}},
                            PlacedTile{2, 1, {"tileset", 2, kH}}));
}

class EncodingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EncodingTest, ReadsTheSameCells) {
    ExpectEncodingLayer(TiledMapLoader::Load(kFixtures / GetParam()));
}

// One expected list serves for XML elements, CSV and base64 that is plain, zlib or gzip. The layer
// holds flipped tiles and a hole, so a decoder that loses flip bits or skips empty cells fails
// under its own file name.
INSTANTIATE_TEST_SUITE_P(AllTiledEncodings, EncodingTest,
                         ::testing::Values("encoding_xml.tmx", "encoding_csv.tmx", "encoding_base64.tmx",
                                           "encoding_base64_zlib.tmx", "encoding_base64_gzip.tmx"));

TEST(GzipMapTest, ReadsAWholeFileGzippedMap) {
    TempFolder folder;
    // Binary mode reads the bytes as they are, so the packed map unpacks to exactly the fixture,
    // with its line ends unchanged.
    std::ifstream in(kFixtures / "encoding_csv.tmx", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const fs::path packed = folder.Path() / "level.tmx.gz";
    gzFile out = gzopen(packed.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    // gzwrite returns the number of uncompressed bytes it took, so comparing it with the size of
    // the text catches a short write.
    ASSERT_EQ(gzwrite(out, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
    // gzclose writes out the rest of the stream; until it succeeds the file is incomplete and
    // loading it would prove nothing.
    ASSERT_EQ(gzclose(out), Z_OK);
    // The map names its tileset by a relative path, so the tileset file has to lie beside the
    // packed copy.
    fs::copy_file(kFixtures / "tileset.tsx", folder.Path() / "tileset.tsx");

    ExpectEncodingLayer(TiledMapLoader::Load(packed));

    // A gzip file cut short is an error naming the file, not a crash.
    fs::resize_file(packed, fs::file_size(packed) / 2);
    // Half of the file lacks the end of the compressed data and the trailer with its checksum and
    // length. The error has to name the packed file, the one path the caller knows.
    const std::string error = LoadError(packed);
    EXPECT_THAT(error, HasSubstr("Bad gzip file"));
    EXPECT_THAT(error, HasSubstr(packed.string()));
}

TEST(LayerPlacementTest, ALayerOffsetInTheMapKeepsItsDeclaredOrigin) {
    // A 2 x 2 layer one cell in from the left and one row down from the top of a 4 x 4 map.
    const TiledMap map = TiledMapLoader::Parse(R"(<map orientation="orthogonal" width="4" height="4"
            tilewidth="8" tileheight="8">
          <tileset firstgid="1" name="tileset" tilewidth="8" tileheight="8" tilecount="4"/>
          <layer name="Inner" x="1" y="1" width="2" height="2"><data encoding="csv">1,2,3,4</data></layer>
        </map>)",
                                               kFixtures / "inline.tmx");
    // The layer covers rows 1 and 2 from the top of four, which are y = 2 and y = 1 from the
    // bottom, so its lower edge is 4 - 1 - 2 = 1. The CSV values are gids and the tileset starts
    // at 1, so the first value, gid 1, turns into id 0 at (1, 2).
    const TileLayer& layer = map.Layers()[0];
    EXPECT_EQ(layer.Bounds(), (CellRect{1, 1, 2, 2}));
    EXPECT_EQ(layer.GetCell(1, 2).TileId, 0);  // Tiled's top-left cell of the layer
    EXPECT_EQ(layer.GetCell(2, 2).TileId, 1);
    EXPECT_EQ(layer.GetCell(1, 1).TileId, 2);
    EXPECT_EQ(layer.GetCell(2, 1).TileId, 3);
}

// --- Bad files -------------------------------------------------------------------------------------

struct FileErrorCase {
    // Relative to the fixture folder; "." names the folder itself, which exists but cannot be read
    // as a map.
    const char* file;
    std::vector<std::string> fragments;  // each must appear in the message; "@" stands for the path
};

class FileErrorTest : public ::testing::TestWithParam<FileErrorCase> {};

TEST_P(FileErrorTest, NamesTheFileAndWhere) {
    const fs::path file = kFixtures / GetParam().file;
    const std::string error = LoadError(file);
    // The parameter is const, so the loop takes a copy of each fragment to fill in the path. The
    // search runs once, so one "@" per fragment is replaced.
    for (std::string fragment : GetParam().fragments) {
        if (const size_t at = fragment.find('@'); at != std::string::npos) {
            fragment.replace(at, 1, file.string());
        }
        EXPECT_THAT(error, HasSubstr(fragment));
    }
}

// Lines count from 1 and belong to the file that is at fault. A malformed tileset is reported with
// a line of the tileset file, whereas a missing one is reported at the place in the map that
// refers to it.
INSTANTIATE_TEST_SUITE_P(
    Files, FileErrorTest,
    ::testing::Values(
        FileErrorCase{"isometric.tmx", {"Unsupported map orientation 'isometric' in @"}},
        FileErrorCase{"missing_tileset.tmx",
                      {"Cannot open tileset file", "no_such_tileset.tsx", "referenced in @, line 3"}},
        FileErrorCase{"malformed.tmx", {"Malformed XML in @, line 7"}},
        FileErrorCase{"uses_malformed_tileset.tmx", {"Malformed XML in", "malformed_tileset.tsx, line 4"}},
        FileErrorCase{"encoding_base64_zstd.tmx",
                      {"Unsupported layer compression 'zstd'", "layer 'Ground' of @, line 4"}},
        FileErrorCase{"no_such_map.tmx", {"Cannot open map file @"}},
        FileErrorCase{".", {"Cannot open map file"}}));

// The table above looks for fragments and would accept extra text around them; this compares the
// whole message. As a plain TEST it runs in a suite apart from the parameterised one, whose name
// carries the Files/ prefix.
TEST(FileErrorTest, TheOrientationMessageIsExact) {
    const fs::path file = kFixtures / "isometric.tmx";
    EXPECT_EQ(LoadError(file), "Unsupported map orientation 'isometric' in " + file.string());
}

// A 2 x 2 map with a four-tile tileset; `data` is the whole <data> element of layer "Ground".
std::string MapWithData(const std::string& data) {
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
  <tileset firstgid="1" name="tileset" tilewidth="8" tileheight="8" tilecount="4"/>
  <layer name="Ground" width="2" height="2">)" +
           data + "</layer>\n</map>";
}

struct DataErrorCase {
    // Becomes the last part of the test name, so it must be unique in its table and hold just
    // letters, digits or underscores.
    const char* name;
    std::string data;
    std::string fragment;
};

class LayerDataErrorTest : public ::testing::TestWithParam<DataErrorCase> {};

TEST_P(LayerDataErrorTest, NamesTheFileLayerAndProblem) {
    const std::string error = ParseError(MapWithData(GetParam().data));
    // The place is checked apart from the problem: the cases fail at different stages, from
    // finding the data element to looking up a gid, but have to report the same layer, file and
    // line.
    EXPECT_THAT(error, HasSubstr("layer 'Ground' of " + (kFixtures / "inline.tmx").string() + ", line 3"));
    EXPECT_THAT(error, HasSubstr(GetParam().fragment));
}

// Four cells of four bytes need 16 bytes: the 16 characters of Base64Short hold 12, while
// ZlibTooLong unpacks to more than 16. 4294967296 is 2^32, one past the largest 32-bit value. Gid
// 9 lies beyond the tileset's gids 1 to 4; as the fourth value of a two-column layer it sits at
// row 1, column 1, both counted from 0 at the top left. The tile elements of BadTileGid are
// counted from 1 instead.
INSTANTIATE_TEST_SUITE_P(
    Data, LayerDataErrorTest,
    ::testing::Values(
        DataErrorCase{"BadBase64", R"(<data encoding="base64">AQAA*AAA</data>)", "Bad base64 data"},
        DataErrorCase{"Base64AfterPadding", R"(<data encoding="base64">AQ==AQAA</data>)", "Bad base64 data"},
        DataErrorCase{"Base64Short", R"(<data encoding="base64">AQAAAAEAAAABAAAA</data>)",
                      "Wrong data length in layer 'Ground'"},
        DataErrorCase{"BadZlib", R"(<data encoding="base64" compression="zlib">AAAAAAAA</data>)",
                      "Bad zlib data"},
        DataErrorCase{"ZlibTooLong",
                      R"(<data encoding="base64" compression="zlib">eJxjZGBgYETDAABQAAY=</data>)",
                      "more than 16 bytes"},
        DataErrorCase{
            "GzipCutOff",
            R"(<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NkYGBgAmJmIGYBYgDv1A==</data>)",
            "Bad gzip data"},
        DataErrorCase{"UnknownCompression", R"(<data encoding="base64" compression="lz4">AAAA</data>)",
                      "Unsupported layer compression 'lz4'"},
        DataErrorCase{"CsvShort", R"(<data encoding="csv">1,2,3</data>)", "3 tiles, expected 4 (2 x 2)"},
        DataErrorCase{"CsvLong", R"(<data encoding="csv">1,2,3,4,1</data>)", "5 tiles, expected 4"},
        DataErrorCase{"CsvWord", R"(<data encoding="csv">1,x,3,4</data>)", "Bad CSV value 'x'"},
        DataErrorCase{"CsvHole", R"(<data encoding="csv">1,,3,4</data>)", "Bad CSV value ''"},
        DataErrorCase{"CsvNegative", R"(<data encoding="csv">-1,2,3,4</data>)", "Bad CSV value '-1'"},
        DataErrorCase{"CsvBeyond32Bits", R"(<data encoding="csv">4294967296,2,3,4</data>)", "Bad CSV value"},
        DataErrorCase{"GidOfNoTileset", R"(<data encoding="csv">1,2,3,9</data>)",
                      "Tile gid 9 at row 1, column 1 belongs to no tileset"},
        DataErrorCase{"TooManyTileElements", R"(<data><tile gid="1"/><tile/><tile/><tile/><tile/></data>)",
                      "5 tiles, expected 4"},
        DataErrorCase{"BadTileGid", R"(<data><tile gid="one"/><tile/><tile/><tile/></data>)",
                      "Bad tile gid 'one' (tile 1)"},
        DataErrorCase{"UnknownEncoding", R"(<data encoding="hex">00</data>)",
                      "Unsupported layer encoding 'hex'"},
        DataErrorCase{
            "Chunks",
            R"(<data encoding="csv"><chunk x="0" y="0" width="2" height="2">1,1,1,1</chunk></data>)",
            "Infinite map chunks are not supported"},
        DataErrorCase{"NoData", "", "Missing <data>"}),
    [](const ::testing::TestParamInfo<DataErrorCase>& info) { return std::string(info.param.name); });

struct MapErrorCase {
    const char* name;
    std::string xml;
    std::string fragment;
};

class MapErrorTest : public ::testing::TestWithParam<MapErrorCase> {};

TEST_P(MapErrorTest, IsAClearError) {
    // The path must appear whatever the fault, even when the text is empty or has no map element
    // to take a name from.
    const std::string error = ParseError(GetParam().xml);
    EXPECT_THAT(error, HasSubstr((kFixtures / "inline.tmx").string()));
    EXPECT_THAT(error, HasSubstr(GetParam().fragment));
}

// NoWidth spreads its tag over two lines and is reported on the first. HugeLayer asks for 65536 x
// 65536 = 2^32 cells, which wraps to 0 in 32-bit arithmetic. In OverlappingTilesets the first set
// owns gids 1 to 4 and the second starts at 3; in RepeatedTilesetName the second starts at 5, so
// the ranges are fine and the name alone is at fault. Tile id 9 is refused because four tiles have
// ids 0 to 3.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapErrorTest,
    ::testing::Values(
        MapErrorCase{"Empty", "", "Malformed XML"},
        MapErrorCase{"NotAMap", "<tileset/>", "Expected a <map> root element"},
        MapErrorCase{
            "Infinite",
            R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8" infinite="1"/>)",
            "Infinite maps are not supported"},
        MapErrorCase{"NoOrientation", R"(<map width="2" height="2" tilewidth="8" tileheight="8"/>)",
                     "Missing attribute 'orientation' on <map>"},
        MapErrorCase{
            "NoWidth", "<map orientation=\"orthogonal\"\n height=\"2\" tilewidth=\"8\" tileheight=\"8\"/>",
            "Missing attribute 'width' on <map> in " + (kFixtures / "inline.tmx").string() + ", line 1"},
        MapErrorCase{"NegativeHeight",
                     R"(<map orientation="orthogonal" width="2" height="-2" tilewidth="8" tileheight="8"/>)",
                     "Invalid attribute 'height' on <map>"},
        MapErrorCase{"HugeLayer",
                     R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
              <layer name="Ground" width="65536" height="65536"><data encoding="csv">0</data></layer></map>)",
                     "layer 'Ground' of"},
        MapErrorCase{"OverlappingTilesets",
                     R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
              <tileset firstgid="1" name="tileset" tilewidth="8" tileheight="8" tilecount="4"/>
              <tileset firstgid="3" name="teleport_tileset" tilewidth="8" tileheight="8" tilecount="4"/></map>)",
                     "overlaps tileset 'tileset'"},
        MapErrorCase{"RepeatedTilesetName",
                     R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
              <tileset firstgid="1" name="tileset" tilewidth="8" tileheight="8" tilecount="4"/>
              <tileset firstgid="5" name="tileset" tilewidth="8" tileheight="8" tilecount="4"/></map>)",
                     "Tileset name 'tileset' is used twice"},
        MapErrorCase{"PropertiesOfNoTile",
                     R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
              <tileset firstgid="1" name="tileset" tilewidth="8" tileheight="8" tilecount="4">
                <tile id="9"><properties><property name="a" value="b"/></properties></tile>
              </tileset></map>)",
                     "Tile id 9 is outside tileset 'tileset'"}),
    [](const ::testing::TestParamInfo<MapErrorCase>& info) { return std::string(info.param.name); });

// --- Tile counts Tiled leaves out ------------------------------------------------------------------

struct TileCountCase {
    const char* name;
    std::string tileset;  // the <tileset> element, embedded in a 1 x 1 map
    int32_t tileCount;
    // Is 0 where the tiles form no grid, as in an image collection or a tileset without tiles.
    int32_t columns;
};

class DerivedTileCountTest : public ::testing::TestWithParam<TileCountCase> {};

// The map has no layers, so nothing looks up a gid and the counts come straight from the tileset.
TEST_P(DerivedTileCountTest, IsWhatTiledCuts) {
    const TiledMap map = TiledMapLoader::Parse(
        R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">)" +
            GetParam().tileset + "</map>",
        kFixtures / "inline.tmx");
    ASSERT_EQ(map.Tilesets().size(), 1u);
    EXPECT_EQ(map.Tilesets()[0].TileCount, GetParam().tileCount);
    EXPECT_EQ(map.Tilesets()[0].Columns, GetParam().columns);
}

// For a sheet, each count works out as (size - margin + spacing) / (tile + spacing), rounded down:
// 100 / 16 gives 6 and 50 / 16 gives 3. With margin 1 and spacing 2, width 29 gives 30 / 10 = 3
// and width 28 gives 29 / 10, so 2. A height of 8 gives 9 / 10, so no rows and no tiles, though
// the columns remain. A collection gives its highest id plus one: ids 0 and 5 make 6, despite a
// declared tilecount of 2.
INSTANTIATE_TEST_SUITE_P(
    Tilesets, DerivedTileCountTest,
    ::testing::Values(
        TileCountCase{"WholeTiles",
                      R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16">
                           <image source="t.png" width="100" height="50"/></tileset>)",
                      6 * 3, 6},
        // 1 + 8 + 2 + 8 + 2 + 8 = 29 pixels hold three tiles; Tiled wants no margin after the last.
        TileCountCase{"MarginAndSpacing",
                      R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" margin="1" spacing="2">
                           <image source="t.png" width="29" height="19"/></tileset>)",
                      3 * 2, 3},
        TileCountCase{"OnePixelShortOfATile",
                      R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" margin="1" spacing="2">
                           <image source="t.png" width="28" height="8"/></tileset>)",
                      0, 2},
        TileCountCase{"DeclaredColumnsKept",
                      R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" columns="6">
                           <image source="t.png" width="96" height="32"/></tileset>)",
                      12, 6},
        // An image collection counts up to its highest id: Tiled keeps ids when tiles are removed.
        TileCountCase{"Collection",
                      R"(<tileset firstgid="1" name="t" tilewidth="64" tileheight="64">
                           <tile id="0"><image source="a.png" width="64" height="64"/></tile>
                           <tile id="7"><image source="b.png" width="64" height="64"/></tile></tileset>)",
                      8, 0},
        TileCountCase{
            "CollectionWithRemovedTiles",
            R"(<tileset firstgid="1" name="t" tilewidth="64" tileheight="64" tilecount="2" columns="0">
                           <tile id="0"><image source="a.png" width="64" height="64"/></tile>
                           <tile id="5"><image source="b.png" width="64" height="64"/></tile></tileset>)",
            6, 0},
        TileCountCase{"NoTilesAtAll", R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8"/>)", 0,
                      0}),
    [](const ::testing::TestParamInfo<TileCountCase>& info) { return std::string(info.param.name); });

// Neither the tileset nor its image element states a size or count, so the picture has to be
// measured: 40 / 8 = 5 columns and 24 / 8 = 3 rows. The PNG string is built with an explicit
// length of 24, since it holds zero bytes and would otherwise end at the first.
TEST(DerivedTileCountTest, MeasuresAPngThatDoesNotSayItsSize) {
    TempFolder folder;
    // The header is all that is read: signature, IHDR length and type, width 40, height 24.
    std::ofstream(folder.Path() / "walls.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x28\0\0\0\x18", 24);
    // The temporary stream is destroyed at the end of the statement, which closes the file, so it
    // is complete before Load opens it.
    std::ofstream(folder.Path() / "walls.tsx")
        << R"(<tileset name="walls" tilewidth="8" tileheight="8"><image source="walls.png"/></tileset>)";
    std::ofstream(folder.Path() / "map.tmx")
        << R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">
               <tileset firstgid="1" source="walls.tsx"/>
               <layer name="L" width="1" height="1"><data encoding="csv">15</data></layer></map>)";
    const TiledMap map = TiledMapLoader::Load(folder.Path() / "map.tmx");
    EXPECT_EQ(map.Tilesets()[0].TileCount, 5 * 3);
    // Gid 15 is the last of the 5 x 3 tiles, so a count that came out too small would leave it
    // without a tileset. With a first gid of 1 it becomes id 14.
    EXPECT_EQ(map.Layers()[0].GetCell(0, 0).TileId, 14);

    // Opening the stream again truncates the picture, so no PNG header is left to measure. The
    // message then points at the tileset file, where the size could be given, and not at the map.
    std::ofstream(folder.Path() / "walls.png") << "not a picture";
    EXPECT_THAT(LoadError(folder.Path() / "map.tmx"),
                HasSubstr("Tileset 'walls' in " + (folder.Path() / "walls.tsx").string() +
                          ", line 1 has no tilecount and its image gives no width and height"));
}

// --- Bounds on what a map may ask for --------------------------------------------------------------

std::string Repeated(const std::string& text, size_t times) {
    std::string all;
    for (size_t i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// Builds three layers: one under 20000 nested groups, one in a group inside a hidden group, and
// one at the top level after both. A walk that called itself for each level could run out of stack
// on the first.
TEST(NestedGroupTest, ThousandsDeepAreWalkedWithoutRecursion) {
    constexpr size_t kDepth = 20000;
    const std::string layer =
        R"(<layer name="Deep" width="1" height="1"><data encoding="csv">1</data></layer>)";
    const TiledMap map = TiledMapLoader::Parse(
        R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">
             <tileset firstgid="1" name="tileset" tilewidth="8" tileheight="8" tilecount="1"/>)" +
            Repeated("<group>", kDepth) + layer + Repeated("</group>", kDepth) +
            R"(<group visible="0"><group>)" + layer + "</group></group>" + layer + "</map>",
        kFixtures / "inline.tmx");
    ASSERT_EQ(map.Layers().size(), 3u);
    EXPECT_EQ(map.Layers()[0].GetCell(0, 0).TileId, 0);
    EXPECT_TRUE(map.Layers()[0].IsVisible());
    EXPECT_FALSE(map.Layers()[1].IsVisible());  // inside a hidden group, however deep
    // Hiding ends with the group. If the walk carried the hidden state past the closing tag, this
    // layer would come out hidden too.
    EXPECT_TRUE(map.Layers()[2].IsVisible());
}

TEST(MapLimitTest, EachBoundIsAClearErrorNamingIt) {
    const std::string head =
        R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">)";
    const std::string tileset =
        R"(<tileset firstgid="1" name="tileset" tilewidth="8" tileheight="8" tilecount="1"/>)";
    const std::string small = R"(<layer name="L" width="1" height="1"><data encoding="csv">0</data></layer>)";

    // One layer over the limit, each with a single empty cell, so the total stays far below the
    // cell limit and the number of layers is what gets refused.
    EXPECT_THAT(ParseError(head + tileset + Repeated(small, TiledMapLoader::kMaxLayers + 1) + "</map>"),
                HasSubstr("Too many tile layers in " + (kFixtures / "inline.tmx").string() +
                          ", line 1: a map may have 1024"));
    // 1 + 1024 x 1024 = 1048577 cells is one over the limit, although Big alone would just fit.
    // Its data holds a single value, so the limit has to be checked before the values are counted,
    // or the wrong-length error would come first.
    EXPECT_THAT(
        ParseError(head + small +
                   R"(<layer name="Big" width="1024" height="1024"><data encoding="csv">0</data></layer>)"
                   "</map>"),
        HasSubstr("hold more than 1048576 cells together (at layer 'Big'"));
    std::string tilesets;
    // The loop includes kMaxTilesets itself, which gives one tileset too many. Set i takes the
    // single gid i + 1 and a name ending in i, so neither the overlap error nor the repeated-name
    // error can come first.
    for (int32_t i = 0; i <= TiledMapLoader::kMaxTilesets; ++i) {
        tilesets += R"(<tileset firstgid=")" + std::to_string(i + 1) + R"(" name="t)" + std::to_string(i) +
                    R"(" tilewidth="8" tileheight="8" tilecount="1"/>)";
    }
    EXPECT_THAT(ParseError(head + tilesets + "</map>"), HasSubstr("Too many tilesets in"));
    EXPECT_THAT(ParseError(head + tilesets + "</map>"), HasSubstr("a map may use 256"));
}

TEST(MapLimitTest, ALineNumberIsStillRightFarIntoALargeFile) {
    // Many layers before the broken one: every layer's place is looked up, the file is indexed once.
    const std::string head =
        "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">\n"
        "<tileset firstgid=\"1\" name=\"tileset\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"1\"/>\n";
    const std::string good =
        "<layer name=\"L\" width=\"1\" height=\"1\">\n<data encoding=\"csv\">1</data>\n</layer>\n";
    const std::string bad =
        "<layer name=\"Bad\" width=\"1\" height=\"1\">\n<data encoding=\"csv\">7</data></layer>\n";
    EXPECT_THAT(ParseError(head + Repeated(good, 1000) + bad + "</map>"),
                HasSubstr("layer 'Bad' of " + (kFixtures / "inline.tmx").string() + ", line 3003"));
}

// --- Maps confined to a folder ---------------------------------------------------------------------

class ConfinedMapTest : public ::testing::Test {
  protected:
    // Lays out an asset folder with Maps and Tiles in it, and one tileset above it. outside.tsx
    // really exists, so its refusal cannot be mistaken for a missing file. ok.png is empty, which
    // is enough because the tileset states its tile count and image size.
    void SetUp() override {
        fs::create_directories(assets / "Maps");
        fs::create_directories(assets / "Tiles");
        Write(assets / "Tiles" / "ok.png", "");
        Write(assets / "Tiles" / "ok.tsx", Tileset("ok.png"));
        Write(folder.Path() / "outside.tsx", Tileset("ok.png"));
        // From Maps, two steps up lead to the folder above assets. outside.png is not created, so
        // the refusal has to come from the path and not from opening the image.
        Write(assets / "Maps" / "escaping_image.tsx", Tileset("../../outside.png"));
    }

    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    static std::string Tileset(const std::string& image) {
        return R"(<tileset name="tileset" tilewidth="8" tileheight="8" tilecount="4"><image source=")" +
               image + R"(" width="16" height="16"/></tileset>)";
    }
    std::string LoadInside(const std::string& tilesetSource) {
        const fs::path map = assets / "Maps" / "map.tmx";
        Write(map, R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">
                        <tileset firstgid="1" source=")" +
                       tilesetSource + R"("/></map>)");
        try {
            TiledMapLoader::Load(map, assets);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "(no error)";
    }

    // Must stay declared before assets: members are initialised in declaration order, and the path
    // of assets is built from this one.
    TempFolder folder;
    fs::path assets = folder.Path() / "assets";
};

TEST_F(ConfinedMapTest, TilesetsAndImagesMustLieInsideTheFolder) {
    // A reference may climb out of Maps as long as the resolved path ends inside assets.
    EXPECT_EQ(LoadInside("../Tiles/ok.tsx"), "(no error)");
    EXPECT_THAT(LoadInside("../../outside.tsx"),
                HasSubstr("The tileset file " + (folder.Path() / "outside.tsx").string() + " named in " +
                          (assets / "Maps" / "map.tmx").string() + ", line 2 lies outside the asset folder"));
    // An absolute path must be held to the same rule as a relative one; joining it to the map's
    // folder would simply replace that folder.
    EXPECT_THAT(LoadInside((folder.Path() / "outside.tsx").string()),
                HasSubstr("lies outside the asset folder"));
    // Here the tileset lies inside assets and its image is what leads out. This call also leaves
    // behind the map that is loaded again below.
    EXPECT_THAT(LoadInside("escaping_image.tsx"),
                HasSubstr("The image " + (folder.Path() / "outside.png").string() + " named in"));
    // Without a folder to keep to, as for a file named on the command line, the same map loads.
    EXPECT_NO_THROW(TiledMapLoader::Load(assets / "Maps" / "map.tmx"));
}

}  // namespace
}  // namespace engine
