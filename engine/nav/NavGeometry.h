// The input of a navigation mesh build: triangles of walkable floor and of obstacles.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

enum class NavArea : std::uint8_t {
    Walkable,  // surfaces flat enough to stand on become mesh; steep faces are walls
    Obstacle,  // never walkable, not even its top
};

// A solid box: everything inside it is blocked, so nothing walks under or through it.
struct NavSolidBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class NavGeometry {
public:
    // Adds triangles given by vertex triples in `indices`, each wound so that
    // cross(v1 - v0, v2 - v0) points out of the surface. Throws std::invalid_argument on an
    // index outside `vertices` or a count that is not a multiple of three.
    void AddTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                      NavArea area);
    // Adds a box; `halfExtents` is the half size before rotation. A walkable box is its twelve
    // triangles (its top is floor); an obstacle box is a solid volume. Obstacle triangles added
    // with AddTriangles are only surfaces: a closed mesh of them is hollow to the build.
    void AddBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, NavArea area);
    void AddBox(glm::vec3 center, glm::vec3 halfExtents, NavArea area) {
        AddBox(center, halfExtents, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), area);
    }
    void Clear();

    bool Empty() const { return indices_.empty() && solids_.empty(); }
    const std::vector<float>& Vertices() const { return vertices_; }  // x, y, z per vertex
    const std::vector<int>& Indices() const { return indices_; }      // three per triangle
    const std::vector<NavArea>& Areas() const { return areas_; }      // one per triangle
    const std::vector<NavSolidBox>& SolidBoxes() const { return solids_; }

private:
    std::vector<NavSolidBox> solids_;
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<NavArea> areas_;
};

}  // namespace engine
