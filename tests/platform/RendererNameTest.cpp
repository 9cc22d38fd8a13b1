// The drawing device tells a software rasterizer from a graphics card by the renderer's name, so
// that it chooses the batching that draws fastest there.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/RendererName.h"

namespace {

TEST(SoftwareRenderer, IsToldByTheRenderersName) {
    const struct {
        std::string_view name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
        {"Software Rasterizer", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsSoftwareRenderer(c.name), c.software) << c.name;
    }
}

}  // namespace
