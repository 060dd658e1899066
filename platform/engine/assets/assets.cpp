/*
 * Maps asset names to files under one root folder and loads text and sound from them. Resolve
 * first rejects names that are not plain relative paths, then Find tries the extensions in order.
 * LoadText and the clip loader both go through Resolve, while Exists runs the same two checks and
 * turns either failure into false. The root is shared static state, settled on first use.
 */
#include "platform/engine/assets/assets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engine/async/delay.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Empty means no root is settled yet. Being local to the function, the value is built on the first
// call, so it also works during another file's static initialisation.
std::optional<fs::path>& ChosenRoot() {
    static std::optional<fs::path> root;
    return root;
}

fs::path DefaultRoot() {
    // A variable set to an empty string counts as unset; any other value is taken without checking
    // that the folder exists.
    if (const char* fromEnvironment = std::getenv("BOOMGRID_ASSETS"); fromEnvironment && *fromEnvironment) {
        return fs::path(fromEnvironment);
    }
    // /proc/self/exe is a Linux link; with the error_code overload its absence leads on to the
    // next choice instead of an exception.
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error && !executable.empty()) {
        fs::path besideExecutable = executable.parent_path() / "assets";
        if (fs::is_directory(besideExecutable, error)) {
            return besideExecutable;
        }
    }
#ifdef BOOMGRID_BUILT_ASSET_DIR
    // A program run from its build folder finds the asset folder that build filled.
    return fs::path(BOOMGRID_BUILT_ASSET_DIR);
#else
    return fs::current_path(error) / "assets";
#endif
}

// An asset path is a relative path that stays inside the root: no leading "/", no drive or root
// name, no ".." anywhere, no NUL byte that would cut the name short.
bool IsAllowed(std::string_view assetPath) {
    if (assetPath.empty() || assetPath.find('\0') != std::string_view::npos) {
        return false;
    }
    fs::path path(assetPath);
    if (path.has_root_path()) {
        return false;
    }
    // Whole parts are compared, so "a..b" passes while "maps/../x" does not.
    for (const fs::path& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

void RequireAllowed(std::string_view assetPath) {
    if (!IsAllowed(assetPath)) {
        throw std::invalid_argument("Asset path must be relative and stay inside the asset folder: \"" +
                                    std::string(assetPath) + "\"");
    }
}

std::optional<fs::path> Find(std::string_view assetPath, std::initializer_list<std::string_view> extensions) {
    const fs::path base = Assets::Root() / fs::path(assetPath);
    std::vector<std::string_view> candidates(extensions);
    if (candidates.empty()) {
        candidates.push_back("");
    }
    for (std::string_view extension : candidates) {
        fs::path candidate = base;
        // += appends without a separator and replaces nothing after an earlier dot: "v1.2" with
        // ".ogg" becomes "v1.2.ogg".
        candidate += std::string(extension);
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

Task<std::shared_ptr<SoundClip>> LoadClipOnNextFrame(std::string assetPath) {
    co_await NextFrame();
    // Resolving inside the coroutine makes a bad or missing path fail the task, not the call that
    // created it.
    fs::path file = Assets::Resolve(assetPath, {".wav", ".ogg"});
    co_return SoundClip::Load(file, assetPath);
}

}  // namespace

void Assets::SetRoot(fs::path root) {
    if (root.empty()) {
        ChosenRoot().reset();
    } else {
        ChosenRoot() = std::move(root);
    }
}

// The default is looked up once and kept, so a later change to the environment has no effect until
// SetRoot is given an empty path. The reference points into the stored value and must not be held
// across SetRoot.
const fs::path& Assets::Root() {
    if (!ChosenRoot()) {
        ChosenRoot() = DefaultRoot();
    }
    return *ChosenRoot();
}

fs::path Assets::Resolve(std::string_view assetPath, std::initializer_list<std::string_view> extensions) {
    RequireAllowed(assetPath);
    if (auto found = Find(assetPath, extensions)) {
        return *found;
    }
    throw std::runtime_error("Asset not found: " + std::string(assetPath));
}

bool Assets::Exists(std::string_view assetPath, std::initializer_list<std::string_view> extensions) {
    return IsAllowed(assetPath) && Find(assetPath, extensions).has_value();
}

std::string Assets::LoadText(std::string_view assetPath) {
    const fs::path file = Resolve(assetPath, {".json", ".txt", ".tmx", ""});
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // An empty file is not an error and yields an empty string.
    if (!in.is_open() || in.bad()) {
        throw std::runtime_error("Cannot read asset " + std::string(assetPath) + ": " + file.string());
    }
    return text;
}

Task<std::shared_ptr<SoundClip>> Assets::LoadClipAsync(std::string_view assetPath) {
    // The coroutine owns its copy: the caller's text may be gone by the time it resumes.
    return LoadClipOnNextFrame(std::string(assetPath));
}

}  // namespace engine
