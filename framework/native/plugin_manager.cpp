/*
 * Brings up the native layer and hands out plug-ins, all from one shared state. InitializePlugins
 * fills that state in order: the table, the choice of host, the logger, the manager
 * implementation, the bridge, then Thread and Platform. CreatePlugin returns the live plug-in for
 * an interface or builds one from its table row, giving it the shared bridge and logger and a
 * destroyer that takes it out again. A set `impl` is what counts as initialised, and Reset returns
 * the state to empty.
 */
#include "framework/native/plugin_manager.h"

#include <map>
#include <stdexcept>

#include "framework/native/message_bridge_impl_android.h"
#include "framework/native/message_bridge_impl_editor.h"
#include "framework/native/platform.h"
#include "framework/native/platform_impl_editor.h"
#include "framework/native/platform_impl_native.h"
#include "framework/native/plugin_manager_impl_android.h"
#include "framework/native/thread.h"
#include "framework/native/thread_impl_android.h"
#include "framework/native/thread_impl_editor.h"
#include "platform/host/host.h"

namespace brenvik {

namespace {

struct PluginManagerState {
    // What can be built, by interface; `plugins` below holds what has been built and not yet
    // destroyed.
    std::map<std::type_index, PluginInfo> pluginInfo;
    std::map<std::type_index, std::shared_ptr<IPlugin>> plugins;
    std::unique_ptr<IPluginManagerImpl> impl;
    std::shared_ptr<Logger> logger;
    std::shared_ptr<MessageBridge> bridge;
    // Settled once in InitializePlugins and reused afterwards, so that the manager, bridge,
    // threads, platform queries and plug-in factories all take the same side.
    bool usesHost = false;
};

PluginManagerState& SharedPluginState() {
    static PluginManagerState state;
    return state;
}

PluginManagerState& Initialised() {
    PluginManagerState& state = SharedPluginState();
    if (!state.impl) {
        throw std::logic_error("The plug-ins are not initialised");
    }
    return state;
}

}  // namespace

void PluginManager::InitializePlugins(engine::SceneManager& scenes, std::vector<PluginInfo> pluginTable) {
    PluginManagerState& state = SharedPluginState();
    if (state.impl) {
        // Once per process in the game; a process that builds a second app (a test) starts afresh.
        Reset();
    }
    for (PluginInfo& info : pluginTable) {
        // Copied out first so that the key does not depend on `info`, which is moved from in the
        // next statement. If the table has two rows for one interface, the later row wins.
        const std::type_index interface = info.interface;
        state.pluginInfo.insert_or_assign(interface, std::move(info));
    }
    state.usesHost = host::Host::Current() != nullptr;

    state.logger = std::make_shared<Logger>(LoggerTag);
    if (state.usesHost) {
        // The engine's handle of the running application stands in for the platform's activity.
        state.impl = std::make_unique<PluginManagerImplAndroid>(scenes, &scenes);
    } else {
        state.impl = std::make_unique<PluginManagerImplEditor>();
    }
    state.impl->InitializePlugins(FrameworkVersion);

    // A local copy lets the factories capture a plain bool instead of reaching back into the
    // shared state.
    const bool usesHost = state.usesHost;
    state.bridge = std::make_shared<MessageBridge>(
        [usesHost](MessageReceiver receiver) -> std::unique_ptr<IMessageBridgeImpl> {
            if (usesHost) {
                return std::make_unique<MessageBridgeImplAndroid>(std::move(receiver));
            }
            return std::make_unique<MessageBridgeImplEditor>(std::move(receiver));
        });

    Thread::Initialize(
        scenes,
        [usesHost](std::function<void()> runInstant,
                   std::function<void(int32_t)> runDelayed) -> std::unique_ptr<IThreadImpl> {
            if (usesHost) {
                return std::make_unique<ThreadImplAndroid>(std::move(runInstant), std::move(runDelayed));
            }
            return std::make_unique<ThreadImplEditor>(std::move(runInstant), std::move(runDelayed));
        });

    if (usesHost) {
        // Needs the bridge made above, because the native queries refuse a null one.
        Platform::Initialize(state.bridge);
    } else {
        // The native queries over the inert transport would fail to parse every empty answer (no view
        // size, so no banner could be built); without a host the engine answers for the device.
        Platform::Install(std::make_unique<PlatformImplEditor>());
    }
}

std::shared_ptr<IPlugin> PluginManager::CreatePlugin(std::type_index interface) {
    PluginManagerState& state = Initialised();
    // A second request for the same interface ends here with the same object, without telling the
    // host again.
    if (const auto live = state.plugins.find(interface); live != state.plugins.end()) {
        return live->second;
    }
    const auto info = state.pluginInfo.find(interface);
    if (info == state.pluginInfo.end()) {
        throw std::out_of_range(std::string("No plug-in for ") + interface.name());
    }
    const std::string name = info->second.name;
    // The host learns the name before the factory runs, so a plug-in whose constructor already
    // sends messages finds it registered.
    state.impl->AddPlugin(name);
    // Captures the name and interface by value and looks the state up when called, because the
    // table row may be gone by then. After Reset it finds neither an implementation nor a live
    // entry and does nothing.
    PluginDestroyer destroyer = [name, interface] {
        PluginManagerState& current = SharedPluginState();
        if (current.impl) {
            current.impl->RemovePlugin(name);
        }
        // Kept alive until the erase is done: the plug-in may be running its own Destroy().
        const auto live = current.plugins.find(interface);
        if (live != current.plugins.end()) {
            const std::shared_ptr<IPlugin> going = live->second;
            current.plugins.erase(live);
        }
    };
    const PluginFactory& factory = state.usesHost ? info->second.native : info->second.editor;
    std::shared_ptr<IPlugin> plugin = factory(state.bridge, state.logger, std::move(destroyer));
    // Later requests share this object until the destroyer or Reset takes it out; callers that
    // still hold a pointer keep it alive beyond that.
    state.plugins[interface] = plugin;
    return plugin;
}

void PluginManager::SetLogLevel(LogLevel level) {
    Initialised().impl->SetLogLevel(static_cast<int32_t>(level));
}

const void* PluginManager::GetActivity() {
    return Initialised().impl->GetActivity();
}

void PluginManager::SetActivity(const void* activity) {
    Initialised().impl->SetActivity(activity);
}

bool PluginManager::IsInitialized() {
    return SharedPluginState().impl != nullptr;
}

// Unlike the getters that go through Initialised(), this does not throw before initialisation; it
// answers false.
bool PluginManager::UsesHost() {
    return SharedPluginState().usesHost;
}

std::shared_ptr<IMessageBridge> PluginManager::Bridge() {
    return Initialised().bridge;
}

std::shared_ptr<Logger> PluginManager::GetLogger() {
    return Initialised().logger;
}

void PluginManager::Reset() {
    PluginManagerState& state = SharedPluginState();
    // Queued deliveries name the bridge; they go before it does.
    Thread::Reset();
    Platform::Reset();
    // Plug-ins are dropped while the bridge and the implementation still exist, so their
    // destructors do not run against a half-emptied state. Only this state's references go: a
    // plug-in, bridge or logger held elsewhere lives on.
    state.plugins.clear();
    state.pluginInfo.clear();
    state.bridge.reset();
    state.impl.reset();
    state.logger.reset();
    state.usesHost = false;
}

}  // namespace brenvik
