/*
 * Allocates zeroed pixels, four bytes each, numbers textures from one shared counter and builds
 * the white texture on first use.
 */
#include "engine/ui/UiTexture.h"

#include <atomic>

namespace engine {

UiTexture::UiTexture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      rgba_(std::size_t(width) * std::size_t(height) * 4, 0) {
    // Atomic, so textures made on different threads still get distinct ids.
    static std::atomic<std::uint32_t> next{1};
    id_ = next++;
}

const std::shared_ptr<UiTexture>& UiTexture::White() {
    static const std::shared_ptr<UiTexture> white = [] {
        auto t = std::make_shared<UiTexture>("white", 4, 4);
        for (auto& byte : t->EditPixels()) byte = 255;
        return t;
    }();
    return white;
}

}  // namespace engine
