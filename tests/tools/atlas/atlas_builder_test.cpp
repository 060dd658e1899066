/*
 * Builds small pictures in memory, packs them with BuildAtlas, and checks the page pixel by pixel
 * against the JSON index and against copies kept from before the packing. The readers of SVG
 * pivots and sprite lists get text files written into a folder that lives as long as one test, and
 * WriteAtlas saves a page there that is then loaded again. Where input must be refused, most tests
 * also look in the error text for the atlas, file or line at fault, since that is what a user of
 * the tool has to go by.
 */
#include "tools/atlas/atlas_builder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

namespace tools::atlas {
namespace {

namespace fs = std::filesystem;

// One pixel in the byte order of SDL_PIXELFORMAT_RGBA32, which is red, green, blue, alpha in
// memory on every machine. The defaulted comparison lets the EXPECT macros compare whole pixels.
struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// GoogleTest prints failing values through this operator. Without the casts to int the channels
// would be written as characters, because uint8_t is a character type.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// Reads the bytes directly, so the surface must have four bytes per pixel in RGBA32 order and the
// position must lie inside it; neither is checked. Rows are stepped by pitch, not by width times
// four, because SDL may pad them.
Rgba PixelOf(SDL_Surface* surface, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The counterpart of PixelOf, with the same demands on surface and position. It overwrites the
// pixel, alpha included, without blending.
void SetPixel(SDL_Surface* surface, int x, int y, Rgba c) {
    auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// A sprite whose every pixel is different, so a misplaced copy cannot go unnoticed.
SpriteImage Gradient(const std::string& name, int w, int h, uint8_t blue) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The casts wrap at 256, but 7 and 5 are odd, so columns and rows stay distinct up to
            // 256 of each: column 39 gives 273, stored as 17, which no other column below 256
            // shares. Blue differs between sprites of one test, so pixels from the wrong sprite
            // show as well.
            SetPixel(surface.get(), x, y,
                     {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), blue, 255});
        }
    }
    // No pivot is given, which the index test relies on when it expects entries without a "pivot"
    // field.
    return {name, std::move(surface), std::nullopt};
}

// A folder for one test, removed with everything in it when the object goes out of scope. Create
// it only inside a running test, as its name is taken from the current test's information. The
// process id keeps test processes running side by side out of each other's files.
class TempDir {
  public:
    TempDir()
        : _path(fs::temp_directory_path() / ("boomgrid-atlas-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A crashed run may have left a folder of the same name, and process ids are reused, so
        // start empty.
        fs::remove_all(_path);
        // The name of a parameterised test contains a slash, which makes the path one level
        // deeper; create_directories makes the parent too.
        fs::create_directories(_path);
    }
    ~TempDir() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

  private:
    fs::path _path;
};

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete when the next line reads it. An existing file is replaced.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

TEST(BuildAtlas, IndexRectanglesHoldExactlyTheSpritePixels) {
    std::vector<SpriteImage> sprites;
    sprites.push_back(Gradient("Hero/idle_down_0", 30, 20, 10));
    sprites.push_back(Gradient("Hero/idle_down_1", 30, 20, 20));
    sprites.push_back(Gradient("wall", 16, 16, 30));
    sprites.push_back(Gradient("banner", 40, 9, 40));
    // Copies are taken before the sprites are moved into BuildAtlas, as their surfaces cannot be
    // relied on afterwards. Keying them by name lets the checks work in whatever order the packer
    // placed the sprites.
    std::map<std::string, SurfacePtr> originals;
    for (const SpriteImage& sprite : sprites) {
        originals[sprite.name] = SurfacePtr(SDL_DuplicateSurface(sprite.pixels.get()));
    }

    AtlasOptions options;
    options.padding = 2;
    options.extrude = 1;
    const Atlas atlas = BuildAtlas("Tiles", std::move(sprites), options);

    const nlohmann::json& index = atlas.index;
    EXPECT_EQ(index["name"], "Tiles");
    EXPECT_EQ(index["image"], "Tiles.png");
    EXPECT_EQ(index["width"], atlas.image->w);
    EXPECT_EQ(index["height"], atlas.image->h);
    ASSERT_EQ(index["sprites"].size(), originals.size());

    std::vector<SDL_Rect> cells;  // each sprite with its extruded ring
    for (const auto& [name, original] : originals) {
        // This must stop the test: operator[] on a const JSON object has undefined behaviour when
        // the key is absent.
        ASSERT_TRUE(index["sprites"].contains(name)) << name;
        const nlohmann::json& entry = index["sprites"][name];
        const SDL_Rect r{entry["x"], entry["y"], entry["w"], entry["h"]};
        ASSERT_EQ(r.w, original->w) << name;
        ASSERT_EQ(r.h, original->h) << name;
        EXPECT_FALSE(entry.contains("pivot"));
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                ASSERT_EQ(PixelOf(atlas.image.get(), r.x + x, r.y + y), PixelOf(original.get(), x, y))
                    << name << " at " << x << "," << y;
            }
        }
        // The ring just outside repeats the edge, corners included.
        EXPECT_EQ(PixelOf(atlas.image.get(), r.x - 1, r.y - 1), PixelOf(original.get(), 0, 0)) << name;
        // Row 5 here and column 3 below exist in all four sprites, the lowest being 9 pixels high
        // and the narrowest 16 wide.
        EXPECT_EQ(PixelOf(atlas.image.get(), r.x + r.w, r.y + 5), PixelOf(original.get(), r.w - 1, 5))
            << name;
        EXPECT_EQ(PixelOf(atlas.image.get(), r.x + 3, r.y + r.h), PixelOf(original.get(), 3, r.h - 1))
            << name;
        // One extruded pixel on each side: a 16 by 16 sprite at 10,10 takes the cell at 9,9 of 18
        // by 18.
        cells.push_back({r.x - 1, r.y - 1, r.w + 2, r.h + 2});
    }
    // Padding keeps extruded cells apart: there is at least one clear pixel between any two.
    for (size_t i = 0; i < cells.size(); ++i) {
        for (size_t j = i + 1; j < cells.size(); ++j) {
            // Growing one cell by a pixel on each side turns touching into overlapping. A cell at
            // x 0, 18 wide, grows to cover -1 to 18, so a neighbour starting at 18 is caught and
            // one starting at 19, with one clear column between, passes.
            const SDL_Rect grown{cells[i].x - 1, cells[i].y - 1, cells[i].w + 2, cells[i].h + 2};
            EXPECT_FALSE(SDL_HasIntersection(&grown, &cells[j])) << "cells " << i << " and " << j << " touch";
        }
    }
}

