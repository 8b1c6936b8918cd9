/*
 * Collects the quads of a frame and sorts them into batches as they arrive. A caller clears the
 * mesh, sets the placement for a graphic, then adds its shapes, which are moved to world space and
 * held to the clip rectangle before Append chooses a batch. The placement is shared state that
 * applies to everything added until it is set again. AppendTo finally writes the batches out in
 * order, flipped to screen coordinates.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>

#include "engine/render/ScreenDrawList.h"

namespace engine {

// The placement is kept, so it must be set anew before adding quads for another graphic.
void UiMesh::Clear() {
    quads_.clear();
    batches_.clear();
}

void UiMesh::SetPlacement(const glm::mat4& localToWorld, int sortingOrder,
                          const std::optional<UiRect>& clip) {
    matrix_ = localToWorld;
    sortingOrder_ = sortingOrder;
    clip_ = clip;
}

void UiMesh::AddQuad(TextureHandle texture, const glm::vec2 (&corners)[4],
                     const glm::vec2 (&uvs)[4], const glm::vec4& color) {
    if (color.a <= 0.0f) return;
    UiQuad q{texture, {}, {}, color};
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = glm::vec2(matrix_ * glm::vec4(corners[i], 0.0f, 1.0f));
        q.uvs[i] = uvs[i];
    }
    if (clip_) {
        // Clipping assumes an axis-aligned quad (UI under a mask is not rotated).
        const glm::vec2 lo = glm::min(q.corners[0], q.corners[2]);
        const glm::vec2 hi = glm::max(q.corners[0], q.corners[2]);
        const glm::vec2 cmin = glm::max(lo, clip_->min()), cmax = glm::min(hi, clip_->max());
        if (cmin.x >= cmax.x || cmin.y >= cmax.y) return;
        // Quads wholly inside the clip keep their exact corners and texture coordinates.
        if (cmin != lo || cmax != hi) {
            const glm::vec2 c0 = q.corners[0], c2 = q.corners[2];
            // Finds the texture coordinate at a point from its fraction of the way between
            // opposite corners: a quad from x = 0 to 100 cut at 25 starts a quarter of the way
            // into its u range. The division is by a non-zero extent, as an empty overlap has
            // already returned.
            const auto uvAt = [&](glm::vec2 p) {
                const glm::vec2 t = (p - c0) / (c2 - c0);
                const glm::vec2 bottom = glm::mix(uvs[0], uvs[3], t.x);
                const glm::vec2 top = glm::mix(uvs[1], uvs[2], t.x);
                return glm::mix(bottom, top, t.y);
            };
            const glm::vec2 p[4] = {
                {cmin.x, cmin.y}, {cmin.x, cmax.y}, {cmax.x, cmax.y}, {cmax.x, cmin.y}};
            for (int i = 0; i < 4; ++i) {
                q.uvs[i] = uvAt(p[i]);
                q.corners[i] = p[i];
            }
        }
    }
    Append(q);
}

void UiMesh::AddRect(TextureHandle texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                     glm::vec2 uvMax, const glm::vec4& color) {
    if (max.x <= min.x || max.y <= min.y) return;
    const glm::vec2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    const glm::vec2 uvs[4] = {
        {uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    AddQuad(texture, corners, uvs, color);
}

// Needs at least as many uvs as points, since they are read by the same index.
void UiMesh::AddFan(TextureHandle texture, const std::vector<glm::vec2>& points,
                    const std::vector<glm::vec2>& uvs, const glm::vec4& color) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    std::vector<glm::vec2> world;
    for (const glm::vec2& p : points) {
        glm::vec2 w = glm::vec2(matrix_ * glm::vec4(p, 0.0f, 1.0f));
        // Fans are not cut by a mask; their points are held inside it instead.
        if (clip_) w = glm::clamp(w, clip_->min(), clip_->max());
        world.push_back(w);
    }
    // Each step makes one triangle from the centre and two neighbouring points, so five points
    // give three triangles.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Append({texture,
                {world[0], world[i], world[i + 1], world[i + 1]},
                {uvs[0], uvs[i], uvs[i + 1], uvs[i + 1]},
                color});
    }
}

void UiMesh::Append(const UiQuad& quad) {
    // Inverted starting bounds let the first corner set both ends.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& c : quad.corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const auto index = std::uint32_t(quads_.size());
    quads_.push_back(quad);
    // Walk back over the batches of this sorting order: join one with the same texture unless a
    // batch drawn after it overlaps this quad (drawing it earlier would put it underneath).
    for (std::size_t i = batches_.size(); i-- > 0;) {
        UiBatch& b = batches_[i];
        // Batches of another sorting order are never joined or searched past.
        if (b.sortingOrder != sortingOrder_) break;
        // Tested before the overlap: within a batch quads keep the order they were added, so
        // covering an earlier one of the same texture is fine.
        if (b.texture == quad.texture) {
            b.quads.push_back(index);
            b.boundsMin = glm::min(b.boundsMin, lo);
            b.boundsMax = glm::max(b.boundsMax, hi);
            return;
        }
        // Compares with the bounds of the whole batch, so a quad lying in a gap between its quads
        // still counts as overlapping; touching edges do not. With text, then an image, then more
        // text clear of the image, the second text passes the image's batch and joins the first.
        const bool overlaps = !(hi.x <= b.boundsMin.x || lo.x >= b.boundsMax.x ||
                                hi.y <= b.boundsMin.y || lo.y >= b.boundsMax.y);
        if (overlaps) break;
    }
    batches_.push_back({quad.texture, sortingOrder_, {index}, lo, hi});
}

void UiMesh::AppendTo(ScreenDrawList& list, float screenHeight) const {
    for (const UiBatch& b : batches_) {
        for (std::uint32_t i : b.quads) {
            const UiQuad& q = quads_[i];
            // Screen corners run top-left, top-right, bottom-right, bottom-left, y down.
            const std::array<glm::vec2, 4> corners{
                glm::vec2(q.corners[1].x, screenHeight - q.corners[1].y),
                glm::vec2(q.corners[2].x, screenHeight - q.corners[2].y),
                glm::vec2(q.corners[3].x, screenHeight - q.corners[3].y),
                glm::vec2(q.corners[0].x, screenHeight - q.corners[0].y)};
            // The texture coordinates are reordered exactly as the corners are, or the image would
            // appear turned. The flip takes y = 100 on a screen 1080 high to 980.
            list.AddQuad(b.sortingOrder, corners, q.texture, q.color,
                         std::array<glm::vec2, 4>{q.uvs[1], q.uvs[2], q.uvs[3], q.uvs[0]});
        }
    }
}

}  // namespace engine
