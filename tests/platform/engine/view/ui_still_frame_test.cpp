// Canvas text and pictures tell the renderer when they look the same as last frame, so a still
// screen is not painted again, and that any change to them is painted.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/text/text_renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "view_fixture.h"

namespace engine {
namespace {

class UiStillFrameTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        text = std::make_unique<TextRenderer>(renderer->Native(), BOOMGRID_ASSET_DIR);
        canvas = &scene->CreateNode("Canvas").AddBehaviour<Canvas>(
            UiContext{.text = text.get(), .sprites = &sprites});
    }
    void TearDown() override {
        scene.reset();
        text.reset();
        ViewTest::TearDown();
    }

    bool Presents() {
        Paint();
        return renderer->LastFramePresented();
    }

    std::unique_ptr<TextRenderer> text;
    Canvas* canvas = nullptr;
};

TEST_F(UiStillFrameTest, AStillLabelAndPictureAreNotPaintedAgainButEveryChangeIs) {
    Label& label = canvas->GetNode().CreateChild("Title").AddBehaviour<Label>("Settings");
    Image& image = canvas->GetNode().CreateChild("Panel").AddBehaviour<Image>();
    image.SetSprite("solid");
    ASSERT_TRUE(Presents());
    EXPECT_FALSE(Presents());
    EXPECT_FALSE(Presents());

    label.SetText("Settings");
    EXPECT_FALSE(Presents()) << "the same text is the same picture";
    label.SetText("Options");
    EXPECT_TRUE(Presents());
    EXPECT_FALSE(Presents());

    TextStyle style = label.Style();
    style.size += 4;
    label.SetStyle(style);
    EXPECT_TRUE(Presents());
    EXPECT_FALSE(Presents());
    // A screen that sets the style every frame (the level's clock does) presents only real changes.
    label.SetStyle(style);
    EXPECT_FALSE(Presents()) << "the same style is the same picture";
    style.color = SDL_Color{235, 64, 52, 255};
    label.SetStyle(style);
    EXPECT_TRUE(Presents());
    style.shadow = TextShadow{};
    label.SetStyle(style);
    EXPECT_TRUE(Presents());
    label.SetStyle(style);
    EXPECT_FALSE(Presents());

    image.SetColor(Color::FromBytes(255, 0, 0));
    EXPECT_TRUE(Presents());
    EXPECT_FALSE(Presents());
    image.GetNode().SetLocalScale({1.5f, 1.5f});
    EXPECT_TRUE(Presents());
    EXPECT_FALSE(Presents());
}

}  // namespace
}  // namespace engine
