// A named pool of copies of one template, optionally limited in size.
#include "Framework/Pool/SceneObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/pool/IPoolNotice.h"

namespace Kestrel {

namespace {

// Compares object addresses, not names, because all copies of a pool share one name.
bool Holds(const std::vector<SceneObjectPool::Handle>& list, const engine::SceneObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const auto& h) { return h.get() == o; });
}

}  // namespace

SceneObjectPool::SceneObjectPool(std::string name, std::shared_ptr<TemplateAsset> templateAsset,
                                 int max)
    : name(std::move(name)), templateAsset(std::move(templateAsset)), max(max) {}

engine::Transform* SceneObjectPool::Spawn() {
    engine::SceneObject* copy = nullptr;
    bool fromIdle = false;
    // Empty handles are dropped first so that they don't count towards `max`.
    std::erase_if(usingObjects, [](const Handle& h) { return !h; });
    // With max 3, one idle and two in use, the idle copy is taken; with none idle and three in
    // use, the one in use longest is taken.
    if (max != -1 && int(cachedObjects.size() + usingObjects.size()) >= max) {
        std::erase_if(cachedObjects, [](const Handle& h) { return !h; });
        if (!cachedObjects.empty()) {
            copy = cachedObjects.front().get();
            fromIdle = true;
        } else if (!usingObjects.empty()) {
            copy = usingObjects.front().get();
            usingObjects.erase(usingObjects.begin());
            // Switched off here so that the SetActive(true) below is a real change for a copy that
            // was still active.
            copy->SetActive(false);
        }
    }
    if (!copy) {
        std::erase_if(cachedObjects, [](const Handle& h) { return !h; });
        if (!cachedObjects.empty()) {
            copy = cachedObjects.front().get();
            fromIdle = true;
        } else {
            // Without a template the pool still works, handing out plain objects that carry its
            // name.
            copy = templateAsset ? templateAsset->Instantiate() : engine::SceneObject::Create(name);
            copy->SetName(name);
            // Copies stay in this list whether idle or in use, which is how Dispose reaches both.
            spawnedObjects.emplace_back(copy);
        }
    }
    // The chosen idle copy is still at the front, as nothing has touched the list since it was
    // picked.
    if (fromIdle) cachedObjects.erase(cachedObjects.begin());
    // Appending keeps the list in order of hand-out, so its front is the oldest copy in use.
    usingObjects.emplace_back(copy);
    copy->SetActive(true);
    engine::SendPoolSpawn(*copy);
    return &copy->transform();
}

void SceneObjectPool::Despawn(engine::Transform* t) {
    engine::SceneObject* object = t ? &t->sceneObject() : nullptr;
    // A null transform must match nothing, not even a handle that is empty.
    auto it = std::find_if(usingObjects.begin(), usingObjects.end(),
                           [object](const Handle& h) { return object && h.get() == object; });
    if (it == usingObjects.end()) {
        engine::Log::Error("No found in pool!");
        return;
    }
    usingObjects.erase(it);
    cachedObjects.emplace_back(object);
    // The notice goes out while the object is still active; deactivation comes after it.
    engine::SendPoolUnSpawn(*object);
    object->SetActive(false);
}

bool SceneObjectPool::HasSpawned(const engine::Transform* t) const {
    return t && Holds(usingObjects, &t->sceneObject());
}

void SceneObjectPool::Dispose() {
    for (auto& h : spawnedObjects) {
        if (h) engine::Destroy(h.get());
    }
    spawnedObjects.clear();
    usingObjects.clear();
    cachedObjects.clear();
}

}  // namespace Kestrel
