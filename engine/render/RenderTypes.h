// Small value types shared by the render device, its back ends and the scene renderer.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// Handles name objects that the render stores own; 0 is "none".
struct MeshHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(MeshHandle a, MeshHandle b) { return a.id == b.id; }
};
struct TextureHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(TextureHandle a, TextureHandle b) { return a.id == b.id; }
};

// Passes in drawing order within one camera; the screen pass comes after every camera.
enum class RenderPass : std::uint8_t {
    Opaque = 0,        // the floor and everything standing on it
    PlanarShadow = 1,  // projected shadows, each pixel darkened once (stencil)
    BlobShadow = 2,    // soft round shadows under moving things
    Transparent = 3,   // effects and 3D texts, back to front is not needed for these
    Screen = 4,        // UI canvases by sorting order
};

// A rectangle in pixels (x, y of the top-left corner) or in texture coordinates.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// What one frame cost: draw calls and triangles as issued, and the CPU time spent turning the
// frame's lists into device calls (sorting, batching and issuing), in milliseconds.
struct RenderStats {
    long drawCalls = 0;
    long triangles = 0;
    double submitMilliseconds = 0;
};

}  // namespace engine
