#include "framework/plugins/plugin_table.h"

#include "framework/attribution/adjust.h"
#include "framework/attribution/apps_flyer.h"

namespace brenvik {

std::vector<PluginInfo> PluginTable() {
    // The ad networks' rows join here, in their places by name, as their plug-ins are built.
    return {
        MakePluginInfo<IAdjust, Adjust, AdjustImplEditor>("Adjust"),
        MakePluginInfo<IAppsFlyer, AppsFlyer, AppsFlyerImplEditor>("AppsFlyer"),
    };
}

}  // namespace brenvik
