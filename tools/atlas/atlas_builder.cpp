/*
 * Turns a list of sprite pictures into one texture page with a JSON index and writes both to disk.
 * ReadSpriteList yields the sources, LoadSprite turns a source into RGBA pixels with an optional
 * pivot, BuildAtlas checks, sorts, packs and copies the pictures, and WriteAtlas takes the file
 * names from the finished index. The pixel helpers assume four bytes a pixel in the order R, G, B,
 * A, so pictures pass through ToRgba32 before they reach BuildAtlas. Bad input is reported by
 * exceptions that name the file or the atlas.
 */
#include "tools/atlas/atlas_builder.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>

#include "tools/atlas/max_rects_packer.h"
#include "tools/atlas/png_writer.h"

namespace tools::atlas {
namespace {

constexpr int kBytesPerPixel = 4;

// Steps by pitch rather than width times four, because SDL may pad its rows. Nothing checks the
// range, so callers must keep x and y inside the surface.
uint8_t* PixelAt(SDL_Surface* surface, int x, int y) {
    return static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * kBytesPerPixel;
}

// The result is a new surface; the one passed in still belongs to the caller. RGBA32 fixes the
// byte order on any machine, which is why index 3 can be read as alpha elsewhere.
SurfacePtr ToRgba32(SDL_Surface* surface, const std::string& what) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        throw std::runtime_error(what + ": cannot convert to RGBA: " + SDL_GetError());
    }
    return converted;
}

// Fully transparent pixels keep whatever colour the rasteriser left (black). Linear filtering
// mixes that colour into the anti-aliased edge and draws a dark fringe, so give transparent
// pixels the average colour of their visible neighbours, a few rings deep. Alpha is untouched.
void BleedColourIntoTransparentPixels(SDL_Surface* surface) {
    constexpr int kRings = 4;
    const int w = surface->w;
    const int h = surface->h;
    // Row-major mask with one byte a pixel: 1 means the pixel has a colour worth spreading. Even
    // an alpha of 1 counts as visible.
    std::vector<uint8_t> known(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            known[static_cast<size_t>(y) * w + x] = PixelAt(surface, x, y)[3] > 0 ? 1 : 0;
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        // Pixels coloured in this pass are marked known only after the whole scan. Marking them at
        // once would let a colour run along the scan direction through the entire picture in a
        // single ring.
        std::vector<std::pair<int, int>> filled;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (known[static_cast<size_t>(y) * w + x]) {
                    continue;
                }
                std::array<int, 3> sum{0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        // Neighbours outside the picture or still without a colour add nothing to
                        // the average. The centre pixel drops out here too, since it is itself
                        // unknown.
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h ||
                            !known[static_cast<size_t>(ny) * w + nx]) {
                            continue;
                        }
                        const uint8_t* p = PixelAt(surface, nx, ny);
                        sum[0] += p[0];
                        sum[1] += p[1];
                        sum[2] += p[2];
                        ++count;
                    }
                }
                if (count > 0) {
                    uint8_t* p = PixelAt(surface, x, y);
                    // Whole-number average, rounded down: neighbours with red 200, 100 and 101
                    // give 401 / 3 = 133.
                    p[0] = static_cast<uint8_t>(sum[0] / count);
                    p[1] = static_cast<uint8_t>(sum[1] / count);
                    p[2] = static_cast<uint8_t>(sum[2] / count);
                    filled.emplace_back(x, y);
                }
            }
        }
        // Nothing left to grow into or from: the picture has no transparent pixels left to fill,
        // or it is transparent throughout.
        if (filled.empty()) {
            break;
        }
        for (auto [x, y] : filled) {
            known[static_cast<size_t>(y) * w + x] = 1;
        }
    }
}

