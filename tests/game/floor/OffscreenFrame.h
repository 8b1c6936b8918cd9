// Frames of the floor drawn through OpenGL on SDL's offscreen driver, read back as pixels, for
// the tests that look at the screen.
#pragma once

#include <cstdlib>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlWindow.h"

namespace floor_test {

inline constexpr int kFrameW = 450, kFrameH = 800;

struct Frame {
    std::vector<unsigned char> rgba;
    glm::ivec3 at(glm::ivec2 p) const {
        p = glm::clamp(p, glm::ivec2(0), glm::ivec2(kFrameW - 1, kFrameH - 1));
        const std::size_t i = (std::size_t(p.y) * kFrameW + p.x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    int brightness(glm::ivec2 p) const {
        const glm::ivec3 c = at(p);
        return c.r + c.g + c.b;
    }
};

// One offscreen window and GL device for a test suite (SetUpTestSuite / TearDownTestSuite).
class OffscreenView {
public:
    OffscreenView() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ = std::make_unique<engine::SdlWindow>("floor render test", kFrameW, kFrameH, true);
        device_ = std::make_unique<engine::GlRenderDevice>();
    }
    ~OffscreenView() {
        device_.reset();
        window_.reset();
    }
    // The scene as the main camera sees it now.
    Frame Draw() {
        engine::SceneRenderer::RenderFrame(*device_, kFrameW, kFrameH, {0, 0, 0, 1});
        Frame f;
        int w = 0, h = 0;
        device_->ReadPixels(w, h, f.rgba);
        return f;
    }
    // The pixel the main camera projects `world` to.
    static glm::ivec2 Pixel(const glm::vec3& world) {
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {int(s.x), int(s.y)};
    }

private:
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::GlRenderDevice> device_;
};

}  // namespace floor_test
