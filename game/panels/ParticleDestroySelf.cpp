// Returns a pooled effect to the effect pool once it has played.
#include "game/panels/ParticleDestroySelf.h"

#include "engine/content/ComponentRegistry.h"
#include "game/panels/VFX.h"

void ParticleDestroySelf::OnEnable() {
    // The pool keeps idle copies inactive under its own object: only a spawned copy counts down.
    if (VFX::pool && VFX::pool->IsSpawned(&sceneObject())) StartRoutine(ReturnAfterPlay());
}

engine::Routine ParticleDestroySelf::ReturnAfterPlay() {
    co_await engine::WaitForSeconds{duration};
    VFX::inst()->RemoveResources(&transform());
}

void ParticleDestroySelf::RegisterContentType() {
    engine::ComponentRegistry::Register<ParticleDestroySelf>(
        "ParticleDestroySelf",
        [](ParticleDestroySelf& p, const nlohmann::json& f, engine::ContentContext&) {
            p.duration = f.value("duration", p.duration);
        });
}
