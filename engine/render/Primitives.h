// Low-poly shapes with flat faces, in one colour each, centred on the origin of their local space
// (boxes, spheres and flat quads centred on it; cylinders, cones and extrusions standing on it).
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine::Primitives {

MeshData Box(const glm::vec3& size, const glm::vec4& color);
// A prism of `segments` sides from y = 0 to y = height; `topRadius` 0 makes a cone.
MeshData Cylinder(float radius, float height, int segments, const glm::vec4& color,
                  float topRadius = -1.0f);
MeshData Cone(float radius, float height, int segments, const glm::vec4& color);
MeshData Sphere(float radius, int rings, int segments, const glm::vec4& color);
// The polygon `outline` (x, z, counter-clockwise seen from above) raised from y = 0 to `height`.
MeshData Extrusion(const std::vector<glm::vec2>& outline, float height, const glm::vec4& color);
// A flat rectangle on the XZ plane facing up, uv 0..1 (u along x, v along z).
MeshData QuadXZ(const glm::vec2& size, const glm::vec4& color);
// A rectangle on the XY plane facing -Z (toward a camera looking +Z), uv 0..1 with v down.
MeshData QuadXY(const glm::vec2& size, const glm::vec4& color);

}  // namespace engine::Primitives
