// The screen-space draws of one frame: textured quads and glyph runs in pixels (origin top left,
// y down), drawn after every camera, by sorting order (a UI canvas's order) and then in the order
// they were added. Consecutive quads with the same texture and clip rectangle become one draw.
//
// The UI toolkit adds its graphics here each frame; screen texts use the glyph atlas:
//   auto layout = GlyphAtlas::Get().Layout("Hello", 28);
//   list.AddText(canvasOrder, layout, {x, y}, colour);
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderTypes.h"

namespace engine {

struct ScreenQuad {
    int sortingOrder = 0;
    std::uint32_t sequence = 0;          // order of AddQuad calls, set by the list
    std::array<glm::vec2, 4> corners{};  // pixels: top-left, top-right, bottom-right, bottom-left
    Rect uv{0, 0, 1, 1};                 // uv.x, uv.y at the top-left corner
    TextureHandle texture;               // none draws plain colour
    glm::vec4 color{1.0f};
    Rect clip;  // pixels; zero size draws unclipped
    // Texture coordinates per corner (in the corners' order) instead of `uv`, for quads whose
    // texture is not an axis-aligned rectangle (radial fills, clipped sprites).
    std::array<glm::vec2, 4> cornerUvs{};
    bool hasCornerUvs = false;
};

struct ScreenBatch {
    std::size_t first = 0;
    std::size_t count = 0;
};

class ScreenDrawList {
public:
    void Clear();
    // An axis-aligned quad.
    void AddQuad(int sortingOrder, const Rect& rect, TextureHandle texture, const glm::vec4& color,
                 const Rect& uv = {0, 0, 1, 1}, const Rect& clip = {});
    // A quad of any shape (rotated images).
    void AddQuad(int sortingOrder, const std::array<glm::vec2, 4>& corners, TextureHandle texture,
                 const glm::vec4& color, const Rect& uv = {0, 0, 1, 1}, const Rect& clip = {});
    // A quad with a texture coordinate at each corner.
    void AddQuad(int sortingOrder, const std::array<glm::vec2, 4>& corners, TextureHandle texture,
                 const glm::vec4& color, const std::array<glm::vec2, 4>& cornerUvs,
                 const Rect& clip = {});
    // Every glyph of `layout` with its top-left corner at `origin`, scaled by `scale`.
    void AddText(int sortingOrder, const TextLayout& layout, const glm::vec2& origin,
                 const glm::vec4& color, float scale = 1.0f, const Rect& clip = {});

    const std::vector<ScreenQuad>& quads() const { return quads_; }
    // Sorts the quads and returns the batches in drawing order.
    const std::vector<ScreenBatch>& Sort();
    const std::vector<ScreenBatch>& batches() const { return batches_; }
    bool empty() const { return quads_.empty(); }

private:
    std::vector<ScreenQuad> quads_;
    std::vector<ScreenBatch> batches_;
};

}  // namespace engine
