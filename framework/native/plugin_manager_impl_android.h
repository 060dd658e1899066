// The plug-in manager transport to the native host. The host's time moves with the game's: this
// transport puts a persistent object before the dispatcher that settles the host every frame.
#pragma once

#include "framework/native/plugin_manager_impl.h"

namespace engine {
class SceneManager;
}
namespace host {
class Host;
}

namespace brenvik {

class PluginManagerImplAndroid final : public IPluginManagerImpl {
  public:
    /// `activity` is the engine's handle for the running application. Throws std::logic_error if no
    /// host is installed.
    PluginManagerImplAndroid(engine::SceneManager& scenes, const void* activity);

    void InitializePlugins(const std::string& version) override;
    void SetLogLevel(int32_t level) override;
    const void* GetActivity() override;
    void SetActivity(const void* activity) override;
    void AddPlugin(const std::string& name) override;
    void RemovePlugin(const std::string& name) override;

  private:
    host::Host& _host;
    const void* _activity;
};

}  // namespace brenvik
