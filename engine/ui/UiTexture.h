// An RGBA image the UI draws from (a sprite atlas, the glyph atlas, a raw image), kept on the
// CPU; the render device uploads it when its version changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class UiTexture {
public:
    UiTexture(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // A process-wide id, stable for the texture's life; batches compare textures by it.
    std::uint32_t id() const { return id_; }
    // Bumped by every change of the pixels.
    std::uint64_t version() const { return version_; }

    // Rows top first, 4 bytes a pixel, straight alpha.
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    std::vector<std::uint8_t>& EditPixels() {
        ++version_;
        return rgba_;
    }

    // A 4 x 4 opaque white texture: untextured graphics draw from it.
    static const std::shared_ptr<UiTexture>& White();

private:
    std::string name_;
    int width_, height_;
    std::uint32_t id_;
    std::uint64_t version_ = 1;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
