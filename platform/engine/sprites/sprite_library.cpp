#include "platform/engine/sprites/sprite_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void SpriteLibrary::LoadFolder(SDL_Renderer* renderer, const std::filesystem::path& atlasFolder,
                               SDL_ScaleMode scaleMode) {
    std::error_code error;
    if (!std::filesystem::is_directory(atlasFolder, error)) {
        throw std::runtime_error(atlasFolder.string() + ": the atlas folder does not exist");
    }
    std::vector<std::filesystem::path> indexes;
    for (const auto& entry : std::filesystem::directory_iterator(atlasFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            indexes.push_back(entry.path());
        }
    }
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
    std::string name = atlas.Name();
    auto [position, inserted] = _atlases.insert_or_assign(std::move(name), std::move(atlas));
    ++_revision;
    return position->second;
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
    if (slash != std::string_view::npos) {
        auto atlas = _atlases.find(name.substr(0, slash));
        if (atlas != _atlases.end()) {
            if (const Sprite* sprite = atlas->second.TryFind(name.substr(slash + 1))) {
                return SpriteRef{&atlas->second, sprite};
            }
        }
    }
    std::optional<SpriteRef> found;
    for (const auto& [atlasName, atlas] : _atlases) {
        if (const Sprite* sprite = atlas.TryFind(name)) {
            if (found) {
                throw std::runtime_error(fmt::format(
                    "Sprite \"{0}\" is in atlases \"{1}\" and \"{2}\"; name the atlas (\"{2}/{0}\")", name,
                    found->atlas->Name(), atlasName));
            }
            found = SpriteRef{&atlas, sprite};
        }
    }
    return found;
}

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
