// A spline path placed in the scene: control points in the object's local space.
//
// Content type "SplinePath": {"points": [[x, y, z], ...], "shape": "CatmullRom" | "Linear"}.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/spline/SplinePath.h"

namespace engine {

class SplinePathComponent : public Component {
public:
    // Control points in local space; the world path follows the object's placement at the time
    // of the call to worldPath().
    void SetLocalPoints(std::span<const glm::vec3> points, PathShape shape = PathShape::CatmullRom);
    std::span<const glm::vec3> localPoints() const { return localPoints_; }

    // The path in world space, rebuilt when the object has moved since the last call.
    const SplinePath& worldPath();
    float length() { return worldPath().length(); }
    // The first control point in world space (the origin of the object if there is none).
    glm::vec3 FirstPoint();

    static void RegisterContentType();

private:
    std::vector<glm::vec3> localPoints_;
    PathShape shape_ = PathShape::CatmullRom;
    SplinePath world_;
    std::vector<glm::vec3> scratch_;
    std::uint64_t builtFor_ = 0;  // the transform's world version the path was built for
    bool dirty_ = true;
};

}  // namespace engine
