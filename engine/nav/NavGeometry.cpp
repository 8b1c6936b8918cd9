// Navigation build input: triangle soup with an area per triangle.
#include "engine/nav/NavGeometry.h"

#include <stdexcept>
#include <string>

namespace engine {

void NavGeometry::AddTriangles(const std::vector<glm::vec3>& vertices,
                               const std::vector<int>& indices, NavArea area) {
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument("navigation geometry: " + std::to_string(indices.size()) +
                                    " indices do not make whole triangles");
    }
    // vertices_ holds three floats per vertex, so a third of its size is the number already there.
    // New indices shift by it: with 8 vertices present (24 floats), index 2 is stored as 10.
    const int base = static_cast<int>(vertices_.size() / 3);
    // Every index is checked before anything is appended, so a throw leaves the geometry as it
    // was.
    for (int index : indices) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            throw std::invalid_argument("navigation geometry: index " + std::to_string(index) +
                                        " is outside the " + std::to_string(vertices.size()) +
                                        " vertices");
        }
    }
    for (const glm::vec3& v : vertices) {
        vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    }
    for (int index : indices) indices_.push_back(base + index);
    // Keeps one area per triangle, in step with indices_: the 36 indices of a box add 12 areas.
    areas_.insert(areas_.end(), indices.size() / 3, area);
}

void NavGeometry::AddBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                         NavArea area) {
    if (area == NavArea::Obstacle) {
        // Kept as a volume, since triangles would block only its shell. The build tests points
        // against plus and minus the half extents, so these must not be negative.
        solids_.push_back({center, glm::abs(halfExtents), rotation});
        return;
    }
    std::vector<glm::vec3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: i = 5 (binary 101) is the corner at +x, -y, +z. kFaces
        // relies on this numbering.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                             (i & 4) ? 1.0f : -1.0f);
        corners.push_back(center + rotation * (sign * halfExtents));
    }
    // Corner i has x from bit 0, y from bit 1, z from bit 2; faces wind outwards.
    static const std::vector<int> kFaces = {
        2, 6, 7, 2, 7, 3,  // top (+y)
        0, 1, 5, 0, 5, 4,  // bottom (-y)
        1, 3, 7, 1, 7, 5,  // +x
        0, 4, 6, 0, 6, 2,  // -x
        4, 5, 7, 4, 7, 6,  // +z
        0, 2, 3, 0, 3, 1,  // -z
    };
    AddTriangles(corners, kFaces, area);
}

// The lists are emptied together because indices_ points into vertices_ and areas_ runs parallel
// to the triangles.
void NavGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
    areas_.clear();
    solids_.clear();
}

}  // namespace engine
