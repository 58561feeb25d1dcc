// Which OpenGL renderers are a software rasteriser standing in for a graphics card.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/graphics_card.h"

namespace kol {
namespace {

// Each pair is a renderer string and whether isSoftwareRasteriser must call it software. The
// upper-case LLVMPIPE row must match as the lower-case one does, and a card whose renderer string
// mentions LLVM, or a virgl renderer, must still count as a card.
TEST(GraphicsCard, TellsMesasSoftwareRasterisersFromCards) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
        {"", false},
    };
    // Streaming the renderer into the failure message lets a failing row name itself; the empty
    // string must give false.
    for (const auto& [renderer, software] : cases) EXPECT_EQ(isSoftwareRasteriser(renderer), software) << renderer;
}

}  // namespace
}  // namespace kol
