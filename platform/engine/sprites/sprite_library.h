// Every loaded sprite atlas, so that game code can ask for a sprite by name without knowing
// which page it sits on: "Tiles/wall" names the atlas, "Hero/idle_down_0" is searched for
// across all atlases.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/sprites/sprite_atlas.h"

namespace engine {

/// A sprite together with the atlas it is drawn from.
struct SpriteRef {
    const SpriteAtlas* atlas = nullptr;
    const Sprite* sprite = nullptr;
};

class SpriteLibrary {
  public:
    /// Loads every atlas index (*.json) of the folder, in name order. Throws std::runtime_error
    /// when the folder is missing or an atlas does not load.
    void LoadFolder(SDL_Renderer* renderer, const std::filesystem::path& atlasFolder,
                    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear);

    /// Loads one atlas (see SpriteAtlas::Load) and adds it.
    const SpriteAtlas& Load(SDL_Renderer* renderer, const std::filesystem::path& indexFile,
                            SDL_ScaleMode scaleMode = SDL_ScaleModeLinear);

    /// Adds an atlas, replacing one of the same name.
    const SpriteAtlas& Add(SpriteAtlas atlas);
    /// Changes whenever an atlas is added or replaced, which may move or end any SpriteRef found
    /// before: a reader may keep what it found while this stays the same.
    std::uint64_t Revision() const { return _revision; }

    /// Whether an atlas of this name is loaded.
    bool HasAtlas(std::string_view atlasName) const;

    /// The atlas of this name. Throws std::out_of_range naming it when absent.
    const SpriteAtlas& Atlas(std::string_view atlasName) const;

    /// Names of the loaded atlases, sorted.
    std::vector<std::string> AtlasNames() const;

    /// Finds "Atlas/name" in that atlas, or else "name" in whichever atlas holds it. Nothing when
    /// no atlas has it. Throws std::runtime_error when an unqualified name is in several atlases,
    /// since picking one would silently draw the wrong art.
    std::optional<SpriteRef> TryFind(std::string_view name) const;

    /// As TryFind, but throws std::out_of_range naming the sprite and the atlases searched when absent.
    SpriteRef Find(std::string_view name) const;

    /// Draws the named sprite (see DrawSprite). Throws like Find.
    bool Draw(SDL_Renderer* renderer, std::string_view name, const SDL_FRect& dest,
              const SpriteDrawOptions& options = {}) const;

  private:
    // Where each sprite name is, so that a name without its atlas is one lookup, not a search of
    // every atlas: the first atlas holding it in name order, and the second when there is one.
    struct Placed {
        const SpriteAtlas* atlas = nullptr;
        const Sprite* sprite = nullptr;
        const SpriteAtlas* alsoIn = nullptr;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void IndexSprites(const SpriteAtlas& atlas);

    std::map<std::string, SpriteAtlas, std::less<>> _atlases;
    std::unordered_map<std::string, Placed, NameHash, std::equal_to<>> _byName;
    std::uint64_t _revision = 0;
};

}  // namespace engine
