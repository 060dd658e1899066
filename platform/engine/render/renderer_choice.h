// Which SDL renderer a window gets. SDL on its own prefers OpenGL, which on a machine without a GPU
// (virtual machines, remote desktops, many older laptops) is Mesa's software rasteriser: a dozen
// worker threads and tens of megabytes of compiler for pictures that SDL's own software renderer
// paints more cheaply. So without a GPU the game asks for the software renderer straight away, and
// when GL turns out to be a software rasteriser anyway it goes over to it. A driver the player names
// with SDL_RENDER_DRIVER is always taken as asked.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

enum class RendererPick {
    /// SDL_RENDER_DRIVER names one: SDL's own choice, honoured as is.
    AsAsked,
    /// No GPU here: SDL's software renderer, no GL loaded at all.
    Software,
    /// Try the accelerated renderer, and leave it for the software one if it is a software rasteriser.
    AcceleratedUnlessSoftware,
};

/// `driverAsked`: SDL_RENDER_DRIVER (or its hint) is set; `gpu`: a GPU device exists; `softwareGl`:
/// LIBGL_ALWAYS_SOFTWARE asks Mesa for its software rasteriser.
RendererPick PickRenderer(bool driverAsked, bool gpu, bool softwareGl);

/// Whether `devices` (normally /dev) holds a GPU a GL driver could use: a DRM render or card node
/// under dri/, or the proprietary NVIDIA device.
bool HasGpuDevice(const std::filesystem::path& devices = "/dev");

/// Whether a GL_RENDERER string names a software rasteriser (llvmpipe, softpipe, swrast and the like).
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace engine
