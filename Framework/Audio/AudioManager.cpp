// The audio manager of the registry.
#include "Framework/Audio/AudioManager.h"

#include "Framework/Asset/AssetManager.h"
#include "engine/core/World.h"

namespace Kestrel {

namespace {

engine::SceneObject* FindOrCreatePersistent(const std::string& name) {
    if (engine::SceneObject* existing = engine::World::Get().Find(name)) return existing;
    engine::SceneObject* object = engine::SceneObject::Create(name);
    engine::DontDestroyOnLoad(object);
    return object;
}

}  // namespace

void AudioManager::Init() {
    ear = FindOrCreatePersistent("ear");
    soundRoot = FindOrCreatePersistent("soundRoot");
}

bool AudioManager::IsInited() {
    return assetMgr && assetMgr->IsInited() && saveMgr && saveMgr->IsInited();
}

void AudioManager::Dispose() {
    if (ear) engine::Destroy(ear.get());
    if (soundRoot) engine::Destroy(soundRoot.get());
    ear.reset();
    soundRoot.reset();
}

}  // namespace Kestrel
