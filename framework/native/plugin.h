// A native plug-in (an ad network or attribution wrapper) and how the plug-in manager builds one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/core/logger.h"
#include "framework/native/message_bridge.h"

namespace brenvik {

class IPlugin {
  public:
    virtual ~IPlugin() = default;
    /// Ends the plug-in: the host forgets it and the next request builds a new one.
    virtual void Destroy() = 0;
};

/// Tells the plug-in manager a plug-in is gone.
using PluginDestroyer = std::function<void()>;
using PluginFactory = std::function<std::shared_ptr<IPlugin>(
    std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger, PluginDestroyer destroyer)>;

/// A row of the plug-in table: the interface, its host plug-in name, and its native and inert factories.
struct PluginInfo {
    std::type_index interface;
    std::string name;
    PluginFactory native;
    PluginFactory editor;
};

/// The row for interface T built by Native and Editor, which take (bridge, logger, destroyer).
template <class T, class Native, class Editor>
PluginInfo MakePluginInfo(std::string name) {
    return PluginInfo{
        typeid(T), std::move(name),
        [](std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
           PluginDestroyer destroyer) -> std::shared_ptr<IPlugin> {
            return std::make_shared<Native>(std::move(bridge), std::move(logger), std::move(destroyer));
        },
        [](std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
           PluginDestroyer destroyer) -> std::shared_ptr<IPlugin> {
            return std::make_shared<Editor>(std::move(bridge), std::move(logger), std::move(destroyer));
        }};
}

}  // namespace brenvik
