/*
 * Picks a renderer from plain flags and holds two probes for such a choice: one looks at device
 * nodes, the other at the name a GL renderer reports.
 */
#include "platform/engine/render/renderer_choice.h"

#include <array>
#include <system_error>

namespace engine {

RendererPick PickRenderer(bool driverAsked, bool gpu, bool softwareGl) {
    if (driverAsked) {
        return RendererPick::AsAsked;
    }
    // A software GL request wins even when a GPU is present.
    if (!gpu || softwareGl) {
        return RendererPick::Software;
    }
    return RendererPick::AcceleratedUnlessSoftware;
}

bool HasGpuDevice(const std::filesystem::path& devices) {
    std::error_code error;
    if (std::filesystem::exists(devices / "nvidia0", error)) {
        return true;
    }
    // The error code keeps a missing or unreadable directory from throwing; the loop then ends and
    // the answer is false.
    for (std::filesystem::directory_iterator it(devices / "dri", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Matches only at the start: "card0" counts, "by-path" does not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) {
            return true;
        }
    }
    return false;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 5> names{"llvmpipe", "softpipe", "swrast", "Software Rasterizer",
                                                    "SWR"};
    for (const std::string_view name : names) {
        if (glRenderer.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