TEST(BuildAtlas, GivesInvisiblePixelsTheColourOfTheirVisibleNeighbours) {
    // A red dot in a transparent sprite: linear filtering at its edge must not mix in black.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, 0);
    SetPixel(surface.get(), 2, 2, {200, 10, 10, 255});
    std::vector<SpriteImage> sprites;
    sprites.push_back({"dot", std::move(surface), std::nullopt});

    const Atlas atlas = BuildAtlas("Fx", std::move(sprites), AtlasOptions{});
    const nlohmann::json& entry = atlas.index["sprites"]["dot"];
    // The pixel at 1,2 of the sprite, directly left of the dot at 2,2.
    const Rgba neighbour = PixelOf(atlas.image.get(), entry["x"].get<int>() + 1, entry["y"].get<int>() + 2);
    // The colour is taken over but alpha stays 0, so the pixel remains invisible. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(neighbour, (Rgba{200, 10, 10, 0}));
}

TEST(BuildAtlas, RefusesDuplicateNamesAndOversizedSprites) {
    std::vector<SpriteImage> twice;
    twice.push_back(Gradient("wall", 4, 4, 0));
    // The other blue value makes the two pictures differ, so it is the repeated name alone that
    // has to be refused.
    twice.push_back(Gradient("wall", 4, 4, 1));
    EXPECT_THROW(BuildAtlas("Tiles", std::move(twice), AtlasOptions{}), std::runtime_error);

    std::vector<SpriteImage> huge;
    huge.push_back(Gradient("sky", 300, 10, 0));
    AtlasOptions small;
    // The sprite is 300 wide and 10 high, so only its width exceeds the limit.
    small.maxSide = 256;
    try {
        BuildAtlas("Backgrounds", std::move(huge), small);
        FAIL() << "an oversized sprite was packed";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Backgrounds"), std::string::npos) << error.what();
    }
}

TEST(WriteAtlas, WritesAPageAndIndexThatLoadBack) {
    TempDir dir;
    std::vector<SpriteImage> sprites;
    sprites.push_back(Gradient("a", 8, 8, 1));
    const Atlas atlas = BuildAtlas("Ui", std::move(sprites), AtlasOptions{});
    // The Atlases folder does not exist yet; WriteAtlas has to create it.
    WriteAtlas(atlas, dir.Path() / "Atlases");

    SurfacePtr page(IMG_Load((dir.Path() / "Atlases" / "Ui.png").c_str()));
    ASSERT_TRUE(page) << IMG_GetError();
    EXPECT_EQ(page->w, atlas.image->w);
    std::ifstream index(dir.Path() / "Atlases" / "Ui.json");
    EXPECT_EQ(nlohmann::json::parse(index), atlas.index);
}

