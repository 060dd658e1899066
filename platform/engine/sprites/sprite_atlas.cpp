/*
 * Turns a JSON index and its page image into a named set of rectangles on one texture, and draws
 * them around an anchor point. Load checks the shape of the JSON field by field, then hands the
 * parts to the constructor, which checks the rectangles against the real page size, so atlases
 * built by hand pass the same test. Drawing goes from a name through Find to DrawSprite, which
 * sets the shared texture's tint and then copies the rectangle.
 */
#include "platform/engine/sprites/sprite_atlas.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& message) {
    throw std::runtime_error(file.string() + ": " + message);
}

// Checks that the parent is an object as well, so an entry such as "wall": 5 is reported as a bad
// field instead of surfacing as a JSON library exception.
int ReadInt(const json& object, const char* key, const std::filesystem::path& file,
            const std::string& where) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_number_integer()) {
        Fail(file, where + "." + key + " must be a whole number");
    }
    return object.at(key).get<int>();
}

// The caller has already checked that the parent is an object. Whole numbers are accepted too, and
// the value is not held to 0..1, so an anchor may lie outside its sprite.
float ReadFraction(const json& object, const char* key, const std::filesystem::path& file,
                   const std::string& where) {
    if (!object.contains(key) || !object.at(key).is_number() ||
        !std::isfinite(object.at(key).get<double>())) {
        Fail(file, where + "." + key + " must be a number");
    }
    return object.at(key).get<float>();
}

}  // namespace

SpriteAtlas SpriteAtlas::Load(SDL_Renderer* renderer, const std::filesystem::path& indexFile,
                              SDL_ScaleMode scaleMode) {
    if (renderer == nullptr) {
        throw std::invalid_argument("renderer");
    }
    std::ifstream in(indexFile);
    if (!in) {
        Fail(indexFile, "cannot open the atlas index");
    }
    json index;
    try {
        index = json::parse(in);
    } catch (const json::exception& error) {
        // Not only syntax errors: a number too large for a double ("1e400") is out_of_range.
        Fail(indexFile, std::string("not valid JSON: ") + error.what());
    }
    if (!index.is_object()) {
        Fail(indexFile, "the atlas index must be an object");
    }
    if (!index.contains("name") || !index.at("name").is_string() ||
        index.at("name").get<std::string>().empty()) {
        Fail(indexFile, "name must be a text");
    }
    if (!index.contains("image") || !index.at("image").is_string()) {
        Fail(indexFile, "image must be a file name");
    }
    if (!index.contains("sprites") || !index.at("sprites").is_object()) {
        Fail(indexFile, "sprites must be an object");
    }
    // Used when the index leaves the field out; a field that is present must be a positive whole
    // number.
    int pixelsPerTile = 64;
    if (index.contains("pixelsPerTile")) {
        pixelsPerTile = ReadInt(index, "pixelsPerTile", indexFile, "atlas");
        if (pixelsPerTile <= 0) {
            Fail(indexFile, "pixelsPerTile must be positive");
        }
    }

    std::vector<Sprite> sprites;
    // A parsed object holds each key once, so the constructor's check for duplicate names matters
    // only to callers that pass their own vector.
    for (const auto& [spriteName, entry] : index.at("sprites").items()) {
        const std::string where = "sprites[\"" + spriteName + "\"]";
        Sprite sprite;
        sprite.name = spriteName;
        sprite.source = {ReadInt(entry, "x", indexFile, where), ReadInt(entry, "y", indexFile, where),
                         ReadInt(entry, "w", indexFile, where), ReadInt(entry, "h", indexFile, where)};
        // By now ReadInt has rejected an entry that is not an object. Without a pivot the optional
        // stays empty, and DrawSprite falls back to the centre.
        if (entry.contains("pivot")) {
            const json& pivot = entry.at("pivot");
            if (!pivot.is_object()) {
                Fail(indexFile, where + ".pivot must be an object");
            }
            sprite.pivot = SDL_FPoint{ReadFraction(pivot, "x", indexFile, where + ".pivot"),
                                      ReadFraction(pivot, "y", indexFile, where + ".pivot")};
        }
        sprites.push_back(std::move(sprite));
    }

    // The image is looked for beside the index: "Tiles.png" named in Atlases/Tiles.json becomes
    // Atlases/Tiles.png.
    const std::filesystem::path imageFile = indexFile.parent_path() / index.at("image").get<std::string>();
    TexturePtr texture(IMG_LoadTexture(renderer, imageFile.c_str()));
    if (!texture) {
        Fail(imageFile, std::string("cannot load the atlas page: ") + IMG_GetError());
    }
    // Blending lets the page's transparent pixels show what lies beneath, and makes the alpha set
    // in DrawSprite take effect.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), scaleMode);
    // The constructor knows nothing of files and throws std::invalid_argument; this turns it into
    // the std::runtime_error naming the index that Load promises.
    try {
        return SpriteAtlas(index.at("name").get<std::string>(), std::move(texture), std::move(sprites),
                           pixelsPerTile);
    } catch (const std::invalid_argument& error) {
        Fail(indexFile, error.what());
    }
}

