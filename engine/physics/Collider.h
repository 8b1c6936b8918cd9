// Base of the collider components: a shape on the object's layer, solid or a trigger volume,
// kept in the collision server through a handle.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider : public Component {
public:
    // A trigger reports entries (OnTriggerEnter on the components of both objects); a solid
    // collider only reports entering triggers and blocks casts. Changing the fields, the object's
    // layer or its transform takes effect at the next fixed step (casts see it at once).
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's local space

    ColliderHandle handle() const { return handle_; }
    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;
    // Pushes changed fields and the world pose to the server.
    void Sync();

    ColliderHandle handle_;
    // Place in Physics' list of enabled colliders.
    std::size_t listIndex_ = static_cast<std::size_t>(-1);
    ColliderShape syncedShape_;
    glm::vec3 syncedCenter_{0.0f};
    bool syncedTrigger_ = false;
    int syncedLayer_ = 0;
    ColliderPose syncedPose_;
    std::uint64_t syncedPlacement_ = 0;  // the transform's world version last pushed
};

}  // namespace engine
