/*
 * Measures and draws text with TextRenderer on a software canvas and checks the result by scanning
 * pixels. Exact glyph shapes depend on the fonts, so the tests compare drawings with each other or
 * with measured sizes, and allow a few pixels of tolerance. Bounds() and Count() read whatever is
 * on the canvas, so a test must clear it between drawings it wants to tell apart. The fonts come
 * from the asset folder, which has to be built before these tests run.
 */
#include "platform/engine/text/text_renderer.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

using testing::HasSubstr;

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
    bool Empty() const { return right < left; }
    // Both edges are inclusive, so a box from 10 to 13 has its centre at 11.5.
    double CentreX() const { return (left + right) / 2.0; }
};

// Draws text onto a 480x240 software canvas with the fonts of the built asset folder.
class TextRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        _canvas = SDL_CreateRGBSurfaceWithFormat(0, 480, 240, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = SDL_CreateSoftwareRenderer(_canvas);
        ASSERT_NE(_renderer, nullptr) << SDL_GetError();
        // The last argument is the cache capacity, kept small so that a test can overflow it.
        _text = std::make_unique<TextRenderer>(_renderer, BOOMGRID_ASSET_DIR, 8);
        Clear(0, 0, 0);
    }

    void TearDown() override {
        // The text renderer was made with the SDL renderer, which in turn draws into the canvas,
        // so they are released in that order.
        _text.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_canvas);
    }

    void Clear(Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(_renderer, r, g, b, 255);
        SDL_RenderClear(_renderer);
    }

    // Does no bounds check; x must be below 480 and y below 240. The bytes at the result are r, g,
    // b, a.
    const uint8_t* Pixel(int x, int y) const {
        return static_cast<const uint8_t*>(_canvas->pixels) + y * _canvas->pitch + x * 4;
    }

    // Bounds of the pixels that match, within rows [fromY, toY).
    Box Bounds(const std::function<bool(const uint8_t*)>& match, int fromY = 0, int toY = 240) const {
        // Starts inside out, so the first match sets all four edges, and without a match right
        // stays below left and the box counts as empty.
        Box box{480, 240, -1, -1};
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < 480; ++x) {
                if (match(Pixel(x, y))) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
            }
        }
        return box;
    }

    int Count(const std::function<bool(const uint8_t*)>& match) const {
        int count = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 480; ++x) {
                count += match(Pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // The threshold skips the faintest smoothed edge pixels. It only makes sense on a dark
    // background.
    static bool Lit(const uint8_t* p) { return p[0] + p[1] + p[2] > 120; }

    // The base style of most tests. The font is a path below the asset folder, without a file
    // extension.
    TextStyle Heading() const {
        TextStyle style;
        style.font = "Fonts/LeagueSpartan-Bold";
        style.size = 32;
        return style;
    }

    SDL_Surface* _canvas = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<TextRenderer> _text;
};

TEST_F(TextRendererTest, MeasuresWidthLinesAndOutlineButNotTheShadow) {
    TextStyle style = Heading();
    const SDL_Point one = _text->Measure("W", style);
    const SDL_Point three = _text->Measure("WWW", style);
    EXPECT_GT(one.x, 10);
    // Only a lower bound, because the spacing between letters keeps three of them from being
    // exactly three times as wide as one.
    EXPECT_GT(three.x, 2 * one.x);
    EXPECT_EQ(three.y, one.y);

    const SDL_Point twoLines = _text->Measure("W\nW", style);
    EXPECT_EQ(twoLines.x, one.x);
    EXPECT_GT(twoLines.y, one.y * 3 / 2);

    style.outline = {3, {0, 0, 0, 255}};
    const SDL_Point outlined = _text->Measure("W", style);
    // An outline of 3 adds 3 pixels on each side, 6 in all.
    EXPECT_NEAR(outlined.x, one.x + 6, 1);
    EXPECT_EQ(outlined.y, one.y + 6);

    style.shadow = TextShadow{{5, 5}, {0, 0, 0, 255}};
    // A shadow shifted by 5 would widen the result if it were counted.
    EXPECT_EQ(_text->Measure("W", style).x, outlined.x);

    const SDL_Point empty = _text->Measure("", Heading());
    EXPECT_EQ(empty.x, 0);
    // An empty text still has the height of one line.
    EXPECT_EQ(empty.y, one.y);
}

struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    double shareX;  // of the free width left of the text
    double shareY;  // of the free height above it
};

