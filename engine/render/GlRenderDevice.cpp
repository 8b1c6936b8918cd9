#include "engine/render/GlRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

void GlRenderDevice::BeginFrame(int width, int height, const glm::vec4& c) {
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderDevice::EndFrame() {
    glFlush();
}

bool GlRenderDevice::ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) {
    width = width_;
    height = height_;
    if (width_ <= 0 || height_ <= 0) return false;
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<unsigned char> flipped(row * height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    rgba.resize(flipped.size());
    // OpenGL's first row is the bottom one.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(flipped.data() + (height_ - 1 - y) * row, row, rgba.data() + y * row);
    }
    return true;
}

}  // namespace engine
