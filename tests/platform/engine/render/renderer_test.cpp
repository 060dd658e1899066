/*
 * Checks what the renderer exchanges with files: screenshots written from the presented frame,
 * textures read through a cache, and the error texts when either fails. The picture tests queue an
 * item, end the frame and then look at pixels, since both SaveScreenshot and PixelAt work on a
 * finished frame.
 */
#include "platform/engine/render/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "render_fixture.h"

namespace engine {
namespace {

// The running test's name is part of the file name, so tests that use the same short name do not
// overwrite one another's files.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + name);
}

TEST_F(RenderTest, ScreenshotIsThePresentedFrameAtLogicalSize) {
    renderer->BeginFrame();
    renderer->Queue().Submit(DrawLayer::Ui,
                             DrawItem::Rectangle({20.0f, 20.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
    renderer->EndFrame();
    const std::filesystem::path file = TempFile("shot.png");
    renderer->SaveScreenshot(file);

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(nullptr, shot) << IMG_GetError();
    EXPECT_EQ(1280, shot->w);
    EXPECT_EQ(720, shot->h);
    // The loaded PNG may have another pixel layout. RGBA32 fixes the byte order to red, green,
    // blue, alpha, so pixel (10, 10) starts 10 rows of pitch plus 10 * 4 bytes in. The box covers
    // 0 to 40 both ways, so that pixel is red.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + 10 * rgba->pitch + 10 * 4;
    EXPECT_EQ(255, pixel[0]);
    EXPECT_EQ(0, pixel[1]);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::filesystem::remove(file);
}

TEST_F(RenderTest, AScreenshotThatCannotBeWrittenNamesTheFileAndWhy) {
    renderer->EndFrame();
    const std::pair<const char*, const char*> cases[] = {
        {"/nonexistent-folder/shot.png", "No such file or directory"},
        // A full disk: the encoder's own writes report nothing, the checked ones do.
        {"/dev/full", "No space left on device"},
    };
    for (const auto& [file, reason] : cases) {
        // ADD_FAILURE records the miss without leaving the test, so the second case still runs.
        try {
            renderer->SaveScreenshot(file);
            ADD_FAILURE() << "expected an error for " << file;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("Cannot save screenshot ") + file + ": " + reason);
        }
    }
}

TEST_F(RenderTest, TexturesAreLoadedOncePerPath) {
    // Make a small PNG to load.
    const std::filesystem::path file = TempFile("tile.png");
    // Unequal sides make swapped width and height show up below.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, 0, 255, 0, 255));
    ASSERT_EQ(0, IMG_SavePNG(source, file.string().c_str()));
    SDL_FreeSurface(source);

    auto first = renderer->Textures().Load(file);
    // The same file spelled with an extra "." must give the same texture object, not a second
    // cache entry.
    auto again = renderer->Textures().Load(file.parent_path() / "." / file.filename());
    EXPECT_EQ(first, again);
    EXPECT_EQ(8, first->Width());
    EXPECT_EQ(4, first->Height());
    EXPECT_EQ(1u, renderer->Textures().Size());

    // A texture drawn on the world layer lands where the camera says.
    renderer->BeginFrame();
    DrawItem item = DrawItem::Image(first, {0.0f, 0.0f}, {1.0f, 1.0f});
    renderer->Queue().Submit(DrawLayer::World, item);
    renderer->EndFrame();
    EXPECT_TRUE(SameRgb(PixelAt(640, 360), {0, 255, 0, 255}));
    std::filesystem::remove(file);
}

TEST_F(RenderTest, AMissingTextureIsAClearError) {
    try {
        renderer->Textures().Load("/nonexistent/atlas.png");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        // Just the start of the message is pinned; the reason that follows may vary.
        EXPECT_NE(std::string(error.what()).find("Cannot load texture /nonexistent/atlas.png"),
                  std::string::npos)
            << error.what();
    }
    // A failed load leaves no entry behind in the cache.
    EXPECT_EQ(0u, renderer->Textures().Size());
}

}  // namespace
}  // namespace engine
