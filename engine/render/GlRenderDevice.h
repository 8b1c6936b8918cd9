// OpenGL 3.3 core back end. Implements: viewport and clear per frame, read-back of the frame.
// Needs a current OpenGL context (SdlWindow makes one); functions are loaded through libepoxy.
#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

class GlRenderDevice : public RenderDevice {
public:
    const char* Name() const override { return "opengl"; }
    void BeginFrame(int width, int height, const glm::vec4& clearColor) override;
    void EndFrame() override;
    bool ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) override;

private:
    int width_ = 0, height_ = 0;
};

}  // namespace engine