TEST_F(TextRendererTest, AlignsInsideTheBox) {
    const SDL_FRect box{100, 40, 280, 160};
    const SDL_Point size = _text->Measure("Boom", Heading());
    auto drawnAt = [&](HorizontalAlign horizontal, VerticalAlign vertical) {
        Clear(0, 0, 0);
        TextStyle style = Heading();
        style.horizontal = horizontal;
        style.vertical = vertical;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns a Box.
        EXPECT_TRUE(_text->Draw("Boom", style, box));
        return Bounds(Lit);
    };
    // The reference for the other cases. Comparing against it cancels the blank margin between the
    // measured area and the first lit pixel.
    const Box topLeft = drawnAt(HorizontalAlign::Left, VerticalAlign::Top);
    ASSERT_FALSE(topLeft.Empty());
    EXPECT_GE(topLeft.left, 100);
    EXPECT_GE(topLeft.top, 40);

    for (const AlignCase& c : {AlignCase{HorizontalAlign::Center, VerticalAlign::Middle, 0.5, 0.5},
                               AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, 1.0, 1.0},
                               AlignCase{HorizontalAlign::Right, VerticalAlign::Top, 1.0, 0.0},
                               AlignCase{HorizontalAlign::Left, VerticalAlign::Bottom, 0.0, 1.0}}) {
        const Box drawn = drawnAt(c.horizontal, c.vertical);
        // For a text 80 wide, the free width in the box of 280 would be 200, so centring moves it
        // by 100 and right alignment by 200.
        EXPECT_NEAR(drawn.left - topLeft.left, c.shareX * (box.w - size.x), 1.0)
            << static_cast<int>(c.horizontal) << "/" << static_cast<int>(c.vertical);
        EXPECT_NEAR(drawn.top - topLeft.top, c.shareY * (box.h - size.y), 1.0)
            << static_cast<int>(c.horizontal) << "/" << static_cast<int>(c.vertical);
    }
}

TEST_F(TextRendererTest, CentresOnAPointAndAlignsLinesToEachOther) {
    TextStyle style = Heading();
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
    // A box without size acts as a point: the text is centred on (240, 120).
    ASSERT_TRUE(_text->Draw("I\nWWWWW", style, {240, 120, 0, 0}));
    // The height gained by a second line is the distance from one line to the next.
    const int lineSkip = _text->Measure("I\nI", style).y - _text->Measure("I", style).y;
    const Box whole = Bounds(Lit);
    // Half a line from the top holds only pixels of the "I", and half a line from the bottom only
    // those of the wide line. The + 1 below is needed because toY is exclusive.
    const Box first = Bounds(Lit, whole.top, whole.top + lineSkip / 2);
    const Box second = Bounds(Lit, whole.bottom - lineSkip / 2, whole.bottom + 1);
    EXPECT_NEAR(whole.CentreX(), 240, 2);
    EXPECT_NEAR(first.CentreX(), second.CentreX(), 2);

    Clear(0, 0, 0);
    style.horizontal = HorizontalAlign::Right;
    ASSERT_TRUE(_text->Draw("I\nWWWWW", style, {240, 120, 0, 0}));
    const Box rightWhole = Bounds(Lit);
    const Box rightFirst = Bounds(Lit, rightWhole.top, rightWhole.top + lineSkip / 2);
    // Right alignment ends the text at x = 240; one more pixel is allowed for rounding.
    EXPECT_LE(rightWhole.right, 241);
    EXPECT_NEAR(rightFirst.right, rightWhole.right, 4);  // the short line hugs the right edge too
}

TEST_F(TextRendererTest, DrawsColourOutlineAndShadow) {
    // A grey background lets both the white letters and the black outline stand out.
    Clear(128, 128, 128);
    TextStyle style = Heading();
    style.color = {255, 255, 255, 255};
    ASSERT_TRUE(_text->Draw("Boom", style, {20, 20, 0, 0}));
    auto nearBlack = [](const uint8_t* p) { return p[0] < 40 && p[1] < 40 && p[2] < 40; };
    // Proves that near-black pixels can only come from the outline drawn next.
    EXPECT_EQ(Count(nearBlack), 0);

    Clear(128, 128, 128);
    style.outline = {3, {0, 0, 0, 255}};
    ASSERT_TRUE(_text->Draw("Boom", style, {20, 20, 0, 0}));
    EXPECT_GT(Count(nearBlack), 200);
    EXPECT_GT(Count([](const uint8_t* p) { return p[0] > 240 && p[1] > 240 && p[2] > 240; }), 200);

    Clear(0, 0, 0);
    TextStyle shadowed = Heading();
    shadowed.color = {255, 0, 0, 255};
    shadowed.shadow = TextShadow{{6, 6}, {0, 0, 255, 255}};
    ASSERT_TRUE(_text->Draw("Boom", shadowed, {20, 20, 0, 0}));
    // The limits on the other channel leave out pixels where red and blue blend at the edges.
    const Box red = Bounds([](const uint8_t* p) { return p[0] > 200 && p[2] < 60; });
    const Box blue = Bounds([](const uint8_t* p) { return p[2] > 200 && p[0] < 60; });
    ASSERT_FALSE(red.Empty());
    ASSERT_FALSE(blue.Empty());
    // Text and shadow have the same shape, so their right and bottom edges differ by the shadow
    // offset of 6.
    EXPECT_NEAR(blue.right - red.right, 6, 1);
    EXPECT_NEAR(blue.bottom - red.bottom, 6, 1);
    EXPECT_NEAR(red.left, 20, 4);  // the shadow does not push the text away from its place
}

