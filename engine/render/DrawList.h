// The draw items of one camera for one frame, and how they fold into device draws: sorted by
// pass, shader, material and mesh, then every run of the same mesh and material becomes one
// instanced draw. Both devices draw the same batches, so the null device's counts are the real
// ones.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine {

struct DrawItem {
    MeshHandle mesh;
    const Material* material = nullptr;  // lives until the frame is drawn
    glm::mat4 world{1.0f};
    glm::vec4 tint{1.0f};           // per-instance colour multiplier
    glm::vec4 instanceParam{0.0f};  // the shader's per-instance property
};

// The fixed state a camera draws with.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    Rect viewport;  // pixels, top-left origin
    bool clearColor = false;
    bool clearDepth = true;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
};

// Scene light: one directional light and an ambient term, plus a distance fog.
struct LightSetup {
    glm::vec3 direction = glm::normalize(glm::vec3(-0.4f, -1.0f, -0.3f));  // the way light travels
    glm::vec3 color{1.0f, 0.98f, 0.92f};
    glm::vec3 ambient{0.62f, 0.64f, 0.7f};
    glm::vec3 fogColor{0.75f, 0.86f, 0.95f};
    float fogStart = 80.0f;
    float fogEnd = 220.0f;
};

// A run of items drawn by one call: items [first, first + count) of the sorted list.
struct DrawBatch {
    std::size_t first = 0;
    std::size_t count = 0;
};

class DrawList {
public:
    CameraView camera;
    LightSetup light;

    void Clear() { items_.clear(); }
    void Add(const DrawItem& item);
    const std::vector<DrawItem>& items() const { return items_; }

    // Sorts the items and returns the batches in drawing order. Items without a mesh or a
    // material are dropped.
    const std::vector<DrawBatch>& Sort();
    const std::vector<DrawBatch>& batches() const { return batches_; }

private:
    struct SortKey {
        RenderPass pass;
        const std::string* shader;
        std::uint64_t batch;
        std::uint32_t mesh;
        std::uint32_t index;  // submission order, for equal keys
    };

    std::vector<DrawItem> items_;
    std::vector<DrawBatch> batches_;
    std::vector<SortKey> keys_;  // reused by Sort, so sorting allocates nothing
    std::vector<DrawItem> sorted_;
};

}  // namespace engine
