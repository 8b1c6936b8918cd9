/*
 * Merges meshes by copying transformed vertices and shifting indices, and finds the bounding
 * corners of the result.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

// The other mesh must not be this one, since the loop reads its vertices while adding here. With 4
// vertices present, an appended index 0 becomes 4.
void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale. A zero-length result
    // cannot be normalised, so the old normal is kept.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
    vertices.reserve(vertices.size() + other.vertices.size());
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        v.normal = glm::length(n) > 0 ? glm::normalize(n) : v.normal;
        vertices.push_back(v);
    }
    indices.reserve(indices.size() + other.indices.size());
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

glm::vec3 MeshData::BoundsMin() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    glm::vec3 m = vertices.front().position;
    for (const Vertex& v : vertices) m = glm::min(m, v.position);
    return m;
}

glm::vec3 MeshData::BoundsMax() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 m = vertices.front().position;
    for (const Vertex& v : vertices) m = glm::max(m, v.position);
    return m;
}

}  // namespace engine
