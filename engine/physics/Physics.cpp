// The scene's physics: keeps the enabled colliders in step with their transforms and delivers
// trigger entries to components.
#include "engine/physics/Physics.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

struct State {
    // Left alive until exit on purpose: components destroyed during static teardown still
    // unregister from it.
    PhysicsWorld* world = new PhysicsWorld();
    std::vector<Collider*> enabled;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        Engine::AddSystem(FramePhase::FixedStep, [] { Physics::FixedStep(); });
        return s;
    }();
    return *state;
}

bool Live(const Collider* c) {
    return c && !c->IsPendingDestroy() && c->isActiveAndEnabled();
}

// Tells every enabled component of `object` that `other` entered; each handler is guarded so
// one failure does not swallow the other notices.
void Notify(SceneObject& object, Collider& other) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsPendingDestroy() || !c->isActiveAndEnabled()) continue;
        try {
            c->OnTriggerEnter(other);
        } catch (const std::exception& e) {
            Log::Error("OnTriggerEnter of " + object.name() + " failed: " + e.what());
        }
    }
}

}  // namespace

PhysicsWorld& Physics::World() {
    return *S().world;
}

void Physics::Register(Collider& collider) {
    State& s = S();
    if (collider.listIndex_ == kNotListed || collider.listIndex_ >= s.enabled.size() ||
        s.enabled[collider.listIndex_] != &collider) {
        collider.listIndex_ = s.enabled.size();
        s.enabled.push_back(&collider);
    }
    s.world->SetEnabled(collider.handle_, true);
    collider.Sync();
}

void Physics::Unregister(Collider& collider) {
    State& s = S();
    const std::size_t i = collider.listIndex_;
    if (i < s.enabled.size() && s.enabled[i] == &collider) {
        s.enabled[i] = s.enabled.back();
        s.enabled[i]->listIndex_ = i;
        s.enabled.pop_back();
    }
    collider.listIndex_ = kNotListed;
    s.world->SetEnabled(collider.handle_, false);
}

void Physics::SyncAll() {
    for (Collider* c : S().enabled) c->Sync();
}

void Physics::FixedStep() {
    SyncAll();
    State& s = S();
    for (const TriggerEntry& entry : s.world->Step()) {
        // An earlier handler of this step may have disabled or destroyed either side (a machine
        // closing its trigger as it takes the first rubber): such a pair no longer enters.
        auto* a = static_cast<Collider*>(s.world->Owner(entry.a));
        auto* b = static_cast<Collider*>(s.world->Owner(entry.b));
        if (!Live(a) || !Live(b)) continue;
        Notify(a->sceneObject(), *b);
        if (!Live(a) || !Live(b)) continue;
        Notify(b->sceneObject(), *a);
    }
}

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           std::uint32_t layerMask, TriggerQuery triggers) {
    SyncAll();
    return ToHit(World().Raycast(origin, direction, maxDistance, layerMask, triggers));
}

std::optional<RaycastHit> Physics::Linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask,
                                            TriggerQuery triggers) {
    SyncAll();
    return ToHit(World().Linecast(from, to, layerMask, triggers));
}

std::optional<RaycastHit> Physics::ToHit(const std::optional<RayHit>& hit) {
    if (!hit) return std::nullopt;
    auto* collider = static_cast<Collider*>(hit->owner);
    if (!collider) return std::nullopt;
    return RaycastHit{collider, &collider->sceneObject(), hit->point, hit->normal, hit->distance};
}

}  // namespace engine
