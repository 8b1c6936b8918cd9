// The collision server: owns Bullet's collision world and its shapes, hands out collider handles,
// finds trigger entries once per step and answers ray and line casts. No dynamics.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Names one collider of a PhysicsWorld. A default handle, or one whose collider was destroyed,
// is stale: the world ignores it and its queries answer "nothing".
class ColliderHandle {
public:
    ColliderHandle() = default;
    bool IsNull() const { return generation_ == 0; }
    friend bool operator==(const ColliderHandle&, const ColliderHandle&) = default;

private:
    friend class PhysicsWorld;
    ColliderHandle(std::uint32_t index, std::uint32_t generation)
        : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

struct ColliderShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f};  // box, before the pose's scale
    float radius = 0.5f;          // sphere, before the pose's scale (largest axis of it)

    static ColliderShape Box(glm::vec3 halfExtents) { return {Kind::Box, halfExtents, 0.5f}; }
    static ColliderShape Sphere(float radius) { return {Kind::Sphere, glm::vec3(0.5f), radius}; }
};

// Where a collider's owner stands in the world. The shape sits at `center` in the owner's local
// space, so it is scaled and rotated with the owner.
struct ColliderPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

struct ColliderDesc {
    ColliderShape shape;
    glm::vec3 center{0.0f};
    ColliderPose pose;
    bool isTrigger = false;
    int layer = 0;          // 0..31, see Layers
    bool enabled = true;    // a disabled collider takes part in nothing
    void* owner = nullptr;  // handed back in hits and entries; the world never reads it
};

// A new overlap between two colliders of which at least one is a trigger.
struct TriggerEntry {
    ColliderHandle a;
    ColliderHandle b;
};

struct RayHit {
    ColliderHandle collider;
    void* owner = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

enum class TriggerQuery { Hit, Ignore };

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Adds a collider; casts see it at once, overlap detection at the next Step.
    ColliderHandle Create(const ColliderDesc& desc);
    // Removes the collider; its overlaps are forgotten. Stale handles are ignored.
    void Destroy(ColliderHandle handle);
    bool IsAlive(ColliderHandle handle) const;

    // Moves the collider. Casts see the new pose at once; entries it causes are found at the
    // next Step.
    void SetPose(ColliderHandle handle, const ColliderPose& pose);
    void SetShape(ColliderHandle handle, const ColliderShape& shape, glm::vec3 center);
    void SetLayer(ColliderHandle handle, int layer);
    void SetTrigger(ColliderHandle handle, bool isTrigger);
    // Disabling removes the collider from casts and forgets its overlaps, so enabling it again
    // while it overlaps something counts as a new entry at the next Step.
    void SetEnabled(ColliderHandle handle, bool enabled);
    void* Owner(ColliderHandle handle) const;
    bool IsTrigger(ColliderHandle handle) const;

    // Finds the overlaps that began since the previous Step: each pair is reported once per
    // entry, not while it lasts, and again after it has ended and begun anew. Pairs of two
    // non-trigger colliders are never reported. The span stays valid until the next Step.
    std::span<const TriggerEntry> Step();

    // Nearest hit along the ray within maxDistance (infinity: no limit) on colliders whose layer
    // bit is in layerMask. `direction` need not be unit length; a zero one hits nothing.
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  std::uint32_t layerMask,
                                  TriggerQuery triggers = TriggerQuery::Hit) const;
    // Nearest hit on the segment from `from` to `to` (the ground under a point, a wall between
    // two points).
    std::optional<RayHit> Linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                                   TriggerQuery triggers = TriggerQuery::Hit) const;

    // Number of live colliders.
    std::size_t Count() const;

    // A collider's record (opaque outside the world).
    struct Slot;

private:
    struct Bullet;

    Slot* Find(ColliderHandle handle);
    const Slot* Find(ColliderHandle handle) const;
    void ApplyPose(Slot& slot);
    // Hands the pose to Bullet's object, which only casts and insertion read.
    void SyncBulletPose(const Slot& slot) const;
    void ApplyFilter(Slot& slot);
    void Forget(std::uint32_t index);
    std::optional<RayHit> Cast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                               TriggerQuery triggers) const;

    std::unique_ptr<Bullet> bullet_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t alive_ = 0;
    std::size_t inWorld_ = 0;  // colliders in Bullet's world (enabled ones)
    // Overlapping pairs (lower index first) of the previous and the current Step, kept sorted.
    std::vector<std::uint64_t> previousPairs_;
    std::vector<std::uint64_t> currentPairs_;
    std::vector<TriggerEntry> entries_;
};

}  // namespace engine
