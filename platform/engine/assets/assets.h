// The game's read-only data by asset path: "Configs/ads_config_android", "Audio/sfx-click",
// "Maps/forest_01". Paths name files under the asset folder without their extension, so data can
// change format without every caller changing its path. A path can never reach outside the folder.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/async/task.h"
#include "platform/engine/audio/sound_clip.h"

namespace engine {

/// Finds and loads assets under one root folder. Main thread only.
class Assets {
  public:
    /// Uses `root` as the asset folder from now on; an empty path goes back to the default: the
    /// folder named by the environment variable BOOMGRID_ASSETS if set, else "assets" next to the
    /// executable.
    static void SetRoot(std::filesystem::path root);
    /// The asset folder in use.
    static const std::filesystem::path& Root();

    /// The file of `assetPath`: the first of `<root>/<assetPath><extension>` that exists, trying the
    /// extensions in order ("" means the name exactly as given). Throws std::invalid_argument
    /// naming the path if it is empty, absolute or has a ".." part, and
    /// std::runtime_error("Asset not found: " + assetPath) if no candidate exists.
    static std::filesystem::path Resolve(std::string_view assetPath,
                                         std::initializer_list<std::string_view> extensions);
    /// True if Resolve would find a file; false (not an error) for a path that is not allowed.
    static bool Exists(std::string_view assetPath, std::initializer_list<std::string_view> extensions);

    /// The whole text of a data asset, trying ".json", ".txt", ".tmx" and then the exact name.
    /// Throws as Resolve does, and std::runtime_error naming the file if it cannot be read.
    static std::string LoadText(std::string_view assetPath);

    /// Loads a sound clip (".wav", then ".ogg") known by `assetPath`. The task completes on a later
    /// frame (it waits for NextFrame on the current scheduler); it fails, naming the path, when
    /// the path is not allowed, the clip is missing or is not a sound. The call itself never
    /// throws.
    static Task<std::shared_ptr<SoundClip>> LoadClipAsync(std::string_view assetPath);
};

}  // namespace engine
