// Screen-to-ground mapping for a look-down camera: rays through screen pixels onto the plane y = 0.
#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace engine {

class Transform;

struct ScreenRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // need not be unit length
};

// The ray of a perspective camera placed at `camera` through the pixel `screen` (origin top
// left) of a `screenSize` screen, with a vertical field of view of `fieldOfViewDegrees`.
ScreenRay PerspectiveRay(const Transform& camera, float fieldOfViewDegrees,
                         const glm::vec2& screenSize, const glm::vec2& screen);

// The screen pixel (origin top left) where `world` appears to the same camera model; none when
// it is behind the camera.
std::optional<glm::vec2> PerspectiveProject(const Transform& camera, float fieldOfViewDegrees,
                                            const glm::vec2& screenSize, const glm::vec3& world);

// Where the ray meets the ground plane y = 0 going forward; none when it points level or up, or
// starts below the ground.
std::optional<glm::vec3> HitGround(const ScreenRay& ray);

}  // namespace engine
