// Builds the navigation mesh from the box colliders of a floor.
#include "engine/nav/NavMeshSurface.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"

namespace engine {

NavMeshSurface::NavMeshSurface()
    : walkableLayers(Layers::Bit(Layers::NameToLayer("Ground"))),
      obstacleLayers(Layers::Bit(Layers::NameToLayer("Default"))) {}

NavGeometry NavMeshSurface::CollectGeometry() const {
    NavGeometry geometry;
    for (BoxCollider* box : sceneObject().GetComponentsInChildren<BoxCollider>()) {
        if (box->isTrigger || !box->enabled()) continue;
        const std::uint32_t bit = Layers::Bit(box->sceneObject().layer);
        // Walkable wins for a layer that is in both masks; a layer in neither is left out of the
        // build.
        const bool walkable = (walkableLayers & bit) != 0;
        if (!walkable && (obstacleLayers & bit) == 0) continue;
        const Transform& t = box->transform();
        const glm::vec3 scale = t.lossyScale();
        const glm::vec3 center = t.TransformPoint(box->center);
        // A mirrored object has a negative scale, which would turn the faces of a walkable box
        // inside out, hence the absolute value. AddBox takes half sizes, hence the 0.5.
        geometry.AddBox(center, glm::abs(box->size * scale) * 0.5f, t.rotation(),
                        walkable ? NavArea::Walkable : NavArea::Obstacle);
    }
    return geometry;
}

namespace {
// Shared by all surfaces in the process, not a setting of one component.
bool g_readBakes = true;
}  // namespace

void NavMeshSurface::SetReadBakes(bool read) {
    g_readBakes = read;
}

void NavMeshSurface::BuildNavMesh() {
    try {
        const NavGeometry geometry = CollectGeometry();
        // Worked out even when bakes are not read, so bakeKey() can name the file for a mesh built
        // from scratch.
        bakeKey_ = NavBake::Key(geometry, settings);
        std::optional<std::vector<unsigned char>> baked;
        // A missing bake falls through to Build. One that is there but unusable throws from Read
        // and ends the build instead of being replaced silently.
        if (g_readBakes) baked = NavBake::Read(NavBake::PackagedFolder(), bakeKey_);
        if (baked) {
            Navigation::World().Load(*baked, settings);
        } else {
            Navigation::World().Build(geometry, settings);
        }
        fromBake_ = baked.has_value();
    } catch (const std::runtime_error& e) {
        // Adds the object's name to runtime errors; exceptions of other kinds, such as
        // std::invalid_argument, pass through unchanged.
        throw std::runtime_error("NavMeshSurface on \"" + sceneObject().name() + "\": " + e.what());
    }
    // Reached only on success, so a surface that has not built a mesh does not clear the world's
    // mesh in OnDestroy.
    built_ = true;
}

void NavMeshSurface::Awake() {
    if (buildOnAwake) BuildNavMesh();
}

void NavMeshSurface::OnDestroy() {
    if (built_) Navigation::World().Clear();
}

}  // namespace engine
