// Low-poly shapes: closed, with normals pointing away from their inside whatever the winding of
// an extrusion's outline.
#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

using namespace engine;

namespace {

// Every face normal points away from the shape's centre of mass.
void ExpectOutward(const MeshData& m, const glm::vec3& inside, const char* what) {
    // Takes three indices for each triangle.
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        // The first corner's normal stands for the whole face.
        const Vertex& a = m.vertices[m.indices[i]];
        const glm::vec3 centre = (a.position + m.vertices[m.indices[i + 1]].position +
                                  m.vertices[m.indices[i + 2]].position) /
                                 3.0f;
        // Positive when the normal is less than 90 degrees from the line between the inside point
        // and the face centre. This holds for outward faces only if the shape is convex and the
        // point truly lies inside.
        EXPECT_GT(glm::dot(a.normal, centre - inside), 0.0f) << what << " face " << i / 3;
    }
}

TEST(PrimitivesTest, FacesPointOutward) {
    ExpectOutward(Primitives::Box({1, 2, 3}, glm::vec4(1)), {0, 0, 0}, "box");
    ExpectOutward(Primitives::Cylinder(0.5f, 2, 8, glm::vec4(1)), {0, 1, 0}, "cylinder");
    ExpectOutward(Primitives::Cone(0.5f, 2, 8, glm::vec4(1)), {0, 0.5f, 0}, "cone");
    ExpectOutward(Primitives::Sphere(1, 4, 6, glm::vec4(1)), {0, 0, 0}, "sphere");
    const std::vector<glm::vec2> triangle{{-1, 1}, {1, 1}, {0, -1}};
    // The same outline walked the other way round, which would turn the normals inward if the
    // extrusion trusted the order it was given.
    const std::vector<glm::vec2> reversed(triangle.rbegin(), triangle.rend());
    // The inside point is the outline's centroid, (1 + 1 - 1) / 3 = 0.33 along z, at half of the
    // height 1.
    ExpectOutward(Primitives::Extrusion(triangle, 1, glm::vec4(1)), {0, 0.5f, 0.33f}, "extrusion");
    ExpectOutward(Primitives::Extrusion(reversed, 1, glm::vec4(1)), {0, 0.5f, 0.33f},
                  "reversed extrusion");
}

TEST(PrimitivesTest, FlatQuadFacesUp) {
    const MeshData q = Primitives::QuadXZ({2, 2}, glm::vec4(1));
    EXPECT_EQ(q.triangleCount(), 2u);
    for (const Vertex& v : q.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
}

}  // namespace
