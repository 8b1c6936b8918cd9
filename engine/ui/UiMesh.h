// The vertices a UI frame draws: textured, coloured triangles in screen pixels (origin bottom
// left), in draw order, split into batches of one texture each. Quads are clipped on the CPU to
// the current mask rectangle, so masks never break a batch.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTexture.h"

namespace engine {

struct UiVertex {
    glm::vec2 position;  // UI world space: screen pixels, origin bottom left
    glm::vec2 uv;        // 0..1, v down
    glm::vec4 color;     // straight alpha
};

struct UiBatch {
    std::shared_ptr<UiTexture> texture;
    std::uint32_t firstIndex = 0, indexCount = 0;
    int sortingOrder = 0;
    // Bounds of what the batch covers, for merging quads that do not overlap what lies between.
    glm::vec2 boundsMin{0.0f}, boundsMax{0.0f};
};

class UiMesh {
public:
    void Clear();
    // Sets what the next quads are placed and clipped by: the local-to-world matrix of the
    // graphic, its canvas sorting order, and the mask rectangle in world space (none: no clip).
    void SetPlacement(const glm::mat4& localToWorld, int sortingOrder,
                      const std::optional<UiRect>& clip);

    // A quad in the graphic's local space: corners lower left, upper left, upper right, lower
    // right, with their texture coordinates.
    void AddQuad(const std::shared_ptr<UiTexture>& texture, const glm::vec2 (&corners)[4],
                 const glm::vec2 (&uvs)[4], const glm::vec4& color);
    // An axis-aligned quad from `min` to `max` with uv from `uvMin` (at min) to `uvMax`.
    void AddRect(const std::shared_ptr<UiTexture>& texture, glm::vec2 min, glm::vec2 max,
                 glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color);
    // A triangle fan around `centre` (radial fills), local space.
    void AddFan(const std::shared_ptr<UiTexture>& texture, const std::vector<glm::vec2>& points,
                const std::vector<glm::vec2>& uvs, const glm::vec4& color);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }
    // Lays the batches' indices out one after the other; call before reading indices().
    void Flatten();
    std::size_t quadCount() const { return quads_; }

private:
    void AppendTriangles(const std::shared_ptr<UiTexture>& texture,
                         const std::vector<UiVertex>& verts,
                         const std::vector<std::uint32_t>& local);
    UiBatch& BatchFor(const std::shared_ptr<UiTexture>& texture, glm::vec2 min, glm::vec2 max);

    glm::mat4 matrix_{1.0f};
    int sortingOrder_ = 0;
    std::optional<UiRect> clip_;
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiBatch> batches_;
    // Per batch, the indices of its triangles until Flatten lays them out in order.
    std::vector<std::vector<std::uint32_t>> batchIndices_;
    std::size_t quads_ = 0;
    bool flattened_ = true;
};

}  // namespace engine