// Copies the sprite to (left, top) of the page and repeats its outermost rows and columns
// `extrude` pixels outwards (corners included).
void CopyWithExtrusion(SDL_Surface* sprite, SDL_Surface* page, int left, int top, int extrude) {
    // x and y are relative to the sprite and run past its edges; clamping maps them to the nearest
    // edge pixel. For a width of 64 and extrude 1, x goes from -1 to 64 and reads columns 0, 0, 1
    // ... 63, 63. The page must have `extrude` pixels of room on all four sides of the picture.
    for (int y = -extrude; y < sprite->h + extrude; ++y) {
        const int sourceY = std::clamp(y, 0, sprite->h - 1);
        for (int x = -extrude; x < sprite->w + extrude; ++x) {
            const int sourceX = std::clamp(x, 0, sprite->w - 1);
            std::memcpy(PixelAt(page, left + x, top + y), PixelAt(sprite, sourceX, sourceY), kBytesPerPixel);
        }
    }
}

}  // namespace

std::vector<SpriteSource> ReadSpriteList(const std::filesystem::path& listFile) {
    std::ifstream in(listFile);
    if (!in) {
        throw std::runtime_error(listFile.string() + ": cannot open the sprite list");
    }
    std::vector<SpriteSource> sprites;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so the number in an error message matches the
        // line in an editor.
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> columns;
        size_t start = 0;
        while (true) {
            const size_t tab = line.find('\t', start);
            // A tab at the end of the line yields one more, empty column, so "name<TAB>png<TAB>"
            // is accepted and means the same as leaving the svg out.
            columns.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        if (columns.size() < 2 || columns.size() > 3 || columns[0].empty() || columns[1].empty()) {
            throw std::runtime_error(listFile.string() + ":" + std::to_string(lineNumber) +
                                     ": expected \"name<TAB>png<TAB>svg\"");
        }
        sprites.push_back({columns[0], columns[1], columns.size() == 3 ? columns[2] : ""});
    }
    return sprites;
}

SpriteImage LoadSprite(const SpriteSource& source) {
    SurfacePtr loaded(IMG_Load(source.image.c_str()));
    if (!loaded) {
        throw std::runtime_error(source.image.string() + ": cannot read sprite \"" + source.name +
                                 "\": " + IMG_GetError());
    }
    SpriteImage image;
    image.name = source.name;
    image.pixels = ToRgba32(loaded.get(), source.image.string());
    // Without an SVG the pivot stays unset, and BuildAtlas then leaves it out of the index.
    if (!source.svg.empty()) {
        image.pivot = ReadSvgPivot(source.svg);
    }
    return image;
}

