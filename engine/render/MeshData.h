// Geometry in main memory: vertices with normal, colour and texture coordinate, and triangles.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Appends `other` with every vertex moved by `transform` (normals by its rotation part).
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
    // The corners of the smallest box holding every vertex; zero for an empty mesh.
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;
};

}  // namespace engine
