// The shipped maps as the Tiled editor shows them. tmxrasterizer, Tiled's own renderer (Debian
// package tiled, drawing SVG pictures through Qt's SVG module, libqt5svg5), draws every map of
// assets/Maps; every cell must come out covered by its pictures, not drawn as one pixel per tile
// nor as the red cross Tiled puts where it cannot read a picture. Skipped where tmxrasterizer is
// not installed.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kMaps = fs::path(BOOMGRID_SOURCE_DIR) / "assets" / "Maps";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MapsInTiled, TmxrasterizerDrawsEveryShippedMapWithItsTiles) {
    if (std::system("command -v tmxrasterizer >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "tmxrasterizer is not installed (Debian packages tiled and libqt5svg5)";
    }
    const fs::path out = fs::temp_directory_path() / ("boomgrid-maps-in-tiled-" + std::to_string(::getpid()));
    fs::create_directories(out);
    int maps = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kMaps)) {
        if (entry.path().extension() != ".tmx") {
            continue;
        }
        ++maps;
        SCOPED_TRACE(entry.path().filename().string());
        const fs::path png = out / entry.path().filename().replace_extension(".png");
        const fs::path log = out / "tmxrasterizer.log";
        const std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer '" + entry.path().string() +
                                    "' '" + png.string() + "' >'" + log.string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(log);

        SDL_Surface* loaded = IMG_Load(png.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr) << SDL_GetError();
        size_t opaque = 0;
        size_t missing = 0;  // Tiled's cross for a picture it cannot read is pure red
        const auto* pixels = static_cast<const Uint8*>(picture->pixels);
        for (int y = 0; y < picture->h; ++y) {
            for (int x = 0; x < picture->w; ++x) {
                const Uint8* p =
                    pixels + static_cast<ptrdiff_t>(y) * picture->pitch + static_cast<ptrdiff_t>(x) * 4;
                opaque += p[3] == 255 ? 1 : 0;
                missing += p[0] == 255 && p[1] == 0 && p[2] == 0 ? 1 : 0;
            }
        }
        const double all = static_cast<double>(picture->w) * picture->h;
        SDL_FreeSurface(picture);
        // Every cell has a floor tile, and a floor fills its cell.
        EXPECT_GT(opaque / all, 0.99) << "tiles are drawn smaller than their cells";
        EXPECT_LT(missing / all, 0.001)
            << "Tiled could not read some tile pictures (is libqt5svg5 installed?)";
    }
    std::error_code ignored;
    fs::remove_all(out, ignored);
    EXPECT_GT(maps, 0);
}

}  // namespace
