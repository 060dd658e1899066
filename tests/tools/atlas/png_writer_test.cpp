/*
 * Writes a surface with WriteFastPng, loads it again with SDL_image, a decoder independent of the
 * writer, and compares the rows byte by byte. A second write goes to a folder that does not exist
 * and must fail with an error that begins with the path.
 */
#include "tools/atlas/png_writer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace tools::atlas {
namespace {

namespace fs = std::filesystem;

// Lets unique_ptr release surfaces with SDL_FreeSurface, also when an ASSERT leaves the test
// early.
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Every pixel different, half-transparent ones included, so a lost channel or a shifted row shows.
TEST(WriteFastPng, EveryPixelLoadsBackAndAFailureNamesTheFile) {
    const fs::path file =
        fs::temp_directory_path() / ("boomgrid-fast-png-" + std::to_string(::getpid()) + ".png");
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 37, 11, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < picture->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            // With 37 by 11 pixels no channel wraps: red reaches 252, green 230 and alpha 118.
            // Every pixel is therefore at least partly transparent, and a writer that multiplied
            // colour by alpha would be caught.
            const std::uint8_t pixel[4] = {
                static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 23),
                static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(x * 3 + y)};
            std::memcpy(row + x * 4, pixel, 4);
        }
    }

    WriteFastPng(picture.get(), file);
    Surface loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // IMG_Load chooses the pixel format itself, so the picture is brought to the byte order of the
    // original before comparing.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, picture->w);
    ASSERT_EQ(rgba->h, picture->h);
    for (int y = 0; y < picture->h; ++y) {
        // Only width times four bytes are compared, as the padding up to pitch is not part of the
        // picture.
        EXPECT_EQ(std::memcmp(static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                              static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch,
                              static_cast<std::size_t>(picture->w) * 4),
                  0)
            << "row " << y;
    }
    fs::remove(file);

    const fs::path nowhere = fs::temp_directory_path() / "boomgrid-no-such-folder" / "page.png";
    try {
        WriteFastPng(picture.get(), nowhere);
        FAIL() << "written into a missing folder";
    } catch (const std::runtime_error& error) {
        // rfind with position 0 tests whether the text starts this way; the reason that follows is
        // left open.
        EXPECT_EQ(std::string(error.what()).rfind(nowhere.string() + ": cannot write: ", 0), 0u)
            << error.what();
    }
}

}  // namespace
}  // namespace tools::atlas
