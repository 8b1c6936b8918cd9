// The collision server on Bullet's collision world.
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Layers.h"

namespace engine {
namespace {

// Broadphase groups: colliders only pair with triggers, triggers with everything.
constexpr int kColliderGroup = 1;
constexpr int kTriggerGroup = 2;
constexpr float kMinScale = 1e-4f;
constexpr float kBoxMargin = 0.04f;

btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

glm::vec3 SafeScale(glm::vec3 scale) {
    return glm::max(glm::abs(scale), glm::vec3(kMinScale));
}

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

struct PhysicsWorld::Slot {
    std::uint32_t generation = 1;
    bool alive = false;
    bool inWorld = false;
    bool enabled = true;
    bool isTrigger = false;
    int layer = 0;
    void* owner = nullptr;
    ColliderShape shape;
    glm::vec3 center{0.0f};
    ColliderPose pose;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btConvexInternalShape> btShape;
    ColliderShape::Kind btKind = ColliderShape::Kind::Box;
};

namespace {

// Closest hit that honours layer masks and the trigger query; it reads the slot table through
// the user index Bullet keeps on each object.
struct FilteredClosestRay : btCollisionWorld::ClosestRayResultCallback {
    FilteredClosestRay(const btVector3& from, const btVector3& to, std::uint32_t mask,
                       bool hitTriggers)
        : ClosestRayResultCallback(from, to), mask(mask), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const bool trigger = (proxy->m_collisionFilterGroup & kTriggerGroup) != 0;
        if (trigger && !hitTriggers) return false;
        return (Layers::Bit(object->getUserIndex2()) & mask) != 0;
    }

    std::uint32_t mask;
    bool hitTriggers;
};

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    // Every collider moves or may move: Bullet would otherwise skip pairs of sleeping objects.
    bullet_->world.setForceUpdateAllAabbs(true);
}

PhysicsWorld::~PhysicsWorld() {
    for (Slot& slot : slots_) {
        if (slot.inWorld) bullet_->world.removeCollisionObject(slot.object.get());
    }
}

ColliderHandle PhysicsWorld::Create(const ColliderDesc& desc) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.alive = true;
    slot.enabled = desc.enabled;
    slot.isTrigger = desc.isTrigger;
    slot.layer = std::clamp(desc.layer, 0, Layers::kCount - 1);
    slot.owner = desc.owner;
    slot.shape = desc.shape;
    slot.center = desc.center;
    slot.pose = desc.pose;
    if (!slot.object) slot.object = std::make_unique<btCollisionObject>();
    slot.object->setUserIndex(static_cast<int>(index));
    slot.object->setUserIndex2(slot.layer);
    slot.object->setActivationState(DISABLE_DEACTIVATION);
    ++alive_;
    SetShape(ColliderHandle(index, slot.generation), desc.shape, desc.center);
    ApplyFilter(slot);
    return ColliderHandle(index, slot.generation);
}

void PhysicsWorld::Destroy(ColliderHandle handle) {
    Slot* slot = Find(handle);
    if (!slot) return;
    if (slot->inWorld) bullet_->world.removeCollisionObject(slot->object.get());
    slot->inWorld = false;
    slot->alive = false;
    slot->owner = nullptr;
    // A new generation makes every copy of the old handle stale.
    ++slot->generation;
    if (slot->generation == 0) slot->generation = 1;
    Forget(handle.index_);
    freeSlots_.push_back(handle.index_);
    --alive_;
}

bool PhysicsWorld::IsAlive(ColliderHandle handle) const {
    return Find(handle) != nullptr;
}

void PhysicsWorld::SetPose(ColliderHandle handle, const ColliderPose& pose) {
    Slot* slot = Find(handle);
    if (!slot) return;
    const bool rescaled = slot->pose.scale != pose.scale;
    slot->pose = pose;
    if (rescaled) {
        SetShape(handle, slot->shape, slot->center);
    } else {
        ApplyPose(*slot);
    }
}

