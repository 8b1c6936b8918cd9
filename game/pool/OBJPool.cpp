// The goods pool of the factory floor: one spawn pool template per kind of goods.
#include "game/pool/OBJPool.h"

#include <string>

#include "engine/core/Log.h"

void OBJPool::OnInit() {
    engine::SpawnPool* own = GetComponent<engine::SpawnPool>();
    // A pool already on the object is used as it stands: no templates are added to it, so it has
    // to bring its own under the ResourcesTypeName names that GetResources asks for.
    if (!own) {
        own = sceneObject().AddComponent<engine::SpawnPool>();
        // The cast relies on the enum's values running from 0 to kResourcesTypeCount - 1 without
        // gaps.
        for (int i = 0; i < kResourcesTypeCount; ++i) {
            own->AddTemplate(std::string(ResourcesTypeName(static_cast<ResourcesType>(i))));
        }
    }
    pool = own;
}

engine::Transform* OBJPool::GetResources(ResourcesType type, engine::Transform* parent) {
    // Binds the pool here if a caller arrives before OnInit has run.
    if (!pool) OnInit();
    engine::SceneObject* copy = pool->Spawn(std::string(ResourcesTypeName(type)),
                                            parent ? &parent->sceneObject() : nullptr);
    return copy ? &copy->transform() : nullptr;
}

void OBJPool::RemoveResources(engine::Transform* t) {
    if (!pool) OnInit();
    // The null test comes first, so a null transform goes straight to the log and is never
    // dereferenced.
    if (!t || !pool->Despawn(&t->sceneObject())) {
        engine::Log::Error("OBJPool: " + (t ? t->sceneObject().name() : std::string("null")) +
                           " was not taken from the goods pool");
    }
}
