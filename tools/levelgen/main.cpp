// boomgrid_levelgen: writes the campaign's maps, level configurations, campaign list and tileset
// into an asset folder, and optionally SVG previews of every map. Run by hand after changing a
// plan; the output is committed. The same plans always give the same files.
//
//   boomgrid_levelgen --assets assets [--preview /tmp/level-previews]

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/campaign.h"
#include "tools/levelgen/level_builder.h"
#include "tools/levelgen/level_files.h"

namespace fs = std::filesystem;

namespace {

/// The SVG renderer only opens pictures below the preview's folder, so the tile art and the
/// editor markers are copied in beside the previews.
void CopyPictures(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    if (!fs::is_directory(from)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() == ".svg") {
            fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the Boomgrid campaign: maps, level configurations and the tileset"};
    fs::path assets = "assets";
    fs::path preview;
    app.add_option("--assets", assets, "Asset source folder to write Maps/ and Levels/ into")->required();
    app.add_option("--preview", preview, "Folder for SVG previews of the maps");
    CLI11_PARSE(app, argc, argv);

    try {
        const fs::path mapsDir = assets / "Maps";
        const fs::path levelsDir = assets / "Levels";
        fs::create_directories(mapsDir);
        fs::create_directories(levelsDir);
        levelgen::LevelFiles::WriteTileset(mapsDir);
        if (!preview.empty()) {
            CopyPictures(assets / "Sprites" / "Tiles", preview / "Tiles");
            CopyPictures(mapsDir / "Editor", preview / "Editor");
        }

        std::vector<std::string> files;
        for (const levelgen::LevelPlan& plan : levelgen::Campaign()) {
            const levelgen::BuiltLevel level = levelgen::LevelBuilder::Build(plan);
            levelgen::LevelFiles::WriteMap(level, mapsDir);
            levelgen::LevelFiles::WriteConfig(level, levelsDir);
            if (!preview.empty()) {
                levelgen::LevelFiles::WritePreview(level, preview / (level.Name + ".svg"));
            }
            files.push_back(level.Name);
        }
        levelgen::LevelFiles::WriteCampaignList(files, levelsDir);
        std::printf("Wrote %zu levels to %s\n", files.size(), assets.string().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "boomgrid_levelgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
