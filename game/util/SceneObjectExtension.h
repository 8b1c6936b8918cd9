// Scene-graph shortcuts: breadth-first walk, placement reset, get-or-add, level look-at, ground
// probe, child removal and a point-in-polygon test on the ground plane.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
class PhysicsWorld;
}

class SceneObjectExtension {
public:
    // Nearest hit point on the segment from `from` to `to` among colliders of `layerMask`.
    using LineCast =
        std::function<std::optional<glm::vec3>(glm::vec3 from, glm::vec3 to, std::uint32_t mask)>;

    // Calls `action` (when set) on `go` and every descendant, level by level, parents before
    // children, each once.
    static void IterateSceneObject(engine::SceneObject* go,
                                   const std::function<void(engine::SceneObject*)>& action);

    // Local position 0, local scale 1, local rotation identity.
    static void Reset(engine::SceneObject* go);

    // The component of type T on `go`, added first when there is none.
    template <class T>
    static T* GetMissingComponent(engine::SceneObject* go) {
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }

    // Turns `tra` about the vertical axis only, to face `target` at its own height.
    static void LookAtXZ(engine::Transform& tra, const glm::vec3& target);

    // `pos` moved onto the ground of layer number `layer` (0.03 above the hit), or unchanged when
    // nothing of that layer lies within 10000 above or below it. The one-argument form asks the
    // line cast installed with SetGroundLineCast; with none installed it finds no ground.
    static glm::vec3 GetGroundPos(const glm::vec3& pos, int layer);
    static glm::vec3 GetGroundPos(const glm::vec3& pos, int layer,
                                  const engine::PhysicsWorld& world);
    // Installs the line cast GetGroundPos(pos, layer) uses, for example the loaded scene's
    // physics world; {} removes it.
    static void SetGroundLineCast(LineCast lineCast);

    // Destroys (at the end of the frame) every child of `tra`'s object, last child first.
    static void DeleteAllChildren(engine::Transform& tra);

    // Even-odd test of (pos.x, pos.z) against the polygon of the points' (x, z), closed from
    // the last point back to the first; false for an empty list.
    static bool IsInArea(const std::vector<glm::vec3>& points, const glm::vec3& pos);
};
