/*
 * Turns styled text into textures and draws them with SDL. Measuring, drawing and asking for the
 * drawn area all go through Render, which checks the style, builds a key and calls Compose only
 * when the cache has no entry for it. Compose renders line by line, stacks the lines into one
 * block, adds the shadow and uploads the result, while Place works out where that picture lands in
 * a box. The key, line and picture buffers are members shared by successive calls, so calls on one
 * renderer must not overlap.
 */
#include "platform/engine/text/text_renderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Sizes are raised to at least 1 so there is always a pixel to hold. RGBA32 means the bytes lie in
// the order R, G, B, A on every platform, which DrawOver relies on when it indexes them 0 to 3.
SurfacePtr NewCanvas(int width, int height) {
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                     SDL_PIXELFORMAT_RGBA32));
    if (!canvas) {
        throw std::runtime_error(std::string("cannot create a text surface: ") + SDL_GetError());
    }
    // All-zero pixels are fully transparent, so the first thing composited here keeps its own
    // colour and alpha.
    SDL_FillRect(canvas.get(), nullptr, 0);
    return canvas;
}

// Takes a std::string because SDL_ttf needs a terminated C string. The conversion at the end gives
// the byte order DrawOver expects. Compose keeps empty lines away from here, since SDL_ttf can
// refuse text of zero width.
SurfacePtr RenderLine(TTF_Font* font, const std::string& line, SDL_Color color) {
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, line.c_str(), color));
    if (!rendered) {
        throw std::runtime_error("cannot render text \"" + line + "\": " + TTF_GetError());
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        throw std::runtime_error(std::string("cannot convert a text surface: ") + SDL_GetError());
    }
    return converted;
}

// Source-over compositing of straight-alpha RGBA pixels. SDL's own blit darkens
// half-transparent edges drawn onto a transparent canvas, which shows as grey fringes
// around outlined text; this keeps the colours true. `tint` replaces the source colour
// (used to draw the shadow) when given.
void DrawOver(SDL_Surface* source, SDL_Surface* target, int left, int top, const SDL_Color* tint = nullptr) {
    // Rows and columns that fall outside the target are skipped one by one, so left and top may be
    // negative.
    for (int y = 0; y < source->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target->h) {
            continue;
        }
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its width times 4.
        const auto* from = static_cast<const uint8_t*>(source->pixels) + y * source->pitch;
        auto* to = static_cast<uint8_t*>(target->pixels) + ty * target->pitch;
        for (int x = 0; x < source->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target->w) {
                continue;
            }
            const uint8_t* s = from + x * 4;
            uint8_t* d = to + tx * 4;
            float sr = s[0], sg = s[1], sb = s[2];
            float sa = s[3] / 255.0f;
            if (tint != nullptr) {
                sr = tint->r;
                sg = tint->g;
                sb = tint->b;
                // The tint's alpha scales the glyph's coverage rather than replacing it, so soft
                // edges stay soft: an edge of alpha 128 under a tint of alpha 140 comes out at
                // about 70 on an empty canvas.
                sa *= tint->a / 255.0f;
            }
            // Besides saving work, this keeps outA above zero; two fully transparent pixels would
            // otherwise divide 0 by 0 below.
            if (sa <= 0.0f) {
                continue;
            }
            const float da = d[3] / 255.0f;
            const float outA = sa + da * (1.0f - sa);
            // An average of both colours weighted by alpha, so it stays within 0 to 255. White at
            // alpha 128 over opaque black gives 128 with alpha 255; over an empty pixel it stays
            // 255.
            auto channel = [&](float sc, uint8_t dc) {
                return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1.0f - sa)) / outA));
            };
            d[0] = channel(sr, d[0]);
            d[1] = channel(sg, d[1]);
            d[2] = channel(sb, d[2]);
            d[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
        }
    }
}

/// The line of `text` that starts at `start`, and where the next one starts (npos after the last).
std::pair<std::string_view, size_t> NextLine(std::string_view text, size_t start) {
    const size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Text with Windows line ends would otherwise carry a '\r' into the rendered line.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    // A final '\n' makes the next start equal to the text's length, which yields one more, empty
    // line: "a\n" is two lines.
    return {line, end == std::string_view::npos ? std::string_view::npos : end + 1};
}

// The longest 32-bit int, -2147483648, takes 11 characters, so the conversion cannot run out of
// room and its error code is not looked at.
void AppendNumber(std::string& key, int value) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    key.append(digits, end);
}

void AppendColour(std::string& key, const SDL_Color& c) {
    AppendNumber(key, c.r);
    key += ',';
    AppendNumber(key, c.g);
    key += ',';
    AppendNumber(key, c.b);
    key += ',';
    AppendNumber(key, c.a);
}

