// Starting the framework's native side for the game: the simulated host (unless the run goes
// without one) and then the plug-ins over it.
#pragma once

#include <filesystem>
#include <optional>

#include "game/app/command_line.h"

namespace engine {
class SceneManager;
}

namespace game {

/// For the length of a run: installs the simulated native host the options ask for (the profile of
/// --host-profile or the shipped one, seeded from --seed, its device kept in `dataDir`, its
/// transcript written to --host-transcript; nothing with --no-host, so the inert transports are
/// used), and at the end lets go of the plug-ins and then the host, while the app still exists.
class NativeHostScope {
  public:
    NativeHostScope(const CommandLineOptions& options, const std::filesystem::path& dataDir);
    ~NativeHostScope();
    NativeHostScope(const NativeHostScope&) = delete;
    NativeHostScope& operator=(const NativeHostScope&) = delete;
};

/// PluginManager::InitializePlugins with the framework's plug-in table.
void InitializeNativePlugins(engine::SceneManager& scenes);

}  // namespace game
