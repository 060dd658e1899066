// The framework's plug-in table: every native plug-in the plug-in manager can create, with its host
// plug-in name and its native and inert versions.
#pragma once

#include <vector>

#include "framework/native/plugin.h"

namespace brenvik {

/// The rows, in table order.
std::vector<PluginInfo> PluginTable();

}  // namespace brenvik
