// The collision server on Bullet's collision world.
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/physics/Layers.h"

namespace engine {
namespace {

// Broadphase groups: colliders only pair with triggers, triggers with everything.
constexpr int kColliderGroup = 1;
constexpr int kTriggerGroup = 2;
constexpr float kMinScale = 1e-4f;
constexpr float kBoxMargin = 0.04f;
// The sweep-and-prune broadphase quantizes bounds within this reach of the origin (objects
// beyond it are clamped to its edge: still paired conservatively) and holds this many colliders.
constexpr float kWorldReach = 10000.0f;
constexpr unsigned kMaxColliders = 16384;
// How far a collider may move before the broadphase hears of it.
constexpr float kBroadSlack = 0.25f;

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
    // Sweep and prune: a small move shifts a few sorted end points, where a tree re-inserts
    // the leaf. Casts test the colliders one by one instead of through a ray accelerator, after
    // a bounds check of their own.
    bt32BitAxisSweep3 broadphase{btVector3(-kWorldReach, -kWorldReach, -kWorldReach),
                                 btVector3(kWorldReach, kWorldReach, kWorldReach), kMaxColliders,
                                 nullptr, true};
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
    // The shape as it stands in the world, for the overlap tests: a box's centre, axes and
    // half extents, or a sphere's centre and radius.
    glm::vec3 worldCenter{0.0f};
    glm::mat3 worldAxes{1.0f};
    glm::vec3 worldHalf{0.5f};
    float worldRadius = 0.5f;
    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};
    // What the broadphase holds: the bounds widened, so that small moves need no update.
    glm::vec3 broadMin{0.0f}, broadMax{0.0f};
    bool broadValid = false;
    mutable bool transformStale = false;  // Bullet's copy of the pose, needed by casts only
};

namespace {

// Closest hit that honours layer masks and the trigger query; it reads the slot table through
// the user index Bullet keeps on each object.
struct FilteredClosestRay : btCollisionWorld::ClosestRayResultCallback {
    FilteredClosestRay(const btVector3& from, const btVector3& to, std::uint32_t mask,
                       bool hitTriggers, const std::vector<PhysicsWorld::Slot>& slots)
        : ClosestRayResultCallback(from, to),
          mask(mask),
          hitTriggers(hitTriggers),
          slots(slots),
          origin(ToGlm(from)),
          reach(ToGlm(to) - ToGlm(from)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const bool trigger = (proxy->m_collisionFilterGroup & kTriggerGroup) != 0;
        if (trigger && !hitTriggers) return false;
        if ((Layers::Bit(object->getUserIndex2()) & mask) == 0) return false;
        return SegmentMeetsBounds(slots[static_cast<std::size_t>(object->getUserIndex())]);
    }

    // The slab test of the segment against the collider's bounds (a little widened).
    bool SegmentMeetsBounds(const PhysicsWorld::Slot& slot) const;

    std::uint32_t mask;
    bool hitTriggers;
    const std::vector<PhysicsWorld::Slot>& slots;
    glm::vec3 origin;
    glm::vec3 reach;
};

bool FilteredClosestRay::SegmentMeetsBounds(const PhysicsWorld::Slot& slot) const {
    constexpr float kSlack = 1e-3f;
    float enter = 0.0f, leave = 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float low = slot.boundsMin[k] - kSlack, high = slot.boundsMax[k] + kSlack;
        if (std::abs(reach[k]) < 1e-12f) {
            if (origin[k] < low || origin[k] > high) return false;
            continue;
        }
        float t0 = (low - origin[k]) / reach[k];
        float t1 = (high - origin[k]) / reach[k];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

using Slot = PhysicsWorld::Slot;

// Whether two oriented boxes overlap or touch: the separating-axis test on the 15 axes (the
// faces of each and the cross products of their edges).
bool BoxesOverlap(const Slot& a, const Slot& b) {
    // Added to the absolute rotation terms so near-parallel edges give no false separation.
    constexpr float kParallel = 1e-6f;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.worldAxes[i], b.worldAxes[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallel;
        }
    }
    const glm::vec3 d = b.worldCenter - a.worldCenter;
    const float t[3] = {glm::dot(d, a.worldAxes[0]), glm::dot(d, a.worldAxes[1]),
                        glm::dot(d, a.worldAxes[2])};
    const glm::vec3& ea = a.worldHalf;
    const glm::vec3& eb = b.worldHalf;
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(along) > ra + eb[j]) return false;
    }
    // Axis a_i x b_j, with (i1, i2) and (j1, j2) the other two axes of each box.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(along) > ra + rb) return false;
        }
    }
    return true;
}

bool BoxSphereOverlap(const Slot& box, const Slot& sphere) {
    const glm::vec3 d = sphere.worldCenter - box.worldCenter;
    const glm::vec3 local(glm::dot(d, box.worldAxes[0]), glm::dot(d, box.worldAxes[1]),
                          glm::dot(d, box.worldAxes[2]));
    const glm::vec3 outside = local - glm::clamp(local, -box.worldHalf, box.worldHalf);
    return glm::dot(outside, outside) <= sphere.worldRadius * sphere.worldRadius;
}

