/*
 * Draws text labels into the Ui layer and judges them by counting near-white pixels in a box,
 * which does not depend on exact glyph shapes. The suite adds a text renderer to the shared view
 * fixture and hands it to the labels through a new view context. One test covers placement and
 * fading, the other a font that cannot be loaded.
 */
#include "platform/engine/view/text_label_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/log/log_capture.h"
#include "platform/engine/text/text_renderer.h"
#include "platform/engine/view/sprite_renderer.h"
#include "view_fixture.h"

namespace engine {
namespace {

class TextLabelRendererTest : public ViewTest {
  protected:
    // The base set-up must run first, since the text renderer needs its SDL renderer. The view it
    // made has no text renderer and is replaced before a test creates a label.
    void SetUp() override {
        ViewTest::SetUp();
        text = std::make_unique<TextRenderer>(renderer->Native(), BOOMGRID_ASSET_DIR);
        view = std::make_unique<ViewContext>(sprites, renderer->Camera(), text.get());
    }
    // Goes from user to used: the scene's labels first, then the text renderer, then the SDL
    // renderer in the base class.
    void TearDown() override {
        scene.reset();
        text.reset();
        ViewTest::TearDown();
    }

    /// Pixels of the box around `centre` that are near white.
    int WhitePixelsAround(Vec2 centre, int half) const {
        int count = 0;
        for (int y = -half; y <= half; ++y) {
            for (int x = -half; x <= half; ++x) {
                const SDL_Color c =
                    PixelAt({centre.x + static_cast<float>(x), centre.y + static_cast<float>(y)});
                count += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
            }
        }
        return count;
    }

    static TextStyle Centred() {
        TextStyle style;
        style.size = 40;
        style.horizontal = HorizontalAlign::Center;
        style.vertical = VerticalAlign::Middle;
        return style;
    }

    std::unique_ptr<TextRenderer> text;
};

TEST_F(TextLabelRendererTest, ALabelIsDrawnAboutItsNodeAndFadesWithItsTint) {
    Node& node = scene->CreateNode("Score");
    node.SetLocalPosition(300.0f, 200.0f, 0.0f);
    node.AddBehaviour<TextLabelRenderer>(*view, "HHH", Centred());
    Paint();
    EXPECT_EQ(1u, renderer->Queue().Count(DrawLayer::Ui));
    // The box holds 61 * 61 = 3721 pixels, so 50 is a low bar that leaves room for thin strokes.
    EXPECT_GT(WhitePixelsAround({300.0f, 200.0f}, 30), 50);
    EXPECT_EQ(0, WhitePixelsAround({600.0f, 200.0f}, 30));

    node.SetTint({1.0f, 1.0f, 1.0f, 0.0f});
    Paint();
    EXPECT_EQ(0, WhitePixelsAround({300.0f, 200.0f}, 30));
}

TEST_F(TextLabelRendererTest, AMissingFontIsReportedOnceAndTheFrameGoesOn) {
    LogCapture log;
    TextStyle style = Centred();
    style.font = "Fonts/NoSuchFont";
    scene->CreateNode("Broken").AddBehaviour<TextLabelRenderer>(*view, "HHH", style);
    Node& sprite = scene->CreateNode("Sprite");
    sprite.SetLocalPosition(0.0f, 0.0f, -1.0f);
    // Created after the broken label, so it is painted only if that label's failure does not end
    // the scene's draw.
    sprite.AddBehaviour<SpriteRenderer>(*view, "solid");
    Paint();
    Paint();
    EXPECT_EQ(1u, log.Count(LogKind::Error));
    EXPECT_TRUE(log.Contains(LogKind::Error, "Broken"));
    EXPECT_EQ("YYYY", QuartersAt({0.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
