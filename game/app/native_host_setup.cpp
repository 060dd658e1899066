/*
 * Puts the simulated native host in place for the length of a run and takes it away again, with
 * the plug-ins that sit over it started separately once there is a scene manager to give them.
 */
#include "game/app/native_host_setup.h"

#include "framework/native/plugin_manager.h"
#include "framework/plugins/plugin_table.h"
#include "platform/engine/assets/assets.h"
#include "platform/host/host.h"

namespace game {

NativeHostScope::NativeHostScope(const CommandLineOptions& options, const std::filesystem::path& dataDir) {
    if (options.noHost) {
        // Construction still completes on this path, so the destructor resets the plug-ins here
        // too.
        host::Host::Install(nullptr);
        return;
    }
    const std::string profilePath = options.hostProfile
                                        ? options.hostProfile->string()
                                        : engine::Assets::Resolve("Configs/host_profile", {".json"}).string();
    // A run without --seed gives the host seed 0.
    host::HostOptions hostOptions{.profile = host::HostProfile::Load(profilePath),
                                  .seed = options.seed.value_or(0),
                                  .dataDir = dataDir,
                                  .transcriptPath = std::nullopt};
    if (options.hostTranscript) {
        hostOptions.transcriptPath = options.hostTranscript->string();
    }
    host::Host::Install(std::make_unique<host::Host>(std::move(hostOptions)));
}

NativeHostScope::~NativeHostScope() {
    // Plug-ins go first, so none outlives the host it talks to.
    brenvik::PluginManager::Reset();
    host::Host::Install(nullptr);
}

void InitializeNativePlugins(engine::SceneManager& scenes) {
    brenvik::PluginManager::InitializePlugins(scenes, brenvik::PluginTable());
}

}  // namespace game
