// Named effects made from packaged templates.
#include "Framework/Effect/EffectManager.h"

#include "Framework/Asset/AssetManager.h"

namespace Kestrel {

bool EffectManager::IsInited() {
    return assetMgr && assetMgr->IsInited();
}

void EffectManager::Dispose() {
    for (auto& [name, effect] : effects_) {
        // Entries whose reference is already empty have nothing left to destroy.
        if (effect) engine::Destroy(effect.get());
    }
    effects_.clear();
}

engine::SceneObject* EffectManager::CreateEffect(const std::string& name,
                                                 engine::SceneObject* parent) {
    if (!assetMgr) return nullptr;
    auto asset = assetMgr->LoadFromResource<TemplateAsset>(eAssetType::Template, name);
    if (!asset) return nullptr;
    // The earlier effect goes only after the new template has loaded, so a failed load leaves it
    // in place. Without this call the assignment below would overwrite the reference and leave the
    // old object in the scene.
    DestroyEffect(name);
    engine::SceneObject* effect = asset->Instantiate(parent);
    effects_[name] = effect;
    return effect;
}

engine::SceneObject* EffectManager::GetEffect(const std::string& name) const {
    auto found = effects_.find(name);
    return found == effects_.end() ? nullptr : found->second.get();
}

void EffectManager::DestroyEffect(const std::string& name) {
    auto found = effects_.find(name);
    if (found == effects_.end()) return;
    if (found->second) engine::Destroy(found->second.get());
    // The entry is erased even when its reference is empty, so no stale name stays in the map.
    effects_.erase(found);
}

}  // namespace Kestrel