/// Writes the cache key of `text` in `style` into `key`, reusing its room: labels look their
/// picture up every frame, and a key built afresh each time would allocate each time.
void WriteCacheKey(std::string& key, std::string_view text, const TextStyle& style) {
    // Alignment is left out when there is one line: it only moves the texture, it does not change it.
    const bool multiline = text.find('\n') != std::string_view::npos;
    // White "Hi" in font F at size 24, with the default outline and no shadow, becomes
    // "F|24|255,255,255,255|0,0,0,0,255|||Hi". Vertical alignment is absent because only Place
    // uses it. Anything new in the style that changes the pixels must be added here, or texts that
    // differ would share one texture.
    key.clear();
    key += style.font;
    key += '|';
    AppendNumber(key, style.size);
    key += '|';
    AppendColour(key, style.color);
    key += '|';
    AppendNumber(key, style.outline.width);
    key += ',';
    AppendColour(key, style.outline.color);
    key += '|';
    if (style.shadow) {
        AppendNumber(key, style.shadow->offset.x);
        key += ',';
        AppendNumber(key, style.shadow->offset.y);
        key += ',';
        AppendColour(key, style.shadow->color);
    }
    key += '|';
    if (multiline) {
        AppendNumber(key, static_cast<int>(style.horizontal));
    }
    key += '|';
    // The text goes last, so a '|' inside it cannot be taken for the end of a field.
    key += text;
}

// Callers cast HorizontalAlign and VerticalAlign to align, so the order of those enumerators
// matters. With boxStart 100, boxSize 0 and size 40 the results are 100, 80 and 60. Text larger
// than its box sticks out, evenly on both sides when centred.
float AlignedStart(float boxStart, float boxSize, float size, int align) {
    // align: 0 start, 1 centre, 2 end
    if (align == 1) {
        return boxStart + (boxSize - size) / 2.0f;
    }
    if (align == 2) {
        return boxStart + boxSize - size;
    }
    return boxStart;
}

}  // namespace

// SDL_ttf counts its starts, so each successful one is paired with one TTF_Quit. When this throws,
// the destructor does not run and nothing is undone that was never started.
TextRenderer::TtfSession::TtfSession() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

TextRenderer::TtfSession::~TtfSession() {
    TTF_Quit();
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path assetRoot, size_t cacheCapacity)
    : _renderer(renderer), _fonts(std::move(assetRoot)), _cache(cacheCapacity) {
    if (renderer == nullptr) {
        throw std::invalid_argument("renderer");
    }
}

TextRenderer::~TextRenderer() = default;

// The first call for a text composes and uploads its texture; a later Draw with the same style can
// then take it from the cache.
SDL_Point TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    return Render(text, style).textSize;
}

// Aligns the text block, not the whole texture, then steps back by textOffset so a shadow never
// shifts the glyphs. With a shadow 4 pixels to the left, textOffset.x is 4, and text aligned left
// in a box at x 100 gets its texture at 96.
std::optional<SDL_FRect> TextRenderer::Place(const Rendered& rendered, const TextStyle& style,
                                             const SDL_FRect& box, const TextDrawOptions& options) {
    if (!rendered.texture) {
        return std::nullopt;
    }
    // A negative scale counts as 0 and gives an area of no size.
    const float scale = std::max(options.scale, 0.0f);
    const float width = rendered.textSize.x * scale;
    const float height = rendered.textSize.y * scale;
    const float left = AlignedStart(box.x, box.w, width, static_cast<int>(style.horizontal));
    const float top = AlignedStart(box.y, box.h, height, static_cast<int>(style.vertical));
    // Whole pixels keep unscaled glyphs sharp.
    SDL_FRect target{left - rendered.textOffset.x * scale, top - rendered.textOffset.y * scale,
                     rendered.size.x * scale, rendered.size.y * scale};
    // At other scales the position stays fractional, so text that is growing moves smoothly
    // instead of jumping from pixel to pixel.
    if (scale == 1.0f) {
        target.x = std::round(target.x);
        target.y = std::round(target.y);
    }
    return target;
}

bool TextRenderer::Draw(std::string_view text, const TextStyle& style, const SDL_FRect& box,
                        const TextDrawOptions& options) {
    // Refers to the cache's own entry, so it is used up here before another Render can change the
    // cache.
    const Rendered& rendered = Render(text, style);
    const std::optional<SDL_FRect> target = Place(rendered, style, box, options);
    if (!target) {
        return true;
    }
    const float opacity = std::clamp(options.opacity, 0.0f, 1.0f);
    // The alpha stays on the texture, which every label with the same key shares, so it is set
    // before each draw, also at full opacity. An opacity of 0.5 becomes 128.
    SDL_SetTextureAlphaMod(rendered.texture.get(), static_cast<Uint8>(std::lround(opacity * 255.0f)));
    return SDL_RenderCopyF(_renderer, rendered.texture.get(), nullptr, &*target) == 0;
}