void PhysicsWorld::SetShape(ColliderHandle handle, const ColliderShape& shape, glm::vec3 center) {
    Slot* slot = Find(handle);
    if (!slot) return;
    slot->shape = shape;
    slot->center = center;
    const glm::vec3 scale = SafeScale(slot->pose.scale);
    const bool kindChanged = !slot->btShape || slot->btKind != shape.kind;
    // Bullet caches a collision algorithm per pair by shape type, so a new type of shape goes
    // back into the world afresh.
    const bool reinsert = kindChanged && slot->inWorld;
    if (reinsert) {
        bullet_->world.removeCollisionObject(slot->object.get());
        slot->inWorld = false;
    }
    if (shape.kind == ColliderShape::Kind::Box) {
        const glm::vec3 half = glm::max(glm::abs(shape.halfExtents) * scale, glm::vec3(kMinScale));
        // A box keeps its size whatever the margin; a small one needs a small margin for GJK.
        const float margin = std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z}));
        if (kindChanged) slot->btShape = std::make_unique<btBoxShape>(ToBt(half));
        auto* box = static_cast<btBoxShape*>(slot->btShape.get());
        box->setMargin(0.0f);
        box->setImplicitShapeDimensions(ToBt(half));
        box->setMargin(margin);
    } else {
        const float largest = std::max({scale.x, scale.y, scale.z});
        const float radius = std::max(std::abs(shape.radius) * largest, kMinScale);
        if (kindChanged) slot->btShape = std::make_unique<btSphereShape>(radius);
        static_cast<btSphereShape*>(slot->btShape.get())->setUnscaledRadius(radius);
    }
    slot->btKind = shape.kind;
    slot->object->setCollisionShape(slot->btShape.get());
    ApplyPose(*slot);
    if (reinsert) ApplyFilter(*slot);
}

void PhysicsWorld::SetLayer(ColliderHandle handle, int layer) {
    Slot* slot = Find(handle);
    if (!slot) return;
    slot->layer = std::clamp(layer, 0, Layers::kCount - 1);
    slot->object->setUserIndex2(slot->layer);
}

void PhysicsWorld::SetTrigger(ColliderHandle handle, bool isTrigger) {
    Slot* slot = Find(handle);
    if (!slot || slot->isTrigger == isTrigger) return;
    slot->isTrigger = isTrigger;
    Forget(handle.index_);
    ApplyFilter(*slot);
}

void PhysicsWorld::SetEnabled(ColliderHandle handle, bool enabled) {
    Slot* slot = Find(handle);
    if (!slot || slot->enabled == enabled) return;
    slot->enabled = enabled;
    if (!enabled) Forget(handle.index_);
    ApplyFilter(*slot);
}

void* PhysicsWorld::Owner(ColliderHandle handle) const {
    const Slot* slot = Find(handle);
    return slot ? slot->owner : nullptr;
}

bool PhysicsWorld::IsTrigger(ColliderHandle handle) const {
    const Slot* slot = Find(handle);
    return slot && slot->isTrigger;
}

std::size_t PhysicsWorld::Count() const {
    return alive_;
}

std::span<const TriggerEntry> PhysicsWorld::Step() {
    bullet_->world.performDiscreteCollisionDetection();

    currentPairs_.clear();
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        for (int c = 0; c < manifold->getNumContacts() && !touching; ++c) {
            touching = manifold->getContactPoint(c).getDistance() <= 0.0f;
        }
        if (!touching) continue;
        const auto a = static_cast<std::uint32_t>(manifold->getBody0()->getUserIndex());
        const auto b = static_cast<std::uint32_t>(manifold->getBody1()->getUserIndex());
        currentPairs_.push_back(PairKey(a, b));
    }
    std::sort(currentPairs_.begin(), currentPairs_.end());
    currentPairs_.erase(std::unique(currentPairs_.begin(), currentPairs_.end()),
                        currentPairs_.end());

    entries_.clear();
    auto previous = previousPairs_.begin();
    for (std::uint64_t key : currentPairs_) {
        while (previous != previousPairs_.end() && *previous < key) ++previous;
        if (previous != previousPairs_.end() && *previous == key) continue;
        const auto a = static_cast<std::uint32_t>(key >> 32);
        const auto b = static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
        entries_.push_back(
            {ColliderHandle(a, slots_[a].generation), ColliderHandle(b, slots_[b].generation)});
    }
    previousPairs_.swap(currentPairs_);
    return entries_;
}

