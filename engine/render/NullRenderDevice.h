// Render back end for headless runs and tests. Implements: frame begin/end bookkeeping and a
// read-back of the clear colour; draws nothing.
#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice : public RenderDevice {
public:
    const char* Name() const override { return "null"; }
    void BeginFrame(int width, int height, const glm::vec4& clearColor) override;
    void EndFrame() override { ++framesDrawn_; }
    bool ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) override;

    long framesDrawn() const { return framesDrawn_; }

private:
    int width_ = 0, height_ = 0;
    glm::vec4 clear_{0, 0, 0, 1};
    long framesDrawn_ = 0;
};

}  // namespace engine