// An SVG text and the pivot expected from it as fractions of width and height. PrintTo makes
// GoogleTest show the case's name instead of its raw bytes.
struct PivotCase {
    std::string name;
    std::string svg;
    double x;
    double y;
    friend void PrintTo(const PivotCase& c, std::ostream* out) { *out << c.name; }
};

class SvgPivotTest : public testing::TestWithParam<PivotCase> {};

// The declared point is in drawing units, so the view box origin is subtracted before dividing by
// its size: x 0 in a box from -64 and 128 wide gives 64 / 128 = 0.5. A view box wins over width
// and height, as 32 of 64 gives 0.5 although the width is 1. Without one the size serves, with or
// without px: 10 / 40 = 0.25.
TEST_P(SvgPivotTest, IsAFractionOfTheDrawingFromTheTopLeft) {
    TempDir dir;
    const fs::path file = dir.Path() / "sprite.svg";
    WriteText(file, GetParam().svg);
    const std::optional<Pivot> pivot = ReadSvgPivot(file);
    ASSERT_TRUE(pivot.has_value());
    EXPECT_DOUBLE_EQ(pivot->x, GetParam().x);
    EXPECT_DOUBLE_EQ(pivot->y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, SvgPivotTest,
    testing::Values(
        PivotCase{
            "view_box",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1" viewBox="0 0 64 64" data-pivot="32 56"/>)",
            0.5, 0.875},
        PivotCase{
            "shifted_view_box",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1" viewBox="-64 -32 128 64" data-pivot="0,0"/>)",
            0.5, 0.5},
        PivotCase{"size_only",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="40px" height="20" data-pivot="10 20"/>)",
                  0.25, 1.0}),
    [](const testing::TestParamInfo<PivotCase>& info) { return info.param.name; });

TEST(SvgPivot, IsAbsentWhenNotDeclaredAndAnErrorNamingTheFileWhenMalformed) {
    TempDir dir;
    const fs::path plain = dir.Path() / "plain.svg";
    WriteText(plain, R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1" viewBox="0 0 64 64"/>)");
    EXPECT_FALSE(ReadSvgPivot(plain).has_value());

    // In turn: a word, three numbers, a view box of zero width that could not be divided by, a
    // size in em without a view box, and XML that is not well formed.
    for (const std::string& bad : {std::string(R"(<svg viewBox="0 0 64 64" data-pivot="middle"/>)"),
                                   std::string(R"(<svg viewBox="0 0 64 64" data-pivot="1 2 3"/>)"),
                                   std::string(R"(<svg viewBox="0 0 0 64" data-pivot="1 2"/>)"),
                                   std::string(R"(<svg width="1em" height="1em" data-pivot="1 2"/>)"),
                                   std::string(R"(<svg><unclosed></svg>)")}) {
        const fs::path file = dir.Path() / "bad.svg";
        WriteText(file, bad);
        try {
            ReadSvgPivot(file);
            // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("bad.svg"), std::string::npos) << error.what();
        }
    }
}

TEST(ReadSpriteList, ReadsTabSeparatedLinesAndNamesTheBadLine) {
    TempDir dir;
    const fs::path list = dir.Path() / "Tiles.tsv";
    // The SVG column may be left out, and the empty line at the end adds no sprite.
    WriteText(list, "Hero/idle\t/png/idle.png\t/svg/idle.svg\nwall\t/png/wall.png\n\n");
    const std::vector<SpriteSource> sprites = ReadSpriteList(list);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "Hero/idle");
    EXPECT_EQ(sprites[0].svg, "/svg/idle.svg");
    EXPECT_TRUE(sprites[1].svg.empty());

    WriteText(list, "fine\t/a.png\njust-a-name\n");
    try {
        ReadSpriteList(list);
        FAIL() << "a line without a picture was accepted";
    } catch (const std::runtime_error& error) {
        // Lines are counted from 1, so the line without a tab is number 2.
        EXPECT_NE(std::string(error.what()).find("Tiles.tsv:2"), std::string::npos) << error.what();
    }
}

TEST(LoadSprite, NamesTheMissingFile) {
    try {
        LoadSprite({"ghost", "/nonexistent/ghost.png", ""});
        FAIL() << "a missing picture loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/ghost.png"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace tools::atlas
