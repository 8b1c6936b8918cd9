#include "engine/ui/UiMesh.h"

#include <algorithm>

namespace engine {

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    for (auto& list : batchIndices_) list.clear();
    quads_ = 0;
    flattened_ = true;
}

void UiMesh::SetPlacement(const glm::mat4& localToWorld, int sortingOrder,
                          const std::optional<UiRect>& clip) {
    matrix_ = localToWorld;
    sortingOrder_ = sortingOrder;
    clip_ = clip;
}

void UiMesh::AddQuad(const std::shared_ptr<UiTexture>& texture, const glm::vec2 (&corners)[4],
                     const glm::vec2 (&uvs)[4], const glm::vec4& color) {
    if (color.a <= 0.0f) return;
    glm::vec2 world[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        world[i] = glm::vec2(matrix_ * glm::vec4(corners[i], 0.0f, 1.0f));
        uv[i] = uvs[i];
    }
    if (clip_) {
        // Clipping assumes an axis-aligned quad (UI under a mask is not rotated).
        const glm::vec2 lo = glm::min(world[0], world[2]), hi = glm::max(world[0], world[2]);
        const glm::vec2 cmin = glm::max(lo, clip_->min()), cmax = glm::min(hi, clip_->max());
        if (cmin.x >= cmax.x || cmin.y >= cmax.y) return;
        if (cmin != lo || cmax != hi) {
            // uv of a world point by bilinear interpolation over the quad's corners.
            const auto uvAt = [&](glm::vec2 p) {
                const glm::vec2 t = (p - world[0]) / (world[2] - world[0]);
                const glm::vec2 bottom = glm::mix(uv[0], uv[3], t.x);
                const glm::vec2 top = glm::mix(uv[1], uv[2], t.x);
                return glm::mix(bottom, top, t.y);
            };
            const glm::vec2 p[4] = {
                {cmin.x, cmin.y}, {cmin.x, cmax.y}, {cmax.x, cmax.y}, {cmax.x, cmin.y}};
            for (int i = 0; i < 4; ++i) {
                uv[i] = uvAt(p[i]);
                world[i] = p[i];
            }
        }
    }
    std::vector<UiVertex> verts;
    verts.reserve(4);
    for (int i = 0; i < 4; ++i) verts.push_back({world[i], uv[i], color});
    AppendTriangles(texture, verts, {0, 1, 2, 0, 2, 3});
    ++quads_;
}

void UiMesh::AddRect(const std::shared_ptr<UiTexture>& texture, glm::vec2 min, glm::vec2 max,
                     glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color) {
    if (max.x <= min.x || max.y <= min.y) return;
    const glm::vec2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    const glm::vec2 uvs[4] = {
        {uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    AddQuad(texture, corners, uvs, color);
}

void UiMesh::AddFan(const std::shared_ptr<UiTexture>& texture, const std::vector<glm::vec2>& points,
                    const std::vector<glm::vec2>& uvs, const glm::vec4& color) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    std::vector<UiVertex> verts;
    for (std::size_t i = 0; i < points.size(); ++i) {
        glm::vec2 p = glm::vec2(matrix_ * glm::vec4(points[i], 0.0f, 1.0f));
        // Fans are not cut by a mask; their points are held inside it instead.
        if (clip_) p = glm::clamp(p, clip_->min(), clip_->max());
        verts.push_back({p, uvs[i], color});
    }
    std::vector<std::uint32_t> local;
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        local.insert(local.end(), {0u, i, i + 1});
    }
    AppendTriangles(texture, verts, local);
    ++quads_;
}

UiBatch& UiMesh::BatchFor(const std::shared_ptr<UiTexture>& texture, glm::vec2 min, glm::vec2 max) {
    // Walk back over the batches of this sorting order: join one with the same texture unless a
    // batch drawn after it overlaps this shape (drawing it earlier would put it underneath).
    for (std::size_t i = batches_.size(); i-- > 0;) {
        UiBatch& b = batches_[i];
        if (b.sortingOrder != sortingOrder_) break;
        if (b.texture == texture) return b;
        const bool overlaps = !(max.x <= b.boundsMin.x || min.x >= b.boundsMax.x ||
                                max.y <= b.boundsMin.y || min.y >= b.boundsMax.y);
        if (overlaps) break;
    }
    UiBatch b;
    b.texture = texture;
    b.sortingOrder = sortingOrder_;
    b.boundsMin = min;
    b.boundsMax = max;
    batches_.push_back(b);
    if (batchIndices_.size() < batches_.size()) batchIndices_.resize(batches_.size());
    return batches_.back();
}

void UiMesh::AppendTriangles(const std::shared_ptr<UiTexture>& texture,
                             const std::vector<UiVertex>& verts,
                             const std::vector<std::uint32_t>& local) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const UiVertex& v : verts) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    UiBatch& batch = BatchFor(texture, lo, hi);
    batch.boundsMin = glm::min(batch.boundsMin, lo);
    batch.boundsMax = glm::max(batch.boundsMax, hi);
    const auto base = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), verts.begin(), verts.end());
    auto& list = batchIndices_[std::size_t(&batch - batches_.data())];
    for (std::uint32_t i : local) list.push_back(base + i);
    flattened_ = false;
}

void UiMesh::Flatten() {
    if (flattened_) return;
    indices_.clear();
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        batches_[i].firstIndex = std::uint32_t(indices_.size());
        batches_[i].indexCount = std::uint32_t(batchIndices_[i].size());
        indices_.insert(indices_.end(), batchIndices_[i].begin(), batchIndices_[i].end());
    }
    flattened_ = true;
}

}  // namespace engine