std::optional<SDL_FRect> TextRenderer::DrawnArea(std::string_view text, const TextStyle& style,
                                                 const SDL_FRect& box, const TextDrawOptions& options) {
    return Place(Render(text, style), style, box, options);
}

const TextRenderer::Rendered& TextRenderer::Render(std::string_view text, const TextStyle& style) {
    if (style.size < 1) {
        throw std::invalid_argument("size");
    }
    if (style.outline.width < 0) {
        throw std::invalid_argument("outline");
    }
    WriteCacheKey(_key, text, style);
    if (Rendered* found = _cache.Find(_key)) {
        return *found;
    }
    // When Compose throws, nothing is inserted and the next call tries again.
    return _cache.Insert(_key, Compose(text, style));
}

TextRenderer::Rendered TextRenderer::Compose(std::string_view text, const TextStyle& style) {
    TTF_Font* fill = _fonts.Get(style.font, style.size);
    const int outline = style.outline.width;
    TTF_Font* stroke = outline > 0 ? _fonts.Get(style.font, style.size, outline) : nullptr;
    const int lineSkip = TTF_FontLineSkip(fill);
    // The outline adds its width above and below the glyphs. The line skip does not include it, so
    // outlines of neighbouring lines may overlap.
    const int lineHeight = TTF_FontHeight(fill) + 2 * outline;

    // Each line as its own picture: outline first, the glyphs on top of it. The lines and their
    // pictures go into buffers the renderer keeps, so a label whose text changes as it is shown
    // (a clock) allocates nothing of ours.
    _pictures.clear();
    int blockWidth = 0;
    for (size_t start = 0; start != std::string_view::npos;) {
        const auto [line, next] = NextLine(text, start);
        start = next;
        if (line.empty()) {
            // A null picture keeps the blank line's place, since a picture's index decides its
            // height in the block.
            _pictures.emplace_back();
            continue;
        }
        _line.assign(line);
        SurfacePtr glyphs = RenderLine(fill, _line, style.color);
        if (stroke != nullptr) {
            SurfacePtr outlined = RenderLine(stroke, _line, style.outline.color);
            // The stroke picture reaches outline pixels further on each side, so the fill is
            // shifted by that much to sit in its middle.
            DrawOver(glyphs.get(), outlined.get(), outline, outline);
            glyphs = std::move(outlined);
        }
        blockWidth = std::max(blockWidth, glyphs->w);
        _pictures.push_back(std::move(glyphs));
    }
    // The last line adds its full height rather than a skip: three lines with skip 30 and line
    // height 32 make 92 pixels.
    const int blockHeight = static_cast<int>(_pictures.size() - 1) * lineSkip + lineHeight;

    Rendered rendered;
    rendered.textSize = {blockWidth, blockHeight};
    if (blockWidth == 0) {
        return rendered;  // nothing visible: measured, never drawn
    }

    SurfacePtr block = NewCanvas(blockWidth, blockHeight);
    for (size_t i = 0; i < _pictures.size(); ++i) {
        if (!_pictures[i]) {
            continue;
        }
        const int x = static_cast<int>(AlignedStart(0.0f, static_cast<float>(blockWidth),
                                                    static_cast<float>(_pictures[i]->w),
                                                    static_cast<int>(style.horizontal)));
        DrawOver(_pictures[i].get(), block.get(), x, static_cast<int>(i) * lineSkip);
    }
    _pictures.clear();  // the lines' pixels go; the list's room stays

    SurfacePtr canvas;
    if (style.shadow) {
        const SDL_Point offset = style.shadow->offset;
        // Only a shadow going left or up pushes the text inwards. Offset (-4, 3) gives textOffset
        // (4, 0), with the shadow at (0, 3) and a canvas 4 wider and 3 higher than the block.
        rendered.textOffset = {std::max(-offset.x, 0), std::max(-offset.y, 0)};
        canvas = NewCanvas(blockWidth + std::abs(offset.x), blockHeight + std::abs(offset.y));
        // The shadow must be drawn before the text, which then covers it.
        DrawOver(block.get(), canvas.get(), rendered.textOffset.x + offset.x,
                 rendered.textOffset.y + offset.y, &style.shadow->color);
        DrawOver(block.get(), canvas.get(), rendered.textOffset.x, rendered.textOffset.y);
    } else {
        canvas = std::move(block);
    }

    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, canvas.get());
    if (texture == nullptr) {
        throw std::runtime_error(std::string("cannot create a text texture: ") + SDL_GetError());
    }
    // Blending lets the canvas's transparent pixels show what lies behind, and linear filtering
    // smooths the texture when Place scales it.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    rendered.texture.reset(texture);
    rendered.size = {canvas->w, canvas->h};
    return rendered;
}

}  // namespace engine
