// renderbench: the cost of drawing the fully unlocked world-2 floor. Runs the floor from the
// committed full-floor fixture with rubber feeding for 20 s of game time, then draws frames on the
// null device (draw lists, sorting and batching only) and, where an offscreen OpenGL context can
// be made, through OpenGL on the software renderer; prints draw calls, triangles and the CPU time
// of each frame's submission.
//
//   renderbench [FIXTURE.json] [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "engine/render/GlRenderDevice.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlWindow.h"
#include "game/floor/StandaloneFloor.h"

namespace {

constexpr int kW = 450, kH = 800;

void Measure(engine::RenderDevice& device, int frames, StandaloneFloor& floor) {
    double total = 0, worst = 0, wall = 0;
    for (int i = 0; i < frames; ++i) {
        floor.Step();
        const auto start = std::chrono::steady_clock::now();
        engine::SceneRenderer::RenderFrame(device, kW, kH, {0.62f, 0.8f, 0.93f, 1});
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        // The read-back waits for the picture, so the wall time covers the whole frame.
        if (std::string(device.Name()) == "opengl") device.ReadPixels(w, h, pixels);
        wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        total += device.stats().submitMilliseconds;
        worst = std::max(worst, device.stats().submitMilliseconds);
    }
    std::printf(
        "%-7s %4d frames  draw calls %3ld  triangles %6ld  submission %.3f ms (worst %.3f)"
        "  frame %.2f ms\n",
        device.Name(), frames, device.stats().drawCalls, device.stats().triangles, total / frames,
        worst, wall / frames);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string fixture = argc > 1 ? argv[1] : SOLEMILL_FIXTURE_DIR "/floor-full.json";
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    try {
        StandaloneFloor floor(StandaloneFloor::ReadRecord(fixture));
        floor.SetRubberFeed(StandaloneFloor::RubberFeed::EveryFreeMachine);
        floor.Run(20.0);
        engine::NullRenderDevice null;
        Measure(null, frames, floor);
        std::unique_ptr<engine::SdlWindow> window;
        std::unique_ptr<engine::GlRenderDevice> gl;
        try {
            window = std::make_unique<engine::SdlWindow>("renderbench", kW, kH, true);
            gl = std::make_unique<engine::GlRenderDevice>();
        } catch (const std::exception& e) {
            std::printf("opengl  skipped: %s\n", e.what());
            return 0;
        }
        Measure(*gl, std::max(1, frames / 5), floor);
        gl.reset();
        window.reset();
    } catch (const std::exception& e) {
        std::cerr << "renderbench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