// Takes the sprites by value because it reorders them and recolours their pixels. The surfaces are
// held by unique_ptr, so a caller has to move the vector in.
Atlas BuildAtlas(const std::string& atlasName, std::vector<SpriteImage> sprites,
                 const AtlasOptions& options) {
    if (options.padding < 0 || options.extrude < 0) {
        throw std::invalid_argument("padding and extrude must not be negative");
    }
    // Names become keys of the JSON object, where a second sprite of the same name would silently
    // replace the first.
    std::set<std::string> names;
    for (const SpriteImage& sprite : sprites) {
        if (sprite.name.empty()) {
            throw std::runtime_error("atlas " + atlasName + ": a sprite has no name");
        }
        if (!names.insert(sprite.name).second) {
            throw std::runtime_error("atlas " + atlasName + ": sprite \"" + sprite.name + "\" appears twice");
        }
        if (!sprite.pixels || sprite.pixels->w <= 0 || sprite.pixels->h <= 0) {
            throw std::runtime_error("atlas " + atlasName + ": sprite \"" + sprite.name + "\" has no pixels");
        }
    }
    // Sorted input makes the page independent of the order the build system lists files in.
    std::sort(sprites.begin(), sprites.end(),
              [](const SpriteImage& a, const SpriteImage& b) { return a.name < b.name; });

    // Each sprite takes a cell: extrusion on all sides plus padding on the right and bottom.
    // The page edge counts as padding on the left and top, since nothing samples beyond it.
    const int border = options.extrude;
    // cells[i] belongs to sprites[i], and PackAll returns its rectangles in input order. The
    // sprites must therefore not be reordered from here on.
    std::vector<PackRect> cells;
    cells.reserve(sprites.size());
    for (const SpriteImage& sprite : sprites) {
        // With the default options a 64 x 64 sprite takes 64 + 2 * 1 + 2 = 68 pixels each way.
        cells.push_back({0, 0, sprite.pixels->w + 2 * border + options.padding,
                         sprite.pixels->h + 2 * border + options.padding});
    }
    PackResult packed;
    try {
        // Only runtime_error gets the atlas name in front; the invalid_argument for a bad maxSide
        // passes through unchanged.
        packed = PackAll(cells, options.maxSide);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("atlas " + atlasName + ": " + error.what());
    }

    // The packer works in power-of-two bins; the page keeps only the part in use, so a big
    // picture on a page of its own does not drag a mostly empty texture along.
    int pageWidth = 1;
    // Starting from 1 gives an empty sprite list a 1 x 1 page instead of a surface without size.
    int pageHeight = 1;
    for (const PackRect& cell : packed.rects) {
        pageWidth = std::max(pageWidth, cell.x + cell.w);
        pageHeight = std::max(pageHeight, cell.y + cell.h);
    }
    SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, pageWidth, pageHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page) {
        throw std::runtime_error("atlas " + atlasName + ": cannot create the page: " + SDL_GetError());
    }
    // The copies below never touch the padding, so this fill is what makes it transparent.
    SDL_FillRect(page.get(), nullptr, 0);

    nlohmann::json spriteIndex = nlohmann::json::object();
    for (size_t i = 0; i < sprites.size(); ++i) {
        SpriteImage& sprite = sprites[i];
        SDL_Surface* pixels = sprite.pixels.get();
        // Must come before the copy, so that the page and the repeated edges both receive the
        // filled-in colours.
        BleedColourIntoTransparentPixels(pixels);
        // The index points at the picture itself, inside its extruded edge: a cell at 0, 0 with
        // extrude 1 gives x = 1 and y = 1.
        const int left = packed.rects[i].x + border;
        const int top = packed.rects[i].y + border;
        CopyWithExtrusion(pixels, page.get(), left, top, border);

        nlohmann::json entry = {{"x", left}, {"y", top}, {"w", pixels->w}, {"h", pixels->h}};
        if (sprite.pivot) {
            entry["pivot"] = {{"x", sprite.pivot->x}, {"y", sprite.pivot->y}};
        }
        spriteIndex[sprite.name] = std::move(entry);
    }

    Atlas atlas;
    atlas.image = std::move(page);
    atlas.index = {{"name", atlasName},
                   {"image", atlasName + ".png"},
                   {"width", pageWidth},
                   {"height", pageHeight},
                   {"pixelsPerTile", options.pixelsPerTile},
                   {"sprites", std::move(spriteIndex)}};
    return atlas;
}

void WriteAtlas(const Atlas& atlas, const std::filesystem::path& outDir) {
    std::filesystem::create_directories(outDir);
    const std::string name = atlas.index.at("name").get<std::string>();
    const std::filesystem::path png = outDir / (name + ".png");
    const std::filesystem::path json = outDir / (name + ".json");
    // Both files are written aside and renamed into place, so an interrupted build never
    // leaves a page and an index that do not belong together.
    const std::filesystem::path partialPng = outDir / (name + ".png.partial");
    // The partial files sit in outDir itself, which keeps each rename within one folder.
    const std::filesystem::path partialJson = outDir / (name + ".json.partial");
    WriteFastPng(atlas.image.get(), partialPng);
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(partialJson);
        out << atlas.index.dump(2) << '\n';
        if (!out) {
            throw std::runtime_error(json.string() + ": cannot write");
        }
    }
    std::filesystem::rename(partialPng, png);
    std::filesystem::rename(partialJson, json);
}

}  // namespace tools::atlas
