/*
 * Keeps the loaded atlases by name, with a second index from sprite name to place for names given
 * without an atlas. That index holds raw pointers into the atlas map, so both change together in
 * Add, which Load and LoadFolder go through. Find and Draw build on TryFind, which tells three
 * outcomes apart: found, absent (an empty optional) and ambiguous (an exception).
 */
#include "platform/engine/sprites/sprite_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void SpriteLibrary::LoadFolder(SDL_Renderer* renderer, const std::filesystem::path& atlasFolder,
                               SDL_ScaleMode scaleMode) {
    std::error_code error;
    // With an error code passed in, a path that cannot be examined counts as no directory and gets
    // the message below instead of a filesystem_error.
    if (!std::filesystem::is_directory(atlasFolder, error)) {
        throw std::runtime_error(atlasFolder.string() + ": the atlas folder does not exist");
    }
    std::vector<std::filesystem::path> indexes;
    for (const auto& entry : std::filesystem::directory_iterator(atlasFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            indexes.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting fixes which atlas wins when two files carry the same
    // atlas name (the later one replaces the earlier) and which bad file is reported first;
    // atlases loaded before a failure stay.
    std::sort(indexes.begin(), indexes.end());
    for (const std::filesystem::path& index : indexes) {
        Load(renderer, index, scaleMode);
    }
}

const SpriteAtlas& SpriteLibrary::Load(SDL_Renderer* renderer, const std::filesystem::path& indexFile,
                                       SDL_ScaleMode scaleMode) {
    return Add(SpriteAtlas::Load(renderer, indexFile, scaleMode));
}

const SpriteAtlas& SpriteLibrary::Add(SpriteAtlas atlas) {
    // Copied out first, since Name() refers into the atlas that the next line moves away.
    std::string name = atlas.Name();
    auto [position, inserted] = _atlases.insert_or_assign(std::move(name), std::move(atlas));
    if (inserted) {
        // Index the stored atlas, not the parameter, because the index keeps its address. Adding
        // to a std::map leaves the other atlases where they are, so their entries stay valid.
        IndexSprites(position->second);
    } else {
        // A replaced atlas may have dropped names, so the index starts over.
        _byName.clear();
        for (const auto& [atlasName, held] : _atlases) {
            IndexSprites(held);
        }
    }
    // A new atlas counts as a change too: a plain name that was unique before may now be
    // ambiguous.
    ++_revision;
    return position->second;
}

void SpriteLibrary::IndexSprites(const SpriteAtlas& atlas) {
    for (const auto& [spriteName, sprite] : atlas.Sprites()) {
        // If "wall" arrives from Props, then Tiles, then Actors, the entry goes from Props alone
        // to Props and Tiles, and then to Actors and Props, with Tiles dropping out. The sprite
        // pointer changes only together with the first atlas.
        auto [entry, added] = _byName.try_emplace(spriteName, Placed{&atlas, &sprite, nullptr});
        if (added) {
            continue;
        }
        // Keep the two first atlases in name order, the ones an ambiguous lookup names.
        Placed& placed = entry->second;
        if (atlas.Name() < placed.atlas->Name()) {
            placed.alsoIn = placed.atlas;
            placed.atlas = &atlas;
            placed.sprite = &sprite;
        } else if (placed.alsoIn == nullptr || atlas.Name() < placed.alsoIn->Name()) {
            placed.alsoIn = &atlas;
        }
    }
}

bool SpriteLibrary::HasAtlas(std::string_view atlasName) const {
    return _atlases.find(atlasName) != _atlases.end();
}

const SpriteAtlas& SpriteLibrary::Atlas(std::string_view atlasName) const {
    auto found = _atlases.find(atlasName);
    if (found == _atlases.end()) {
        throw std::out_of_range("Atlas \"" + std::string(atlasName) + "\" is not loaded");
    }
    return found->second;
}

std::vector<std::string> SpriteLibrary::AtlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : _atlases) {
        names.push_back(name);
    }
    return names;
}

std::optional<SpriteRef> SpriteLibrary::TryFind(std::string_view name) const {
    // A leading atlas name wins: it is what the caller asked for.
    const size_t slash = name.find('/');
    // Only the first slash separates an atlas, and a miss here is not final: "Hero/idle_down_0"
    // may be a sprite's full name, so the whole text is tried next.
    if (slash != std::string_view::npos) {
        auto atlas = _atlases.find(name.substr(0, slash));
        if (atlas != _atlases.end()) {
            if (const Sprite* sprite = atlas->second.TryFind(name.substr(slash + 1))) {
                return SpriteRef{&atlas->second, sprite};
            }
        }
    }
    const auto found = _byName.find(name);
    if (found == _byName.end()) {
        return std::nullopt;
    }
    const Placed& placed = found->second;
    // Only plain names get this far, so "Tiles/wall" still works when Props has a "wall" as well.
    if (placed.alsoIn != nullptr) {
        throw std::runtime_error(
            fmt::format("Sprite \"{0}\" is in atlases \"{1}\" and \"{2}\"; name the atlas (\"{2}/{0}\")",
                        name, placed.atlas->Name(), placed.alsoIn->Name()));
    }
    return SpriteRef{placed.atlas, placed.sprite};
}

// An ambiguous name leaves through TryFind's std::runtime_error; the list of atlases is put
// together only when the sprite is absent.
SpriteRef SpriteLibrary::Find(std::string_view name) const {
    if (std::optional<SpriteRef> found = TryFind(name)) {
        return *found;
    }
    std::string searched;
    for (const auto& [atlasName, atlas] : _atlases) {
        searched += (searched.empty() ? "" : ", ") + atlasName;
    }
    throw std::out_of_range("Sprite \"" + std::string(name) + "\" is not in any loaded atlas (" +
                            (searched.empty() ? std::string("none loaded") : searched) + ")");
}

bool SpriteLibrary::Draw(SDL_Renderer* renderer, std::string_view name, const SDL_FRect& dest,
                         const SpriteDrawOptions& options) const {
    const SpriteRef found = Find(name);
    return DrawSprite(renderer, *found.atlas, *found.sprite, dest, options);
}

}  // namespace engine
