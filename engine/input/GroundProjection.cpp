// Screen-to-ground mapping for a look-down camera: rays through screen pixels onto the plane y = 0.
#include "engine/input/GroundProjection.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ScreenRay PerspectiveRay(const Transform& camera, float fieldOfViewDegrees,
                         const glm::vec2& screenSize, const glm::vec2& screen) {
    // At least one pixel each way, so a zero-sized screen does not cause a division by zero.
    const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
    const float halfHeight = std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
    const float halfWidth = halfHeight * size.x / size.y;
    // Normalised device coordinates: x right, y up, both -1 to 1.
    const float nx = 2.0f * screen.x / size.x - 1.0f;
    // Flips the axis: pixel row 0 gives 1, the bottom edge gives -1.
    const float ny = 1.0f - 2.0f * screen.y / size.y;
    return {camera.position(),
            camera.forward() + camera.right() * (nx * halfWidth) + camera.up() * (ny * halfHeight)};
}

// The inverse of PerspectiveRay: the offset is split along the camera's axes, divided by depth and
// scaled back to pixels. On an 800 pixel wide screen, nx = 0 gives x = 400.
std::optional<glm::vec2> PerspectiveProject(const Transform& camera, float fieldOfViewDegrees,
                                            const glm::vec2& screenSize, const glm::vec3& world) {
    const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
    const float halfHeight = std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
    const float halfWidth = halfHeight * size.x / size.y;
    const glm::vec3 d = world - camera.position();
    const float z = glm::dot(d, camera.forward());
    // Also keeps the divisions by z below away from zero.
    if (z <= 1e-6f) return std::nullopt;
    const float nx = glm::dot(d, camera.right()) / z / halfWidth;
    const float ny = glm::dot(d, camera.up()) / z / halfHeight;
    return glm::vec2((nx + 1.0f) * 0.5f * size.x, (1.0f - ny) * 0.5f * size.y);
}

std::optional<glm::vec3> HitGround(const ScreenRay& ray) {
    if (ray.direction.y >= -1e-6f || ray.origin.y < 0.0f) return std::nullopt;
    // From height 10 with direction.y = -0.5, t is 20.
    const float t = -ray.origin.y / ray.direction.y;
    glm::vec3 hit = ray.origin + ray.direction * t;
    // Removes the rounding error left by the multiplication, so callers get exactly 0.
    hit.y = 0.0f;
    return hit;
}

}  // namespace engine
