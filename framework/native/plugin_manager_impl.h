// The host's plug-in manager class, as the framework reaches it.
#pragma once

#include <cstdint>
#include <string>

namespace brenvik {

class IPluginManagerImpl {
  public:
    virtual ~IPluginManagerImpl() = default;
    /// Starts the host's plug-ins; the native transport first hands the host the current activity.
    virtual void InitializePlugins(const std::string& version) = 0;
    virtual void SetLogLevel(int32_t level) = 0;
    /// An opaque handle to the application's current activity, or null.
    virtual const void* GetActivity() = 0;
    virtual void SetActivity(const void* activity) = 0;
    virtual void AddPlugin(const std::string& name) = 0;
    virtual void RemovePlugin(const std::string& name) = 0;
};

/// What a build without the host has: nothing to start and no activity.
class PluginManagerImplEditor final : public IPluginManagerImpl {
  public:
    void InitializePlugins(const std::string& /*version*/) override {}
    void SetLogLevel(int32_t /*level*/) override {}
    const void* GetActivity() override { return nullptr; }
    void SetActivity(const void* /*activity*/) override {}
    void AddPlugin(const std::string& /*name*/) override {}
    void RemovePlugin(const std::string& /*name*/) override {}
};

}  // namespace brenvik
