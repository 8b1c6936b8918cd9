/*
 * Answers a read-back without drawing, by filling a frame of the current size with the last clear
 * colour.
 */
#include "engine/render/NullRenderDevice.h"

#include <algorithm>

namespace engine {

bool NullRenderDevice::ReadPixels(int& width, int& height, std::vector<unsigned char>& rgba) {
    width = width_;
    height = height_;
    rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    const auto channel = [](float v) {
        // Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 128, and out-of-range
        // values clamp to 0 or 255.
        return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = channel(clear_.r);
        rgba[i + 1] = channel(clear_.g);
        rgba[i + 2] = channel(clear_.b);
        rgba[i + 3] = channel(clear_.a);
    }
    return true;
}

}  // namespace engine
