/*
 * Builds simple meshes by appending flat triangles and quads to a MeshData. Curved shapes are cut
 * into faces by a small lambda that maps step numbers to points on the surface, and each face is
 * then handed to Triangle or Quad. Those two derive the normal from the corner order, so the order
 * of the arguments decides which way a face looks. Faces do not share vertices with their
 * neighbours, which keeps the shading flat.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::Primitives {
namespace {

// One flat triangle with its own three vertices.
void Triangle(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
              const glm::vec4& color, glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0},
              glm::vec2 uc = {1, 1}) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // Corners on one line give a zero cross product; a fixed up normal avoids dividing by zero.
    n = len > 0 ? n / len : glm::vec3(0, 1, 0);
    // Indices count from the vertices already present, so faces can be appended to a mesh that is
    // partly built.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({a, n, color, ua});
    m.vertices.push_back({b, n, color, ub});
    m.vertices.push_back({c, n, color, uc});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// A flat quad a-b-c-d (counter-clockwise seen from its front).
void Quad(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
          const glm::vec3& d, const glm::vec4& color) {
    // Only a, b and c set the normal, so d should lie in their plane, and a and b must not
    // coincide.
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    n = len > 0 ? n / len : glm::vec3(0, 1, 0);
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // The a-b edge gets v = 1 and the c-d edge v = 0, so a side face given bottom edge first has
    // its texture's v running downward.
    m.vertices.push_back({a, n, color, {0, 1}});
    m.vertices.push_back({b, n, color, {1, 1}});
    m.vertices.push_back({c, n, color, {1, 0}});
    m.vertices.push_back({d, n, color, {0, 0}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

MeshData Box(const glm::vec3& size, const glm::vec4& color) {
    MeshData m;
    const glm::vec3 h = size * 0.5f;
    // Corners 0 to 3 go round the -z face and 4 to 7 round the +z face in the same order, so i and
    // i + 4 differ only in z.
    const glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z},
                            {-h.x, h.y, -h.z},  {-h.x, -h.y, h.z}, {h.x, -h.y, h.z},
                            {h.x, h.y, h.z},    {-h.x, h.y, h.z}};
    Quad(m, p[1], p[0], p[3], p[2], color);  // -z
    Quad(m, p[4], p[5], p[6], p[7], color);  // +z
    Quad(m, p[0], p[4], p[7], p[3], color);  // -x
    Quad(m, p[5], p[1], p[2], p[6], color);  // +x
    Quad(m, p[7], p[6], p[2], p[3], color);  // +y
    Quad(m, p[0], p[1], p[5], p[4], color);  // -y
    return m;
}

MeshData Cylinder(float radius, float height, int segments, const glm::vec4& color,
                  float topRadius) {
    MeshData m;
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    // A negative top radius, the default, means straight sides; 0 is kept, as it asks for a cone.
    if (topRadius < 0) topRadius = radius;
    const auto at = [&](int i, float r, float y) {
        // Step `segments` comes back to the angle of step 0, so the last side closes the ring.
        // With 6 segments each step is 60 degrees.
        const float a = glm::two_pi<float>() * float(i) / float(segments);
        return glm::vec3(std::cos(a) * r, y, std::sin(a) * r);
    };
    const glm::vec3 top(0, height, 0), bottom(0, 0, 0);
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 b0 = at(i, radius, 0), b1 = at(i + 1, radius, 0);
        const glm::vec3 t0 = at(i, topRadius, height), t1 = at(i + 1, topRadius, height);
        if (topRadius > 0) {
            // Listing b1 before b0 turns the side outward; swapping them would flip its normal and
            // winding.
            Quad(m, b1, b0, t0, t1, color);
            Triangle(m, top, t1, t0, color);
        } else {
            // With the top ring shrunk to a point, one triangle per side is enough and no top cap
            // is needed.
            Triangle(m, b1, b0, top, color);
        }
        Triangle(m, bottom, b0, b1, color);
    }
    return m;
}

MeshData Cone(float radius, float height, int segments, const glm::vec4& color) {
    return Cylinder(radius, height, segments, color, 0.0f);
}

MeshData Sphere(float radius, int rings, int segments, const glm::vec4& color) {
    MeshData m;
    // Two rings are the least that work: one fan from each pole, with no quads between.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    const auto at = [&](int ring, int seg) {
        // phi runs from 0 at the top pole to pi at the bottom one, theta once round the y axis.
        const float phi = glm::pi<float>() * float(ring) / float(rings);
        const float theta = glm::two_pi<float>() * float(seg) / float(segments);
        return glm::vec3(std::sin(phi) * std::cos(theta), std::cos(phi),
                         std::sin(phi) * std::sin(theta)) *
               radius;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            if (r == 0) {
                // At the pole a and b are the same point, so a quad would get no usable normal
                // from them.
                Triangle(m, a, c, d, color);
            } else if (r == rings - 1) {
                // Here c and d meet at the bottom pole, so one triangle covers the face. With 4
                // rings and 6 segments the sphere has 6 + 24 + 6 = 36 triangles.
                Triangle(m, a, b, d, color);
            } else {
                Quad(m, a, b, c, d, color);
            }
        }
    }
    return m;
}

MeshData Extrusion(const std::vector<glm::vec2>& given, float height, const glm::vec4& color) {
    MeshData m;
    const std::size_t n = given.size();
    // An outline without area gives an empty mesh, not an error.
    if (n < 3) return m;
    // Either winding is accepted: the outline is turned so that its faces point outward.
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = given[i], b = given[(i + 1) % n];
        // Sums to twice the signed area: (0,0), (1,0), (1,1), (0,1) gives 2, and the same points
        // reversed give -2.
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    std::vector<glm::vec2> outline(given);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
        // Relies on the positive winding made above: for the edge (0,0) to (1,0) of that square,
        // the normal is -z, away from the inside.
        Quad(m, {b.x, 0, b.y}, {a.x, 0, a.y}, {a.x, height, a.y}, {b.x, height, b.y}, color);
    }
    // Caps as fans: the outline is expected to be convex or star-shaped about its first point.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const glm::vec2 a = outline[0], b = outline[i], c = outline[i + 1];
        // The top takes b and c in swapped order so that it faces up, while the bottom keeps them
        // and faces down. An outline of n points gives n - 2 triangles per cap.
        Triangle(m, {a.x, height, a.y}, {c.x, height, c.y}, {b.x, height, b.y}, color);
        Triangle(m, {a.x, 0, a.y}, {b.x, 0, b.y}, {c.x, 0, c.y}, color);
    }
    return m;
}

MeshData QuadXZ(const glm::vec2& size, const glm::vec4& color) {
    MeshData m;
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 n(0, 1, 0);
    m.vertices = {{{-h.x, 0, -h.y}, n, color, {0, 0}},
                  {{h.x, 0, -h.y}, n, color, {1, 0}},
                  {{h.x, 0, h.y}, n, color, {1, 1}},
                  {{-h.x, 0, h.y}, n, color, {0, 1}}};
    // Goes 0-2-1 because 0-1-2 would wind the face downward, against its +y normal.
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

MeshData QuadXY(const glm::vec2& size, const glm::vec4& color) {
    MeshData m;
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 n(0, 0, -1);
    m.vertices = {{{-h.x, h.y, 0}, n, color, {0, 0}},
                  {{h.x, h.y, 0}, n, color, {1, 0}},
                  {{h.x, -h.y, 0}, n, color, {1, 1}},
                  {{-h.x, -h.y, 0}, n, color, {0, 1}}};
    // Here the corners start at the top left, so the plain order already winds toward -z.
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

}  // namespace engine::Primitives
