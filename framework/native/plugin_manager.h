// Starts the native plug-in host and owns the message bridge and the plug-ins.
//
// Inert stand-in until that part is built: initialising does nothing and is done at once.
#pragma once

namespace brenvik {

/// Static front of the native plug-ins (inert for now).
class PluginManager {
  public:
    /// Starts the plug-in host; called once, first of all, by the splash screen. Does nothing yet.
    static void InitializePlugins();
    /// True once InitializePlugins has run.
    static bool IsInitialized();
};

}  // namespace brenvik
