// boomgrid_art_gen: draws the game's art into the repository's assets/ folder. The SVG and animation
// files it writes are the committed sources the asset build rasterises and packs; run this after
// changing the drawings here, then look at the previews (assets/Art/README.md says how).
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "tools/art/art_parts.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws Boomgrid's sprites, animations and previews into the assets folder"};
    std::string assets = BOOMGRID_SOURCE_DIR "/assets";
    app.add_option("--assets", assets, "The assets folder to write into")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        art::ArtWriter writer(assets);
        art::DrawTiles(writer);
        art::DrawItems(writer);
        art::DrawBomb(writer);
        art::DrawHero(writer);
        art::DrawMonsters(writer);
        art::DrawBosses(writer);
        art::DrawBackdrops(writer);
        art::DrawThemeTransitions(writer);
        art::DrawPreviews(writer);
        const int removed = writer.RemoveStale();
        std::cout << "art: " << writer.FilesWritten() << " files written, " << writer.FilesKept()
                  << " unchanged, " << removed << " stale removed\n";
    } catch (const std::exception& error) {
        std::cerr << "art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
