// Builds the scene's navigation mesh from the box colliders below its object: boxes on the
// walkable layers are floor, boxes on the obstacle layers are solid obstacles.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/nav/NavWorld.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    std::uint32_t walkableLayers;  // default: "Ground"
    std::uint32_t obstacleLayers;  // default: "Default"
    NavBuildSettings settings;
    bool buildOnAwake = true;

    NavMeshSurface();

    // Builds from the active, enabled, non-trigger box colliders of this object and its
    // descendants, replacing the scene's mesh; agents already placed are put on the new mesh.
    // Throws std::runtime_error (naming this object) when nothing is walkable.
    void BuildNavMesh();
    // The geometry BuildNavMesh would use.
    NavGeometry CollectGeometry() const;
    // True once BuildNavMesh made the scene's mesh; then the key of its geometry and settings,
    // and whether the mesh came from the packaged bake of that key.
    bool built() const { return built_; }
    std::uint64_t bakeKey() const { return bakeKey_; }
    bool fromBake() const { return fromBake_; }

    // Whether BuildNavMesh takes a packaged bake (NavBake) of its geometry when there is one;
    // on by default. The bake tool turns it off to build from scratch.
    static void SetReadBakes(bool read);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool built_ = false;
    bool fromBake_ = false;
    std::uint64_t bakeKey_ = 0;
};

}  // namespace engine
