// The goods pool of the factory floor: one spawn pool template per kind of goods.
#pragma once

#include "Framework/Core/MonoSingleton.h"
#include "engine/pool/SpawnPool.h"
#include "game/economy/ResourcesType.h"

class OBJPool : public MonoSingleton<OBJPool> {
public:
    // The spawn pool on the singleton's own object. Taken on first use; when the scene gave
    // none, one is added with a template named after each ResourcesType member.
    static inline engine::Ref<engine::SpawnPool> pool;

    void OnInit() override;

    // A copy of the goods template named after `type`, placed under `parent` (null: the scene
    // root). Null when the pool has no such template.
    engine::Transform* GetResources(ResourcesType type, engine::Transform* parent);
    engine::Transform* GetResources(ResourcesType type) { return GetResources(type, nullptr); }
    // Returns the copy to the pool under the singleton's object; a copy the pool did not hand
    // out is logged as an error and left alone.
    void RemoveResources(engine::Transform* t);
};