TEST_F(TextRendererTest, KeepsOneTexturePerLookAndForgetsTheStalest) {
    TextStyle style = Heading();
    _text->Draw("Play", style, {0, 0, 0, 0});
    _text->Draw("Play", style, {50, 50, 0, 0});
    style.horizontal = HorizontalAlign::Right;  // moves a one-line text, changes nothing in it
    // Position, opacity and scale are applied while drawing, so none of them may lead to a new
    // texture.
    _text->Draw("Play", style, {50, 50, 0, 0}, {.opacity = 0.5f, .scale = 1.5f});
    EXPECT_EQ(_text->CachedCount(), 1u);

    style.color = {255, 0, 0, 255};
    _text->Draw("Play", style, {0, 0, 0, 0});
    // The colour is part of the look, so the same word in red takes a second entry.
    EXPECT_EQ(_text->CachedCount(), 2u);

    for (int i = 0; i < 20; ++i) {
        // Measuring fills the cache too: 20 new texts on top of 2 entries go well past the
        // capacity of 8.
        _text->Measure("Score " + std::to_string(i), style);
    }
    EXPECT_EQ(_text->CachedCount(), 8u);  // the capacity given in SetUp
}

TEST_F(TextRendererTest, FadesAndScalesAtDrawTime) {
    TextStyle style = Heading();
    // Fully transparent text still counts as drawn, so the call returns true although no pixel
    // changes.
    ASSERT_TRUE(_text->Draw("Boom", style, {20, 20, 0, 0}, {.opacity = 0.0f}));
    EXPECT_TRUE(Bounds(Lit).Empty());

    ASSERT_TRUE(_text->Draw("Boom", style, {20, 20, 0, 0}));
    const Box plain = Bounds(Lit);
    Clear(0, 0, 0);
    // Scaling may move the text, so only the widths are compared.
    ASSERT_TRUE(_text->Draw("Boom", style, {20, 20, 0, 0}, {.scale = 2.0f}));
    const Box doubled = Bounds(Lit);
    EXPECT_NEAR(doubled.right - doubled.left, 2 * (plain.right - plain.left), 4);
}

TEST_F(TextRendererTest, ComplainsClearlyAboutBadStylesAndSurvivesBadText) {
    TextStyle style = Heading();
    style.font = "Fonts/Nope";
    try {
        _text->Measure("x", style);
        FAIL() << "a missing font was found";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Font \"Fonts/Nope\" not found"));
    }
    // Each check starts from a fresh valid style, so that only one setting is wrong at a time.
    style = Heading();
    style.size = 0;
    EXPECT_THROW(_text->Measure("x", style), std::invalid_argument);
    style = Heading();
    style.outline.width = -1;
    EXPECT_THROW(_text->Measure("x", style), std::invalid_argument);

    // The bytes ff and fe never occur in UTF-8, and c3 starts a sequence that is cut off here.
    EXPECT_NO_THROW(_text->Draw("\xff\xfe broken \xc3", Heading(), {0, 0, 0, 0}));
    EXPECT_TRUE(_text->Draw("", Heading(), {0, 0, 0, 0}));
    // Lines without any characters must not make drawing fail either.
    EXPECT_NO_THROW(_text->Draw("\n\n", Heading(), {0, 0, 0, 0}));
}

TEST_F(TextRendererTest, FindsBothFontKinds) {
    // Neither style names a file extension, so the renderer has to find both kinds of file from
    // the short path alone.
    TextStyle small;
    small.font = "Fonts/OpenSans-Regular";  // TrueType
    small.size = 14;
    EXPECT_GT(_text->Measure("Gold 1000", small).x, 0);
    TextStyle heading = Heading();
    heading.font = "Fonts/LeagueSpartan-Black";  // OpenType
    EXPECT_GT(_text->Measure("LEVEL 7", heading).x, 0);
}

}  // namespace
}  // namespace engine
