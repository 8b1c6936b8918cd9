/*
 * Puts a game-time limit on a scene object: AutoDestroy attaches or reuses the behaviour and
 * starts its clock, and the per-frame Tick retires the object through PoolManager or destroys it.
 */
#include "Framework/Effect/AutoDestroyCom.h"

#include "Framework/Pool/PoolManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Kestrel {

AutoDestroyCom* AutoDestroyCom::AutoDestroy(engine::SceneObject& go, float sec) {
    AutoDestroyCom* c = go.GetComponent<AutoDestroyCom>();
    if (!c) c = go.AddComponent<AutoDestroyCom>();
    c->duration = sec;
    c->Reset();
    return c;
}

void AutoDestroyCom::Reset() {
    startTime = static_cast<float>(engine::Time::time());
}

void AutoDestroyCom::Tick() {
    if (duration <= 0 || IsPendingDestroy()) return;
    // With a start at 10 and a duration of 2, a tick at exactly 12 still waits.
    if (engine::Time::time() - startTime <= duration) return;
    engine::SceneObject& go = sceneObject();
    PoolManager& pools = *PoolManager::inst();
    if (pools.HasPool(go.name())) {
        if (pools.HasSpawned(&go.transform())) {
            pools.Despawn(&go.transform());
        } else {
            go.SetActive(false);
        }
        // An expired timer left on a pooled object would end it again once it is reused and ticks.
        engine::Destroy(this);
        return;
    }
    engine::Log::Info(go.name());
    engine::Destroy(&go);
}

}  // namespace Kestrel
