// A named pool of copies of one template, optionally limited in size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Asset/Resources.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Kestrel {

class SceneObjectPool {
public:
    using Handle = engine::Ref<engine::SceneObject>;

    // `max` -1 means unlimited.
    SceneObjectPool(std::string name, std::shared_ptr<TemplateAsset> templateAsset, int max = -1);

    const std::string& GetName() const { return name; }
    // A copy, active, after its components got OnPoolSpawn. With `max` reached the oldest copy
    // in use is taken back and handed out again. New copies are named after the pool.
    engine::Transform* Spawn();
    // Takes a copy back (OnPoolUnSpawn, then deactivated); error "No found in pool!" when it
    // is not in use.
    void Despawn(engine::Transform* t);
    bool HasSpawned(const engine::Transform* t) const;
    // Destroys every copy this pool made.
    void Dispose();

    std::string name;
    std::shared_ptr<TemplateAsset> templateAsset;
    std::vector<Handle> cachedObjects;
    std::vector<Handle> usingObjects;
    std::vector<Handle> spawnedObjects;
    int max = -1;
};

}  // namespace Kestrel
