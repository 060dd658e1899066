// boomgrid_pack_atlas: packs the rasterised sprites of one sprite folder into an atlas page
// and its JSON index.
//
//   boomgrid_pack_atlas --name Tiles --sprites Tiles.tsv --out-dir <assets>/Atlases --pixels-per-tile 64
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "tools/atlas/atlas_builder.h"

// Binds each option to a local or straight to a field of AtlasOptions, so a setting left off the
// command line keeps the default that struct declares. The work then runs as read, load, pack and
// write, and a standard exception from any of these steps ends in exit code 1.
int main(int argc, char** argv) {
    CLI::App app{"Packs sprite PNGs into one atlas page with a JSON index"};
    std::string name;
    std::string spriteList;
    std::string outDir;
    tools::atlas::AtlasOptions options;
    app.add_option("--name", name, "atlas name (the page is <name>.png, the index <name>.json)")->required();
    app.add_option("--sprites", spriteList, "sprite list: one \"name<TAB>png<TAB>svg\" per line")->required();
    app.add_option("--out-dir", outDir, "folder for the page and its index")->required();
    app.add_option("--pixels-per-tile", options.pixelsPerTile, "rasterisation scale, recorded in the index")
        ->check(CLI::PositiveNumber);
    app.add_option("--padding", options.padding, "transparent pixels between sprites")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--extrude", options.extrude, "edge pixels repeated around each sprite")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--max-size", options.maxSide, "largest page side, a power of two")
        ->check(CLI::PositiveNumber);
    // The macro itself returns from main on bad arguments and on --help, so the code below runs
    // only with parsed and checked options.
    CLI11_PARSE(app, argc, argv);

    try {
        std::vector<tools::atlas::SpriteImage> images;
        for (const tools::atlas::SpriteSource& source : tools::atlas::ReadSpriteList(spriteList)) {
            images.push_back(tools::atlas::LoadSprite(source));
        }
        // The images are moved because nothing needs them afterwards. Writing waits until every
        // sprite has loaded and the page is built.
        const tools::atlas::Atlas atlas = tools::atlas::BuildAtlas(name, std::move(images), options);
        tools::atlas::WriteAtlas(atlas, outDir);
    } catch (const std::exception& error) {
        std::cerr << "boomgrid_pack_atlas: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
