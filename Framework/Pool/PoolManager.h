// Name-keyed pools of scene objects for self-removing effects and sounds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Core/Singleton.h"
#include "Framework/Pool/SceneObjectPool.h"

namespace Kestrel {

class PoolManager : public Singleton<PoolManager> {
public:
    // Adds a pool; error "Pool with same name!" (and nothing added) when the name is taken.
    void AddPool(const std::string& name, std::shared_ptr<TemplateAsset> templateAsset,
                 int max = -1);
    bool HasPool(const std::string& name) const;
    // The first pool of that name; error "No pool found!" and null when there is none.
    SceneObjectPool* GetPool(const std::string& name);
    // A copy from the named pool; error "You Must AddPool First!" and null without one.
    engine::Transform* Spawn(const std::string& name);
    // Returns a copy to the pool named like its object; error "No pool found!" without one.
    void Despawn(engine::Transform* t);
    // True when the pool named like the object has it in use; false without such a pool.
    bool HasSpawned(const engine::Transform* t) const;
    // Destroys the copies of every pool (or of the named one) and forgets the pools.
    void Dispose();
    void Dispose(const std::string& name);

    std::vector<std::unique_ptr<SceneObjectPool>> pools;

private:
    SceneObjectPool* Find(const std::string& name) const;
};

}  // namespace Kestrel
