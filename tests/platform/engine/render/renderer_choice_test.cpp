#include "platform/engine/render/renderer_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

TEST(RendererChoiceTest, AskedDriverWinsThenNoGpuMeansSoftware) {
    struct Case {
        bool asked;
        bool gpu;
        bool softwareGl;
        RendererPick pick;
    };
    // An asked driver wins whatever the other flags say. Otherwise a missing GPU or software GL
    // gives Software, and a GPU without software GL leaves the last choice.
    const Case cases[] = {
        {true, false, false, RendererPick::AsAsked},
        {true, true, true, RendererPick::AsAsked},
        {false, false, false, RendererPick::Software},
        {false, true, true, RendererPick::Software},
        {false, true, false, RendererPick::AcceleratedUnlessSoftware},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pick, PickRenderer(c.asked, c.gpu, c.softwareGl)) << c.asked << c.gpu << c.softwareGl;
    }
}

TEST(RendererChoiceTest, SoftwareRasterisersAreToldFromGpus) {
    EXPECT_TRUE(IsSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(IsSoftwareRasteriser("softpipe"));
    EXPECT_TRUE(IsSoftwareRasteriser("Software Rasterizer"));
    EXPECT_FALSE(IsSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(IsSoftwareRasteriser("NVIDIA GeForce GTX 1060/PCIe/SSE2"));
    EXPECT_FALSE(IsSoftwareRasteriser(""));
}

TEST(RendererChoiceTest, GpuDevicesAreDrmNodesOrNvidia) {
    const std::filesystem::path dev =
        std::filesystem::temp_directory_path() / ("renderer_choice_" + std::to_string(getpid()));
    // Process ids come round again, so a folder left by an aborted run could hold nodes that break
    // the first check.
    std::filesystem::remove_all(dev);
    std::filesystem::create_directories(dev);
    EXPECT_FALSE(HasGpuDevice(dev));  // not even a dri folder
    std::filesystem::create_directories(dev / "dri" / "by-path");
    EXPECT_FALSE(HasGpuDevice(dev));
    std::ofstream(dev / "dri" / "renderD128").put('\n');
    EXPECT_TRUE(HasGpuDevice(dev));
    // With the dri folder gone, nvidia0 has to be found on its own.
    std::filesystem::remove_all(dev / "dri");
    std::ofstream(dev / "nvidia0").put('\n');
    EXPECT_TRUE(HasGpuDevice(dev));
    std::filesystem::remove_all(dev);
}

}  // namespace
}  // namespace engine
