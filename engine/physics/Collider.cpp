// Collider components: registration with the physics and the per-step sync of their fields.
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

namespace engine {

// Mirrors a component's shape, pose, trigger flag and layer into the collision server, sending
// only what differs from the last synced copies. Enabling lists the collider with Physics and
// syncs it at once; Physics then syncs the listed colliders before each step and cast. Disabling
// keeps the server's entry, so the handle stays valid until OnDestroy.
void Collider::OnEnable() {
    Physics::Register(*this);
}

void Collider::OnDisable() {
    Physics::Unregister(*this);
}

void Collider::OnDestroy() {
    // Leaves the list first, so SyncAll can't reach a destroyed component; repeating it after
    // OnDisable changes nothing.
    Physics::Unregister(*this);
    Physics::World().Destroy(handle_);
    handle_ = ColliderHandle{};
}

void Collider::Sync() {
    PhysicsWorld& world = Physics::World();
    const Transform& t = transform();
    ColliderPose pose;
    const std::uint64_t placement = t.GetWorldPose(pose.position, pose.rotation, pose.scale);
    // A new version alone sends nothing: the pose fields must differ too.
    const bool moved = placement != syncedPlacement_;
    const ColliderShape shape = Shape();
    const int layer = sceneObject().layer;
    syncedPlacement_ = placement;
    // Null until the first sync, which creates the entry from all fields at once.
    if (handle_.IsNull()) {
        ColliderDesc desc;
        desc.shape = shape;
        desc.center = center;
        desc.pose = pose;
        desc.isTrigger = isTrigger;
        desc.layer = layer;
        desc.owner = this;
        handle_ = world.Create(desc);
    } else {
        // The order matters: a new scale rebuilds the shape, so the pose goes first.
        if (moved && (pose.position != syncedPose_.position ||
                      pose.rotation != syncedPose_.rotation || pose.scale != syncedPose_.scale)) {
            world.SetPose(handle_, pose);
        }
        if (shape.kind != syncedShape_.kind || shape.halfExtents != syncedShape_.halfExtents ||
            shape.radius != syncedShape_.radius || center != syncedCenter_) {
            world.SetShape(handle_, shape, center);
        }
        if (isTrigger != syncedTrigger_) world.SetTrigger(handle_, isTrigger);
        if (layer != syncedLayer_) world.SetLayer(handle_, layer);
    }
    // Recorded on both paths, so creation also sets the baseline for the next comparison.
    syncedPose_ = pose;
    syncedShape_ = shape;
    syncedCenter_ = center;
    syncedTrigger_ = isTrigger;
    syncedLayer_ = layer;
}

}  // namespace engine
