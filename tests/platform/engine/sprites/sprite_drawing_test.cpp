/*
 * Builds small atlases from generated pictures, loads them through SpriteAtlas and SpriteLibrary,
 * and checks sprites by reading single pixels back from a software canvas. The fixture writes the
 * Tiles atlas to a temporary folder before a test body runs, and Atlas() loads it on first use
 * with the fixture's renderer. Draw calls land in the canvas memory, which At() reads. Tests that
 * compare two drawings clear the canvas in between, since old pixels would otherwise pass for new
 * ones. The error tests compare message texts as well as exception types, so rewording a message
 * in the engine can break them.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/engine/sprites/sprite_atlas.h"
#include "platform/engine/sprites/sprite_library.h"
#include "tools/atlas/atlas_builder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Alpha is left out, so comparisons only see the colour that ended up on the canvas.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// GoogleTest finds this operator through the type's namespace and uses it to print readable
// colours when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0},
    kYellow{255, 255, 0}, kCyan{0, 255, 255};

// Makes an opaque picture by asking colourAt for every pixel, with x to the right and y downwards
// from the top-left corner.
tools::atlas::SpriteImage Picture(const std::string& name, int w, int h,
                                  std::function<Rgb(int, int)> colourAt,
                                  std::optional<tools::atlas::Pivot> pivot = std::nullopt) {
    // RGBA32 means the bytes lie in memory as r, g, b, a on any byte order, which the writes below
    // and At() both rely on.
    tools::atlas::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb c = colourAt(x, y);
            // Rows are stepped by pitch, not by w * 4, because a surface may pad its rows.
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = 255;
        }
    }
    return {name, std::move(surface), pivot};
}

// Draws into a 64x64 software canvas from a small atlas with pictures whose every part
// has its own colour, so a mirrored, turned or misplaced sprite shows in single pixels.
class SpriteDrawingTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process reuse the name, which is why TearDown removes the folder.
        _dir = fs::temp_directory_path() / ("boomgrid-sprites-" + std::to_string(::getpid()));
        fs::create_directories(_dir);
        std::vector<tools::atlas::SpriteImage> pictures;
        // Four 2x2 quadrants: red and green on top, blue and white below. No two corners match, so
        // each flip or turn gives its own pattern.
        pictures.push_back(Picture("quad", 4, 4, [](int x, int y) {
            return y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
        }));
        // The pivot is given as shares of the size: 0.0 is the left edge and 1.0 the bottom edge.
        pictures.push_back(Picture(
            "anchored", 4, 2, [](int x, int) { return x < 2 ? kYellow : kCyan; },
            tools::atlas::Pivot{0.0, 1.0}));
        pictures.push_back(Picture("Hero/idle", 2, 2, [](int, int) { return kGreen; }));
        // The files must be on disk before Atlas() or a library loads Tiles.json.
        tools::atlas::WriteAtlas(tools::atlas::BuildAtlas("Tiles", std::move(pictures), {}), _dir);

        _canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = SDL_CreateSoftwareRenderer(_canvas);
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_NE(_renderer, nullptr) << SDL_GetError();
        Clear();
    }

    void TearDown() override {
        // The atlas was loaded with the renderer and the renderer draws into the canvas, so they
        // are released in that order.
        _atlas.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_canvas);
        fs::remove_all(_dir);
    }

    // Loads the atlas once and hands out the same object until TearDown. Tests that call only the
    // loaders themselves never fill it.
    const SpriteAtlas& Atlas() {
        if (!_atlas) {
            _atlas = std::make_unique<SpriteAtlas>(
                SpriteAtlas::Load(_renderer, _dir / "Tiles.json", SDL_ScaleModeNearest));
        }
        return *_atlas;
    }

    void Clear() {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }

    // Reads the canvas memory directly without a bounds check, so x and y must stay within 0 to
    // 63.
    Rgb At(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(_canvas->pixels) + y * _canvas->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    // The temporary stream is closed at the end of the statement, so the text is flushed before a
    // following load reads it.
    void WriteIndex(const std::string& text) { std::ofstream(_dir / "Tiles.json") << text; }

    fs::path _dir;
    SDL_Surface* _canvas = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SpriteAtlas> _atlas;
};

TEST_F(SpriteDrawingTest, FillsTheDestinationWithTheSpriteAndNothingElse) {
    // The destination covers pixels 10 to 13 both ways, so 9 and 14 are the first ones outside it.
    ASSERT_TRUE(Atlas().Draw(_renderer, "quad", {10, 10, 4, 4}));
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(13, 10), kGreen);
    EXPECT_EQ(At(10, 13), kBlue);
    EXPECT_EQ(At(13, 13), kWhite);
    // Neighbouring sprites on the page and the extruded edges stay off screen.
    for (auto [x, y] : {std::pair{9, 10}, {14, 10}, {10, 9}, {10, 14}, {9, 9}, {14, 14}}) {
        EXPECT_EQ(At(x, y), kBlack) << x << "," << y;
    }
}

// The four colours are those expected on screen after the transform, not those of the source
// picture.
struct TransformCase {
    std::string name;
    SpriteDrawOptions options;
    Rgb topLeft, topRight, bottomLeft, bottomRight;
    friend void PrintTo(const TransformCase& c, std::ostream* out) { *out << c.name; }
};

class SpriteTransformTest : public SpriteDrawingTest, public testing::WithParamInterface<TransformCase> {};

TEST_P(SpriteTransformTest, MirrorsAndTurnsAboutTheCentre) {
    const TransformCase& c = GetParam();
    // The sprite is doubled to cover 8 to 15, so each quadrant is 4 pixels wide. Sampling at 9 and
    // 14 stays one pixel inside the edge, where rounding of a turned sprite could show.
    ASSERT_TRUE(Atlas().Draw(_renderer, "quad", {8, 8, 8, 8}, c.options));
    EXPECT_EQ(At(9, 9), c.topLeft);
    EXPECT_EQ(At(14, 9), c.topRight);
    EXPECT_EQ(At(9, 14), c.bottomLeft);
    EXPECT_EQ(At(14, 14), c.bottomRight);
}

// Positive angles turn clockwise: at 90 degrees the blue bottom-left corner moves to the top left
// and red moves to the top right. A half turn must look the same as mirroring both ways. The last
// argument uses the case name as the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, SpriteTransformTest,
    testing::Values(TransformCase{"plain", {}, kRed, kGreen, kBlue, kWhite},
                    TransformCase{"mirrored_x", {.flipX = true}, kGreen, kRed, kWhite, kBlue},
                    TransformCase{"mirrored_y", {.flipY = true}, kBlue, kWhite, kRed, kGreen},
                    TransformCase{
                        "mirrored_both", {.flipX = true, .flipY = true}, kWhite, kBlue, kGreen, kRed},
                    TransformCase{"quarter_turn", {.angle = 90.0}, kBlue, kRed, kWhite, kGreen},
                    TransformCase{"half_turn", {.angle = 180.0}, kWhite, kBlue, kGreen, kRed}),
    [](const testing::TestParamInfo<TransformCase>& info) { return info.param.name; });

TEST_F(SpriteDrawingTest, ScalesAboutTheCentreWithoutAPivot) {
    // The centre of 16 to 20 is 18, and the doubled size of 8 reaches 4 each way, so pixels 14 to
    // 21 are filled and 13 and 22 stay black.
    ASSERT_TRUE(Atlas().Draw(_renderer, "quad", {16, 16, 4, 4}, {.scale = 2.0f}));
    EXPECT_EQ(At(14, 14), kRed);
    EXPECT_EQ(At(21, 21), kWhite);
    EXPECT_EQ(At(13, 13), kBlack);
    EXPECT_EQ(At(22, 22), kBlack);
}

TEST_F(SpriteDrawingTest, KeepsThePivotInPlaceWhenMirroredOrScaled) {
    // Pivot at the bottom-left corner, so it sits at (20, 22) of this destination.
    ASSERT_TRUE(Atlas().Draw(_renderer, "anchored", {20, 20, 4, 2}, {.flipX = true}));
    EXPECT_EQ(At(19, 21), kYellow);  // mirrored to the left of the pivot
    // Mirroring about x = 20 moves the cyan half from columns 22 and 23 to 17 and 16.
    EXPECT_EQ(At(16, 21), kCyan);
    // Column 20 held yellow before mirroring; it is empty now because the whole sprite moved
    // across the pivot.
    EXPECT_EQ(At(20, 21), kBlack);

    Clear();
    // Doubled to 8x4 with the bottom-left corner held at (20, 22), the sprite covers columns 20 to
    // 27 and rows 18 to 21.
    ASSERT_TRUE(Atlas().Draw(_renderer, "anchored", {20, 20, 4, 2}, {.scale = 2.0f}));
    EXPECT_EQ(At(20, 18), kYellow);  // grows up and to the right from the pivot
    EXPECT_EQ(At(27, 21), kCyan);
    EXPECT_EQ(At(20, 22), kBlack);
}

TEST_F(SpriteDrawingTest, TintsColourAndOpacity) {
    ASSERT_TRUE(Atlas().Draw(_renderer, "quad", {10, 10, 4, 4}, {.tint = {255, 0, 0, 255}}));
    EXPECT_EQ(At(13, 13), kRed);    // white times red
    EXPECT_EQ(At(13, 10), kBlack);  // green times red

    Clear();
    // Alpha 128 over the black canvas leaves about 255 * 128 / 255 = 128 of the white corner; the
    // tolerance of 2 allows for rounding in the blend.
    ASSERT_TRUE(Atlas().Draw(_renderer, "quad", {10, 10, 4, 4}, {.tint = {255, 255, 255, 128}}));
    const Rgb half = At(13, 13);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 128, 2);
}

TEST_F(SpriteDrawingTest, NamesTheAtlasAndSpriteThatIsMissing) {
    try {
        Atlas().Find("ghost");
        // Reached only if Find returns, so a missing exception is reported as well as a wrong one.
        FAIL() << "found a sprite that is not there";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Sprite \"ghost\" is not in atlas \"Tiles\"");
    }
    EXPECT_THROW(Atlas().Draw(_renderer, "ghost", {0, 0, 4, 4}), std::out_of_range);
    EXPECT_EQ(Atlas().TryFind("ghost"), nullptr);
    // ElementsAre also checks the order. Names sort by character code, so the capital H comes
    // before the lower-case a.
    EXPECT_THAT(Atlas().SpriteNames(), testing::ElementsAre("Hero/idle", "anchored", "quad"));
    EXPECT_THROW(Atlas().Draw(_renderer, "quad", {0, 0, 4, 4}, {.scale = -1.0f}), std::invalid_argument);
}

TEST_F(SpriteDrawingTest, RefusesBrokenIndexesWithTheFileAndField) {
    // The fields shared by most cases, kept valid so that each index fails only for its own
    // mistake.
    const std::string page = R"("image": "Tiles.png", "name": "Tiles")";
    // Each pair holds an index text and a part of the error it must cause. The number 1e400 does
    // not fit a double and has to be refused while parsing, rather than reach the field checks.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{ not json", "not valid JSON"},
        {"{" + page + R"(, "sprites": {"a": {"x": 1e400}}})", "not valid JSON"},
        {R"({"image": "Tiles.png", "sprites": {}})", "name must be a text"},
        {"{" + page + R"(, "sprites": {"a": {"x": 0, "y": 0, "w": 4}}})",
         R"(sprites["a"].h must be a whole number)"},
        {"{" + page + R"(, "sprites": {"a": {"x": 0, "y": 0, "w": 4, "h": 4, "pivot": {"x": "left"}}}})",
         R"(sprites["a"].pivot.x must be a number)"},
        {"{" + page + R"(, "sprites": {"far": {"x": 9000, "y": 0, "w": 4, "h": 4}}})",
         "sprite \"far\" of atlas Tiles lies outside"},
        {"{" + page + R"(, "sprites": {"flat": {"x": 0, "y": 0, "w": 0, "h": 4}}})", "sprite \"flat\""},
        {R"({"image": "Missing.png", "name": "Tiles", "sprites": {}})",
         "Missing.png: cannot load the atlas page"},
    };
    for (const auto& [index, message] : cases) {
        // Overwrites the index from SetUp but leaves the page image beside it, so cases naming
        // Tiles.png can get as far as the sprite checks.
        WriteIndex(index);
        try {
            SpriteAtlas::Load(_renderer, _dir / "Tiles.json");
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded " << index;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << index;
            // The folder must appear in the message too, so that a user can tell which file is
            // broken.
            EXPECT_THAT(error.what(), HasSubstr(_dir.string())) << index;
        }
    }
    EXPECT_THROW(SpriteAtlas::Load(_renderer, _dir / "Nothing.json"), std::runtime_error);
}

TEST_F(SpriteDrawingTest, LibraryFindsQualifiedAndUniqueNamesAndRefusesAmbiguousOnes) {
    SpriteLibrary library;
    library.Load(_renderer, _dir / "Tiles.json", SDL_ScaleModeNearest);
    // A second atlas that also has a "Hero/idle".
    std::vector<tools::atlas::SpriteImage> pictures;
    // Blue here against green in Tiles, so a drawn pixel tells which atlas the sprite came from.
    pictures.push_back(Picture("Hero/idle", 2, 2, [](int, int) { return kBlue; }));
    tools::atlas::WriteAtlas(tools::atlas::BuildAtlas("Ui", std::move(pictures), {}), _dir);
    library.Load(_renderer, _dir / "Ui.json", SDL_ScaleModeNearest);

    EXPECT_THAT(library.AtlasNames(), testing::ElementsAre("Tiles", "Ui"));
    EXPECT_EQ(library.Find("quad").atlas->Name(), "Tiles");
    // The sprite name has a slash of its own: the atlas is the part before the first slash, and
    // "Hero/idle" is the rest.
    EXPECT_EQ(library.Find("Ui/Hero/idle").atlas->Name(), "Ui");
    EXPECT_EQ(library.Find("Tiles/Hero/idle").atlas->Name(), "Tiles");
    try {
        library.Find("Hero/idle");
        FAIL() << "an ambiguous name was resolved";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"Tiles\" and \"Ui\""));
    }
    try {
        library.Find("ghost");
        FAIL() << "found a sprite that is not there";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Sprite \"ghost\" is not in any loaded atlas (Tiles, Ui)");
    }
    // Tiles has a "quad" but Ui does not. A qualified name must not fall back to another atlas.
    EXPECT_FALSE(library.TryFind("Ui/quad").has_value());
    EXPECT_THROW(library.Atlas("Items"), std::out_of_range);

    ASSERT_TRUE(library.Draw(_renderer, "Ui/Hero/idle", {30, 30, 2, 2}));
    EXPECT_EQ(At(30, 30), kBlue);
}

TEST_F(SpriteDrawingTest, AnAmbiguousNameNamesTheFirstTwoAtlasesByNameWhateverTheOrderTheyCameIn) {
    // Atlases holding a "Hero/idle" of their own, or (the "-" ones) only a "quad".
    const auto write = [this](const std::string& atlas, bool withHero) {
        std::vector<tools::atlas::SpriteImage> pictures;
        pictures.push_back(Picture(withHero ? "Hero/idle" : "quad", 2, 2, [](int, int) { return kBlue; }));
        // Each atlas gets its own folder, and writing the same name again replaces its files for
        // the next load.
        tools::atlas::WriteAtlas(tools::atlas::BuildAtlas(atlas, std::move(pictures), {}), _dir / atlas);
        return _dir / atlas / (atlas + ".json");
    };
    // Turns each outcome of the lookup into a text: the atlas found, "not found", or the message
    // of the exception that TryFind throws for an ambiguous name.
    const auto ambiguity = [](const SpriteLibrary& library) -> std::string {
        try {
            const std::optional<SpriteRef> found = library.TryFind("Hero/idle");
            return found ? "found in " + found->atlas->Name() : "not found";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    SpriteLibrary library;
    library.Load(_renderer, write("Ui", true));
    library.Load(_renderer, _dir / "Tiles.json");  // has a "Hero/idle" too
    library.Load(_renderer, write("Art", true));
    // The load order was Ui, Tiles, Art, yet the message names the first two alphabetically.
    EXPECT_THAT(ambiguity(library), HasSubstr("in atlases \"Art\" and \"Tiles\""));

    // A replaced atlas takes its names with it.
    library.Load(_renderer, write("Art", false));
    // The new Art holds only a "quad", so its old "Hero/idle" must no longer count.
    EXPECT_THAT(ambiguity(library), HasSubstr("in atlases \"Tiles\" and \"Ui\""));
    library.Load(_renderer, write("Ui", false));
    // With Ui replaced as well, only one holder is left and the plain name resolves again.
    EXPECT_EQ(ambiguity(library), "found in Tiles");
    // All three atlases now hold a "quad", so the name has to be qualified.
    EXPECT_EQ(library.Find("Art/quad").atlas->Name(), "Art");
}

TEST_F(SpriteDrawingTest, LibraryLoadsTheBuiltAtlasFolder) {
    SpriteLibrary library;
    // Needs the atlases to have been built into the asset folder beforehand.
    library.LoadFolder(_renderer, fs::path(BOOMGRID_ASSET_DIR) / "Atlases", SDL_ScaleModeNearest);
    EXPECT_TRUE(library.HasAtlas("Sample"));
    EXPECT_TRUE(library.HasAtlas("Splash"));
    const SpriteRef bomb = library.Find("Sample/bomb");
    ASSERT_TRUE(bomb.sprite->pivot.has_value());
    EXPECT_FLOAT_EQ(bomb.sprite->pivot->y, 0.875f);

    // A plain name is enough only while a single atlas in the folder has a "red_square".
    ASSERT_TRUE(library.Draw(_renderer, "red_square", {0, 0, 32, 32}));
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(At(16, 16), (Rgb{0xe5, 0x39, 0x35}));
    EXPECT_THROW(library.LoadFolder(_renderer, _dir / "no-such-folder"), std::runtime_error);
}

}  // namespace
}  // namespace engine
