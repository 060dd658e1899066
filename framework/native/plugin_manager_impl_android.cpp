/*
 * Passes the plug-in manager's calls on to the native host that was current when the object was
 * built. It keeps a plain reference, so that host must outlive it. The activity from the
 * constructor is held just until InitializePlugins hands it over; after that, reads and writes of
 * the activity go to the host.
 */
#include "framework/native/plugin_manager_impl_android.h"

#include "framework/native/host_settle.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/host.h"

namespace brenvik {

PluginManagerImplAndroid::PluginManagerImplAndroid(engine::SceneManager& scenes, const void* activity)
    : _host(host::Host::RequireCurrent()), _activity(activity) {
    scenes.Persistent().CreateChild(HostSettle::NodeName).AddBehaviour<HostSettle>();
}

void PluginManagerImplAndroid::InitializePlugins(const std::string& version) {
    // The activity is the host's to keep; this transport lets go of its own reference either way.
    const void* activity = _activity;
    // Cleared on the first call, so InitializePlugins is meant to run once per object: a second
    // call would hand the host a null activity.
    _activity = nullptr;
    _host.setActivity(activity);
    _host.initializePlugins(version);
}

void PluginManagerImplAndroid::SetLogLevel(int32_t level) {
    _host.setLogLevel(level);
}

const void* PluginManagerImplAndroid::GetActivity() {
    return _host.getActivity();
}

void PluginManagerImplAndroid::SetActivity(const void* activity) {
    _host.setActivity(activity);
}

void PluginManagerImplAndroid::AddPlugin(const std::string& name) {
    _host.addPlugin(name);
}

void PluginManagerImplAndroid::RemovePlugin(const std::string& name) {
    _host.removePlugin(name);
}

}  // namespace brenvik