std::optional<RayHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            TriggerQuery triggers) const {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || alive_ == 0) return std::nullopt;
    const glm::vec3 unit = direction / length;
    float reach = maxDistance;
    if (!std::isfinite(reach)) {
        // An unlimited ray only has to cross the space the colliders occupy; a short segment
        // keeps Bullet's hit fraction precise.
        btVector3 low, high;
        bullet_->broadphase.getBroadphaseAabb(low, high);
        const glm::vec3 centre = ToGlm((low + high) * 0.5f);
        reach = glm::length(origin - centre) + 0.5f * glm::length(ToGlm(high - low)) + 1.0f;
    }
    return Cast(origin, origin + unit * reach, layerMask, triggers);
}

std::optional<RayHit> PhysicsWorld::Linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                                             TriggerQuery triggers) const {
    if (from == to || alive_ == 0) return std::nullopt;
    return Cast(from, to, layerMask, triggers);
}

std::optional<RayHit> PhysicsWorld::Cast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                                         TriggerQuery triggers) const {
    FilteredClosestRay callback(ToBt(from), ToBt(to), layerMask, triggers == TriggerQuery::Hit);
    bullet_->world.rayTest(ToBt(from), ToBt(to), callback);
    if (!callback.hasHit()) return std::nullopt;
    const auto index = static_cast<std::uint32_t>(callback.m_collisionObject->getUserIndex());
    const Slot& slot = slots_[index];
    RayHit hit;
    hit.collider = ColliderHandle(index, slot.generation);
    hit.owner = slot.owner;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * glm::length(to - from);
    return hit;
}

PhysicsWorld::Slot* PhysicsWorld::Find(ColliderHandle handle) {
    if (handle.IsNull() || handle.index_ >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.index_];
    return slot.alive && slot.generation == handle.generation_ ? &slot : nullptr;
}

const PhysicsWorld::Slot* PhysicsWorld::Find(ColliderHandle handle) const {
    return const_cast<PhysicsWorld*>(this)->Find(handle);
}

void PhysicsWorld::ApplyPose(Slot& slot) {
    const glm::vec3 scale = SafeScale(slot.pose.scale);
    const glm::vec3 origin = slot.pose.position + slot.pose.rotation * (slot.center * scale);
    const glm::quat& q = slot.pose.rotation;
    btTransform transform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(origin));
    slot.object->setWorldTransform(transform);
    if (slot.inWorld) bullet_->world.updateSingleAabb(slot.object.get());
}

void PhysicsWorld::ApplyFilter(Slot& slot) {
    btCollisionWorld& world = bullet_->world;
    if (slot.inWorld) world.removeCollisionObject(slot.object.get());
    slot.inWorld = false;
    if (!slot.alive || !slot.enabled) return;
    if (slot.isTrigger) {
        world.addCollisionObject(slot.object.get(), kTriggerGroup, kTriggerGroup | kColliderGroup);
    } else {
        world.addCollisionObject(slot.object.get(), kColliderGroup, kTriggerGroup);
    }
    slot.inWorld = true;
}

void PhysicsWorld::Forget(std::uint32_t index) {
    std::erase_if(previousPairs_, [index](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == index ||
               static_cast<std::uint32_t>(key & 0xFFFFFFFFu) == index;
    });
}

}  // namespace engine
