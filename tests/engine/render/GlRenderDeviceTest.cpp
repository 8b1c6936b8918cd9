// Renders a frame offscreen through the OpenGL back end and reads it back.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SdlWindow.h"

namespace {

TEST(GlRenderDeviceTest, ClearedFrameReadsBackInPortrait) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Keep Mesa's driver mapped after SDL unloads it: its one-off allocations then stay
    // reachable instead of being reported as leaks of an unknown module.
    for (const char* lib :
         {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    }
    engine::SdlWindow window("render test", 90, 160);
    engine::GlRenderDevice device;
    device.BeginFrame(window.width(), window.height(), {1.0f, 0.5f, 0.0f, 1.0f});
    device.EndFrame();
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(device.ReadPixels(w, h, rgba));
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 160);
    ASSERT_EQ(rgba.size(), 90u * 160u * 4u);
    const std::size_t centre = (80u * 90u + 45u) * 4u;
    EXPECT_EQ(rgba[centre], 255);
    EXPECT_NEAR(rgba[centre + 1], 128, 1);
    EXPECT_EQ(rgba[centre + 2], 0);
}

TEST(NullRenderDeviceTest, ReadsBackItsClearColour) {
    engine::NullRenderDevice device;
    device.BeginFrame(4, 2, {0.0f, 0.0f, 1.0f, 1.0f});
    device.EndFrame();
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(device.ReadPixels(w, h, rgba));
    EXPECT_EQ(rgba.size(), 4u * 2u * 4u);
    EXPECT_EQ(rgba[2], 255);
    EXPECT_EQ(device.framesDrawn(), 1);
}

}  // namespace