// Whether two colliders overlap or touch.
bool Overlap(const Slot& a, const Slot& b) {
    using K = ColliderShape::Kind;
    if (a.btKind == K::Sphere && b.btKind == K::Sphere) {
        const glm::vec3 d = a.worldCenter - b.worldCenter;
        const float reach = a.worldRadius + b.worldRadius;
        return glm::dot(d, d) <= reach * reach;
    }
    if (a.btKind == K::Sphere) return BoxSphereOverlap(b, a);
    if (b.btKind == K::Sphere) return BoxSphereOverlap(a, b);
    return BoxesOverlap(a, b);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {}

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
    if (slot->inWorld) {
        bullet_->world.removeCollisionObject(slot->object.get());
        --inWorld_;
    }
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
        --inWorld_;
    }
    if (shape.kind == ColliderShape::Kind::Box) {
        const glm::vec3 half = glm::max(glm::abs(shape.halfExtents) * scale, glm::vec3(kMinScale));
        // A box keeps its size whatever the margin; a small one needs a small margin for GJK.
        const float margin = std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z}));
        slot->worldHalf = half;
        if (kindChanged) slot->btShape = std::make_unique<btBoxShape>(ToBt(half));
        auto* box = static_cast<btBoxShape*>(slot->btShape.get());
        box->setMargin(0.0f);
        box->setImplicitShapeDimensions(ToBt(half));
        box->setMargin(margin);
    } else {
        const float largest = std::max({scale.x, scale.y, scale.z});
        const float radius = std::max(std::abs(shape.radius) * largest, kMinScale);
        slot->worldRadius = radius;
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
    // Every move already updated its collider's bounds, so the broadphase only pairs up the
    // bounds that overlap; each candidate pair is then tested on its exact shapes. No contact
    // manifolds are built: triggers only need to know whether two shapes touch.
    bullet_->broadphase.calculateOverlappingPairs(&bullet_->dispatcher);
    currentPairs_.clear();
    const btBroadphasePairArray& pairs =
        bullet_->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto* objectA =
            static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* objectB =
            static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        const auto a = static_cast<std::uint32_t>(objectA->getUserIndex());
        const auto b = static_cast<std::uint32_t>(objectB->getUserIndex());
        if (!Overlap(slots_[a], slots_[b])) continue;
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
        glm::vec3 low(std::numeric_limits<float>::max());
        glm::vec3 high(std::numeric_limits<float>::lowest());
        for (const Slot& slot : slots_) {
            if (!slot.inWorld) continue;
            low = glm::min(low, slot.boundsMin);
            high = glm::max(high, slot.boundsMax);
        }
        if (low.x > high.x) return std::nullopt;
        const glm::vec3 centre = (low + high) * 0.5f;
        reach = glm::length(origin - centre) + 0.5f * glm::length(high - low) + 1.0f;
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
    for (const Slot& slot : slots_) {
        if (slot.inWorld) SyncBulletPose(slot);
    }
    FilteredClosestRay callback(ToBt(from), ToBt(to), layerMask, triggers == TriggerQuery::Hit,
                                slots_);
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
    const glm::quat& q = slot.pose.rotation;
    const glm::vec3 origin = slot.center == glm::vec3(0.0f)
                                 ? slot.pose.position
                                 : slot.pose.position + q * (slot.center * scale);
    slot.worldCenter = origin;
    slot.transformStale = true;
    glm::vec3 extent(slot.worldRadius);
    if (slot.btKind == ColliderShape::Kind::Box) {
        slot.worldAxes = glm::mat3_cast(q);
        const glm::mat3& a = slot.worldAxes;
        for (int k = 0; k < 3; ++k) {
            extent[k] = std::abs(a[0][k]) * slot.worldHalf.x +
                        std::abs(a[1][k]) * slot.worldHalf.y + std::abs(a[2][k]) * slot.worldHalf.z;
        }
    }
    slot.boundsMin = origin - extent;
    slot.boundsMax = origin + extent;
    if (!slot.inWorld) return;
    if (slot.broadValid && glm::all(glm::greaterThanEqual(slot.boundsMin, slot.broadMin)) &&
        glm::all(glm::lessThanEqual(slot.boundsMax, slot.broadMax))) {
        return;
    }
    // Pairs come from these wider bounds and are then tested on the exact shapes.
    slot.broadMin = slot.boundsMin - glm::vec3(kBroadSlack);
    slot.broadMax = slot.boundsMax + glm::vec3(kBroadSlack);
    slot.broadValid = true;
    bullet_->broadphase.setAabb(slot.object->getBroadphaseHandle(), ToBt(slot.broadMin),
                                ToBt(slot.broadMax), &bullet_->dispatcher);
}

void PhysicsWorld::SyncBulletPose(const Slot& slot) const {
    if (!slot.transformStale) return;
    const glm::quat& q = slot.pose.rotation;
    slot.object->setWorldTransform(
        btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(slot.worldCenter)));
    slot.transformStale = false;
}

void PhysicsWorld::ApplyFilter(Slot& slot) {
    btCollisionWorld& world = bullet_->world;
    if (slot.inWorld) {
        world.removeCollisionObject(slot.object.get());
        --inWorld_;
    }
    slot.inWorld = false;
    if (!slot.alive || !slot.enabled) return;
    if (inWorld_ + 1 >= kMaxColliders) {
        throw std::runtime_error("physics: more than " + std::to_string(kMaxColliders - 2) +
                                 " enabled colliders");
    }
    ++inWorld_;
    SyncBulletPose(slot);
    slot.broadValid = false;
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
