// Starts the native plug-in host, owns the one message bridge and the framework's logger, and builds
// each native plug-in on first request, at most one per interface.
//
// Whether the host is there is decided when the plug-ins are initialised: with a host installed
// (host::Host::Current()) the native transports, plug-ins and platform queries are used; without one
// (--no-host) the inert ones.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"
#include "framework/native/plugin_manager_impl.h"

namespace engine {
class SceneManager;
}

namespace brenvik {

class PluginManager {
  public:
    /// The framework version the host is told.
    static constexpr const char* FrameworkVersion = "2.10.3";
    /// The tag of the framework's logger.
    static constexpr const char* LoggerTag = "brenvik";

    /// Once, first of all: the logger, the host, the bridge, the threads, the platform queries.
    /// `scenes` carries the dispatcher's persistent object; `pluginTable` lists the plug-ins that can
    /// be created. Called again (by a process that builds a second app), it starts everything afresh.
    static void InitializePlugins(engine::SceneManager& scenes, std::vector<PluginInfo> pluginTable);

    /// The plug-in for interface T, built on first request. Throws std::out_of_range naming the
    /// interface when the table has no row for it, and std::logic_error before InitializePlugins.
    template <class T>
    static std::shared_ptr<T> CreatePlugin() {
        return std::dynamic_pointer_cast<T>(CreatePlugin(typeid(T)));
    }

    static void SetLogLevel(LogLevel level);
    static const void* GetActivity();
    static void SetActivity(const void* activity);

    static bool IsInitialized();
    /// True when the native host is used, false for the inert transports.
    static bool UsesHost();
    static std::shared_ptr<IMessageBridge> Bridge();
    static std::shared_ptr<Logger> GetLogger();
    /// Forgets the plug-ins, the bridge, the threads and the platform queries, for the next test.
    static void Reset();

  private:
    static std::shared_ptr<IPlugin> CreatePlugin(std::type_index interface);
};

}  // namespace brenvik
