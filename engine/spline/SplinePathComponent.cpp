// A spline path placed in the scene: control points in the object's local space.
#include "engine/spline/SplinePathComponent.h"

#include <stdexcept>

#include "engine/content/ComponentRegistry.h"

namespace engine {

// Holds control points in the object's local space and hands out the path in world space, built on
// demand. SetLocalPoints only stores the points and marks the path stale; worldPath rebuilds when
// that mark is set or the transform's world version has changed, and otherwise returns the kept
// path. FirstPoint goes through it, so it follows the object too.
void SplinePathComponent::SetLocalPoints(std::span<const glm::vec3> points, PathShape shape) {
    localPoints_.assign(points.begin(), points.end());
    shape_ = shape;
    dirty_ = true;
}

const SplinePath& SplinePathComponent::worldPath() {
    const std::uint64_t placement = transform().worldVersion();
    if (dirty_ || placement != builtFor_) {
        const glm::mat4 m = transform().LocalToWorld();
        scratch_.clear();
        for (const auto& p : localPoints_) scratch_.push_back(glm::vec3(m * glm::vec4(p, 1.0f)));
        // The points are transformed before measuring, so lengths and distances are in world
        // units, scale included.
        world_.SetPoints(scratch_, shape_);
        builtFor_ = placement;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 SplinePathComponent::FirstPoint() {
    const SplinePath& path = worldPath();
    return path.empty() ? transform().position() : path.points()[0];
}

void SplinePathComponent::RegisterContentType() {
    ComponentRegistry::Register<SplinePathComponent>(
        "SplinePath", [](SplinePathComponent& c, const nlohmann::json& f, ContentContext& ctx) {
            std::vector<glm::vec3> points;
            for (const auto& p : f.value("points", nlohmann::json::array())) {
                if (!p.is_array() || p.size() != 3) {
                    throw std::runtime_error(ctx.source() + ": SplinePath point is not [x, y, z]");
                }
                points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
            }
            std::string shape = f.value("shape", "CatmullRom");
            if (shape != "CatmullRom" && shape != "Linear") {
                throw std::runtime_error(ctx.source() + ": SplinePath shape \"" + shape +
                                         "\" is neither CatmullRom nor Linear");
            }
            // Set only after everything has been checked, so bad content throws before the
            // component is touched. Missing points give an empty path.
            c.SetLocalPoints(points, shape == "Linear" ? PathShape::Linear : PathShape::CatmullRom);
        });
}

}  // namespace engine
