// boomgrid_pose_sheet: draws a skeleton file's animations from the built atlases into one PNG, a row
// per animation and a column per moment, posed by the engine's own SkeletonAnimation, so an artist
// sees what the game will draw (skins, mirroring, tints) without starting the game.
//
//   boomgrid_pose_sheet --atlases build/assets/Atlases --skeleton assets/Animations/hero.json
//                       --skin Zoro --frames 6 --out /tmp/hero.png [--animation "walk side" ...] [--mirror]
#include <SDL.h>
#include <SDL_image.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/animation/skeleton_data.h"

namespace {

namespace fs = std::filesystem;

// One packed sprite: where it sits in its atlas image and how to place it. Sprites of one atlas
// share the same texture pointer, so any state set on the texture carries over from one sprite to
// the next. The pivot is a fraction of the sprite's size, with 0.5, 0.5 as its middle.
struct AtlasSprite {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    double pivotX = 0.5;
    double pivotY = 0.5;
    int pixelsPerTile = 64;
};

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// Every sprite of every atlas index in the folder, by its qualified name ("Hero/Zoro/hat_front").
class Atlases {
  public:
    // Loads every index up front and throws on the first that can't be parsed, lacks a required
    // key or has no loadable image. Each .json file in the folder must therefore be an atlas
    // index. The textures belong to the given renderer, so it has to exist first.
    Atlases(SDL_Renderer* renderer, const fs::path& folder) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(entry.path());
            const nlohmann::json index = nlohmann::json::parse(in);
            // The image path is relative to the folder of the index, not to the working directory.
            const fs::path image = entry.path().parent_path() / index.at("image").get<std::string>();
            SDL_Texture* texture = IMG_LoadTexture(renderer, image.c_str());
            if (texture == nullptr) {
                throw std::runtime_error(image.string() + ": " + IMG_GetError());
            }
            _textures.emplace_back(texture);
            const std::string atlas = index.at("name");
            const int ppt = index.value("pixelsPerTile", 64);
            for (const auto& [name, s] : index.at("sprites").items()) {
                AtlasSprite sprite{texture, {s.at("x"), s.at("y"), s.at("w"), s.at("h")}, 0.5, 0.5, ppt};
                if (s.contains("pivot")) {
                    sprite.pivotX = s["pivot"].at("x");
                    sprite.pivotY = s["pivot"].at("y");
                }
                // The key joins the atlas's own name, not its file name, with the sprite's name.
                // If two indexes yield the same key, the one read later wins, and directory order
                // is unspecified.
                _sprites[fmt::format("{}/{}", atlas, name)] = sprite;
            }
        }
    }

    // Returns null for an unknown name. The pointer leads into the map, which doesn't change after
    // construction, so it stays valid as long as this object lives.
    const AtlasSprite* Find(const std::string& name) const {
        const auto found = _sprites.find(name);
        return found == _sprites.end() ? nullptr : &found->second;
    }

  private:
    std::vector<std::unique_ptr<SDL_Texture, TextureDeleter>> _textures;
    std::map<std::string, AtlasSprite> _sprites;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws a skeleton's animations from the built atlases into a PNG contact sheet"};
    std::string atlasFolder;
    std::string skeletonFile;
    std::string skin;
    std::string out = "pose-sheet.png";
    std::vector<std::string> animations;
    int frames = 6;
    int cell = 128;
    double zoom = 96;
    bool mirror = false;
    app.add_option("--atlases", atlasFolder, "Folder of built atlases (Atlases/*.json)")->required();
    app.add_option("--skeleton", skeletonFile, "Skeleton file")->required();
    app.add_option("--skin", skin, "Skin to wear");
    app.add_option("--animation", animations, "Animations to draw (all by default)");
    app.add_option("--frames", frames, "Moments per animation")->check(CLI::Range(1, 32));
    app.add_option("--cell", cell, "Cell size in pixels")->check(CLI::Range(32, 1024));
    app.add_option("--zoom", zoom, "Pixels per tile")->check(CLI::Range(8.0, 512.0));
    app.add_flag("--mirror", mirror, "Mirror the skeleton (ScaleX -1), as for facing right");
    app.add_option("--out", out, "PNG to write");
    // On bad arguments or --help this macro returns from main with CLI11's own exit code, so
    // nothing below runs.
    CLI11_PARSE(app, argc, argv);

    try {
        // No SDL subsystem is needed: the software renderer draws into a surface in memory,
        // without a window.
        if (SDL_Init(0) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        auto data = engine::SkeletonData::LoadFile(skeletonFile);
        if (animations.empty()) {
            // The file is parsed a second time as ordered_json because plain json sorts its keys;
            // this way the rows follow the order in the file.
            const nlohmann::ordered_json root = nlohmann::ordered_json::parse(std::ifstream(skeletonFile));
            for (const auto& [name, unused] : root.at("animations").items()) {
                animations.push_back(name);
            }
        }
        // Six frames of 128 pixels give a sheet 768 wide, and two animations make it 256 tall.
        const int width = cell * frames;
        const int height = cell * static_cast<int>(animations.size());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        const Atlases atlases(renderer, atlasFolder);
        SDL_SetRenderDrawColor(renderer, 70, 78, 92, 255);
        SDL_RenderClear(renderer);

        for (std::size_t row = 0; row < animations.size(); ++row) {
            const engine::AnimationData* animation = data->FindAnimation(animations[row]);
            if (animation == nullptr) {
                throw std::runtime_error("no animation \"" + animations[row] + "\"");
            }
            std::cout << "row " << row << ": " << animations[row] << " (" << animation->duration << " s)\n";
            for (int column = 0; column < frames; ++column) {
                // The one-pixel inset on each side leaves a two-pixel line of the clear colour
                // between neighbouring cells. Drawing isn't clipped to a cell, so a later cell's
                // background covers whatever spilled into it from an earlier one.
                SDL_Rect back{column * cell + 1, static_cast<int>(row) * cell + 1, cell - 2, cell - 2};
                SDL_SetRenderDrawColor(renderer, (column + row) % 2 ? 96 : 104, 112, 124, 255);
                SDL_RenderFillRect(renderer, &back);
                // A fresh pose for each cell, since Update below gets the whole time from the
                // animation's start rather than the step from the previous column.
                engine::SkeletonAnimation pose(data);
                if (!skin.empty()) {
                    pose.SetSkin(skin);
                }
                pose.SetScaleX(mirror ? -1.0f : 1.0f);
                pose.Play(animations[row], false);
                // Spreads the columns from the start to just short of the end; the 0.999 keeps the
                // last one off the exact duration. With 6 frames and 1 s the times are 0, 0.1998,
                // 0.3996 and so on to 0.999. The max avoids dividing by zero when there is a
                // single frame, which then shows time 0.
                pose.Update(
                    static_cast<float>(animation->duration * column / std::max(1, frames - 1) * 0.999));
                const double originX = column * cell + cell / 2.0;
                // The skeleton's origin sits below the middle of the cell, leaving more room above
                // it: 79.36 pixels down in a 128-pixel cell.
                const double originY = static_cast<double>(row) * cell + cell * 0.62;
                for (const engine::SkeletonDrawItem& item : pose.Pose()) {
                    const AtlasSprite* sprite = atlases.Find(std::string(item.sprite));
                    if (sprite == nullptr) {
                        throw std::runtime_error("no sprite \"" + std::string(item.sprite) +
                                                 "\" in the atlases");
                    }
                    // Atlas pixels become tiles, then sheet pixels: a sprite 48 wide at 64 pixels
                    // per tile is 0.75 tile, or 72 pixels at zoom 96. The size takes the absolute
                    // scale because mirroring is done by the flip flag.
                    const double w = sprite->source.w * zoom / sprite->pixelsPerTile * std::abs(item.scaleX);
                    const double h = sprite->source.h * zoom / sprite->pixelsPerTile * std::abs(item.scaleY);
                    // The flip happens inside the destination rectangle, so the pivot must move to
                    // the mirrored spot: at 0.25 of a width of 72 it lies 18 pixels from the left,
                    // or 54 when flipped.
                    const double px = (item.scaleX < 0 ? 1.0 - sprite->pivotX : sprite->pivotX) * w;
                    const double py = sprite->pivotY * h;
                    // Puts the pivot, not the corner, on the item's position. Item y grows upwards
                    // while SDL's grows downwards, hence the minus; the rotation below is negated
                    // for the same reason, as SDL turns clockwise.
                    const SDL_FRect dest{static_cast<float>(originX + item.x * zoom - px),
                                         static_cast<float>(originY - item.y * zoom - py),
                                         static_cast<float>(w), static_cast<float>(h)};
                    const SDL_FPoint center{static_cast<float>(px), static_cast<float>(py)};
                    // Colour and alpha are set for every item, even an untinted one, or the tint
                    // of the last sprite from the same texture would stick.
                    SDL_SetTextureColorMod(sprite->texture, static_cast<Uint8>(item.tint.r * 255),
                                           static_cast<Uint8>(item.tint.g * 255),
                                           static_cast<Uint8>(item.tint.b * 255));
                    SDL_SetTextureAlphaMod(sprite->texture, static_cast<Uint8>(item.tint.a * 255));
                    SDL_RenderCopyExF(renderer, sprite->texture, &sprite->source, &dest, -item.rotation,
                                      &center, item.scaleX < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                }
            }
        }
        // SDL may queue draw calls, so this flushes them into the surface before it is saved.
        SDL_RenderPresent(renderer);
        // Saving comes after all cells are drawn, so a missing animation or sprite ends the run
        // before the output file is touched.
        if (IMG_SavePNG(surface, out.c_str()) != 0) {
            throw std::runtime_error(out + ": " + IMG_GetError());
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        SDL_Quit();
    } catch (const std::exception& error) {
        std::cerr << "pose sheet: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
