#include "framework/native/plugin_manager.h"

namespace brenvik {

namespace {
bool initialized = false;
}  // namespace

void PluginManager::InitializePlugins() {
    initialized = true;
}

bool PluginManager::IsInitialized() {
    return initialized;
}

}  // namespace brenvik
