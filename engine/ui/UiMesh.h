// The quads a UI frame draws, in UI world space (screen pixels, origin bottom left), grouped
// into batches of one texture. A quad joins the latest batch of its texture unless a batch
// drawn after that one overlaps it, so texts and images that do not cover each other share
// draws while everything still draws in hierarchy order where it matters. Quads are clipped on
// the CPU to the current mask rectangle, so masks never break a batch.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScreenDrawList;

struct UiQuad {
    TextureHandle texture;
    // Lower left, upper left, upper right, lower right (a triangle repeats its last corner).
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uvs{};  // 0..1, v down
    glm::vec4 color{1.0f};
};

struct UiBatch {
    TextureHandle texture;
    int sortingOrder = 0;
    std::vector<std::uint32_t> quads;  // indices into UiMesh::quads()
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
    void AddQuad(TextureHandle texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                 const glm::vec4& color);
    // An axis-aligned quad from `min` to `max` with uv from `uvMin` (at min) to `uvMax`.
    void AddRect(TextureHandle texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                 glm::vec2 uvMax, const glm::vec4& color);
    // A triangle fan around points[0] (radial fills), local space.
    void AddFan(TextureHandle texture, const std::vector<glm::vec2>& points,
                const std::vector<glm::vec2>& uvs, const glm::vec4& color);

    const std::vector<UiQuad>& quads() const { return quads_; }
    const std::vector<UiBatch>& batches() const { return batches_; }

    // Appends the batches to a screen list (pixels, y down), each batch's quads one after the
    // other so that the list folds every batch into one draw.
    void AppendTo(ScreenDrawList& list, float screenHeight) const;

private:
    void Append(const UiQuad& quad);

    glm::mat4 matrix_{1.0f};
    int sortingOrder_ = 0;
    std::optional<UiRect> clip_;
    std::vector<UiQuad> quads_;
    std::vector<UiBatch> batches_;
};

}  // namespace engine