SpriteAtlas::SpriteAtlas(std::string name, TexturePtr texture, std::vector<Sprite> sprites, int pixelsPerTile)
    : _name(std::move(name)), _texture(std::move(texture)), _pixelsPerTile(pixelsPerTile) {
    // The messages from here on use _name, because the parameter has been moved from.
    if (!_texture) {
        throw std::invalid_argument("atlas " + _name + " has no texture");
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(_texture.get(), nullptr, nullptr, &width, &height);
    for (Sprite& sprite : sprites) {
        const SDL_Rect& r = sprite.source;
        // The far edges may touch the page's border: on a page 256 wide, x 192 with w 64 ends at
        // 256 and passes, while w 65 ends at 257 and is refused.
        if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > width || r.y + r.h > height) {
            throw std::invalid_argument("sprite \"" + sprite.name + "\" of atlas " + _name +
                                        " lies outside its " + std::to_string(width) + "x" +
                                        std::to_string(height) + " page");
        }
        // A copy is needed because emplace may move the sprite, name included, even when it then
        // finds the key taken, and the message below still needs the name.
        const std::string key = sprite.name;
        if (!_sprites.emplace(key, std::move(sprite)).second) {
            throw std::invalid_argument("atlas " + _name + " has two sprites called \"" + key + "\"");
        }
    }
}

// The map's transparent comparison takes the view as it is, without building a string. The pointer
// refers to a map node and ends with the atlas or when another is assigned to it.
const Sprite* SpriteAtlas::TryFind(std::string_view spriteName) const {
    auto found = _sprites.find(spriteName);
    return found == _sprites.end() ? nullptr : &found->second;
}

const Sprite& SpriteAtlas::Find(std::string_view spriteName) const {
    if (const Sprite* sprite = TryFind(spriteName)) {
        return *sprite;
    }
    throw std::out_of_range("Sprite \"" + std::string(spriteName) + "\" is not in atlas \"" + _name + "\"");
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const auto& [name, sprite] : _sprites) {
        names.push_back(name);
    }
    return names;
}

bool SpriteAtlas::Draw(SDL_Renderer* renderer, std::string_view spriteName, const SDL_FRect& dest,
                       const SpriteDrawOptions& options) const {
    return DrawSprite(renderer, *this, Find(spriteName), dest, options);
}

// The renderer must be the one the page texture was created with, since SDL refuses textures of
// another.
bool DrawSprite(SDL_Renderer* renderer, const SpriteAtlas& atlas, const Sprite& sprite, const SDL_FRect& dest,
                const SpriteDrawOptions& options) {
    // NaN passes the first comparison and is caught by the second. A scale of zero is allowed and
    // gives an empty rectangle.
    if (options.scale < 0.0f || !std::isfinite(options.scale)) {
        throw std::invalid_argument("scale");
    }
    const SDL_FPoint pivot = sprite.pivot.value_or(SDL_FPoint{0.5f, 0.5f});
    // The fixed point, taken from dest before scaling: dest {100, 200, 64, 128} with pivot {0.25,
    // 1} puts it at {116, 328}.
    const SDL_FPoint anchor{dest.x + pivot.x * dest.w, dest.y + pivot.y * dest.h};

    // Where the anchor lands inside the drawn rectangle once the picture is mirrored.
    const float anchorX = options.flipX ? 1.0f - pivot.x : pivot.x;
    const float anchorY = options.flipY ? 1.0f - pivot.y : pivot.y;
    const float width = dest.w * options.scale;
    const float height = dest.h * options.scale;
    // Placed so that the anchor falls on the same screen point again. Continuing the example with
    // scale 0.5 and flipX, anchorX is 0.75 and the size 32x64, so the rectangle starts at {116 -
    // 24, 328 - 64} = {92, 264}.
    const SDL_FRect drawn{anchor.x - anchorX * width, anchor.y - anchorY * height, width, height};
    // SDL takes the turning point relative to the rectangle's top-left corner, not to the screen;
    // in the example it is {24, 64}.
    const SDL_FPoint centre{anchorX * width, anchorY * height};

    // SDL mirrors the picture within its rectangle, so the flags alone would not mirror about the
    // anchor; the shifted rectangle above does the rest.
    int flip = SDL_FLIP_NONE;
    if (options.flipX) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (options.flipY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    // The page is shared by every sprite on it, so the tint is set afresh for each draw.
    SDL_Texture* texture = atlas.Texture();
    SDL_SetTextureColorMod(texture, options.tint.r, options.tint.g, options.tint.b);
    SDL_SetTextureAlphaMod(texture, options.tint.a);
    return SDL_RenderCopyExF(renderer, texture, &sprite.source, &drawn, options.angle, &centre,
                             static_cast<SDL_RendererFlip>(flip)) == 0;
}

}  // namespace engine
