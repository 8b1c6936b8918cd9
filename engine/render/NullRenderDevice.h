// Render back end for headless runs and tests. Implements: the draw and triangle counts and
// submission time of the shared base (same batches as the OpenGL device) and a read-back of the
// clear colour; draws nothing.
#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice : public RenderDevice {
public:
    const char* Name() const override { return "null"; }
    bool ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) override;

    long framesDrawn() const { return framesDrawn_; }

protected:
    void OnBeginFrame(const glm::vec4& clearColor) override { clear_ = clearColor; }
    void OnEndFrame() override { ++framesDrawn_; }

private:
    glm::vec4 clear_{0, 0, 0, 1};
    long framesDrawn_ = 0;
};

}  // namespace engine
