// The scene's physics: the collision server behind the collider components, trigger notices at
// every fixed step, and ray and line casts that answer with components.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* sceneObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

class Physics {
public:
    // The server the colliders live in. Its fixed-step work (read every enabled collider's
    // transform and fields, find entries, call OnTriggerEnter) is hooked into the frame loop
    // after the fixed updates on first use.
    static PhysicsWorld& World();

    // Nearest collider hit along the ray within maxDistance (default: no limit) on the layers of
    // layerMask. Casts read the colliders' current transforms first.
    static std::optional<RaycastHit> Raycast(
        glm::vec3 origin, glm::vec3 direction,
        float maxDistance = std::numeric_limits<float>::infinity(),
        std::uint32_t layerMask = Layers::kEverything, TriggerQuery triggers = TriggerQuery::Hit);
    // Nearest collider hit on the segment from `from` to `to`.
    static std::optional<RaycastHit> Linecast(glm::vec3 from, glm::vec3 to,
                                              std::uint32_t layerMask = Layers::kEverything,
                                              TriggerQuery triggers = TriggerQuery::Hit);

    // One fixed step of physics: what the frame loop runs in FramePhase::FixedStep.
    static void FixedStep();

private:
    friend class Collider;
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
    static void SyncAll();
    static std::optional<RaycastHit> ToHit(const std::optional<RayHit>& hit);
};

}  // namespace engine
