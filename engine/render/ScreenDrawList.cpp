/*
 * Collects the quads of one frame and turns them into as few draws as their order allows. Every
 * AddQuad form ends in the one that takes four corners and a uv rectangle, which stamps each quad
 * with its arrival number; AddText feeds it one quad per glyph. Sort then orders the quads in
 * place and cuts them into batches. Batches refer to quads by index, so quads added after Sort are
 * in no batch until it runs again.
 */
#include "engine/render/ScreenDrawList.h"

#include <algorithm>

namespace engine {

void ScreenDrawList::Clear() {
    quads_.clear();
    batches_.clear();
}

void ScreenDrawList::AddQuad(int sortingOrder, const Rect& r, TextureHandle texture,
                             const glm::vec4& color, const Rect& uv, const Rect& clip) {
    AddQuad(sortingOrder,
            {glm::vec2(r.x, r.y), glm::vec2(r.x + r.w, r.y), glm::vec2(r.x + r.w, r.y + r.h),
             glm::vec2(r.x, r.y + r.h)},
            texture, color, uv, clip);
}

void ScreenDrawList::AddQuad(int sortingOrder, const std::array<glm::vec2, 4>& corners,
                             TextureHandle texture, const glm::vec4& color, const Rect& uv,
                             const Rect& clip) {
    ScreenQuad q;
    q.sortingOrder = sortingOrder;
    // Taken before the push, so the first quad gets 0 and the next 1. No two quads share a number,
    // which lets Sort use std::sort, though that is not stable.
    q.sequence = static_cast<std::uint32_t>(quads_.size());
    q.corners = corners;
    q.uv = uv;
    q.texture = texture;
    q.color = color;
    q.clip = clip;
    quads_.push_back(q);
}

void ScreenDrawList::AddQuad(int sortingOrder, const std::array<glm::vec2, 4>& corners,
                             TextureHandle texture, const glm::vec4& color,
                             const std::array<glm::vec2, 4>& cornerUvs, const Rect& clip) {
    // The full rectangle only fills the `uv` slot. The two lines below then patch the quad just
    // pushed, so nothing may be added in between.
    AddQuad(sortingOrder, corners, texture, color, Rect{0, 0, 1, 1}, clip);
    quads_.back().cornerUvs = cornerUvs;
    quads_.back().hasCornerUvs = true;
}

void ScreenDrawList::AddText(int sortingOrder, const TextLayout& layout, const glm::vec2& origin,
                             const glm::vec4& color, float scale, const Rect& clip) {
    const TextureHandle atlas = GlyphAtlas::Get().texture();
    for (const GlyphQuad& g : layout.glyphs) {
        // With origin.x 100 and scale 2, a glyph at x 10 and 8 wide starts at 120 and is 16 wide.
        AddQuad(sortingOrder,
                Rect{origin.x + g.rect.x * scale, origin.y + g.rect.y * scale, g.rect.w * scale,
                     g.rect.h * scale},
                atlas, color, g.uv, clip);
    }
}

const std::vector<ScreenBatch>& ScreenDrawList::Sort() {
    const auto before = [](const ScreenQuad& a, const ScreenQuad& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.sequence < b.sequence;
    };
    // The keys are unique, so a list that came in order is the sorted list.
    if (!std::is_sorted(quads_.begin(), quads_.end(), before)) {
        std::sort(quads_.begin(), quads_.end(), before);
    }
    batches_.clear();
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        if (!batches_.empty()) {
            // Comparing with the batch's first quad is enough, as the others joined by matching
            // it. Textures A A B A with one clip give {0,2}, {2,1}, {3,1}: the last A stays apart,
            // since joining it to the first two would draw it before B.
            const ScreenQuad& head = quads_[batches_.back().first];
            if (head.texture == quads_[i].texture && head.clip == quads_[i].clip) {
                ++batches_.back().count;
                continue;
            }
        }
        batches_.push_back({i, 1});
    }
    return batches_;
}

}  // namespace engine
