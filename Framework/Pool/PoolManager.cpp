// Name-keyed pools of scene objects for self-removing effects and sounds.
#include "Framework/Pool/PoolManager.h"

#include "engine/core/Log.h"

namespace Kestrel {

// Silent search that the other methods build on; each caller decides whether a miss is an error.
// The pointer stays owned by `pools` and is valid until that pool is disposed.
SceneObjectPool* PoolManager::Find(const std::string& name) const {
    for (const auto& p : pools) {
        if (p->GetName() == name) return p.get();
    }
    return nullptr;
}

void PoolManager::AddPool(const std::string& name, std::shared_ptr<TemplateAsset> templateAsset,
                          int max) {
    if (Find(name)) {
        engine::Log::Error("Pool with same name!");
        return;
    }
    pools.push_back(std::make_unique<SceneObjectPool>(name, std::move(templateAsset), max));
}

bool PoolManager::HasPool(const std::string& name) const {
    return Find(name) != nullptr;
}

SceneObjectPool* PoolManager::GetPool(const std::string& name) {
    SceneObjectPool* pool = Find(name);
    if (!pool) engine::Log::Error("No pool found!");
    return pool;
}

engine::Transform* PoolManager::Spawn(const std::string& name) {
    SceneObjectPool* pool = Find(name);
    if (!pool) {
        engine::Log::Error("You Must AddPool First!");
        return nullptr;
    }
    return pool->Spawn();
}

void PoolManager::Despawn(engine::Transform* t) {
    // The object's current name is the key: a copy renamed from "spark" to "spark2" is looked up
    // under "spark2". A null transform takes the same error path as an unknown name.
    SceneObjectPool* pool = t ? Find(t->sceneObject().name()) : nullptr;
    if (!pool) {
        engine::Log::Error("No pool found!");
        return;
    }
    pool->Despawn(t);
}

bool PoolManager::HasSpawned(const engine::Transform* t) const {
    SceneObjectPool* pool = t ? Find(t->sceneObject().name()) : nullptr;
    return pool && pool->HasSpawned(t);
}

void PoolManager::Dispose() {
    // Dropping a pool doesn't destroy its scene objects, so each pool must be disposed before the
    // list is cleared.
    for (auto& p : pools) p->Dispose();
    pools.clear();
}

void PoolManager::Dispose(const std::string& name) {
    for (auto it = pools.begin(); it != pools.end(); ++it) {
        if ((*it)->GetName() == name) {
            (*it)->Dispose();
            pools.erase(it);
            // The erase has invalidated `it`, so the loop must not go on.
            return;
        }
    }
}

}  // namespace Kestrel
