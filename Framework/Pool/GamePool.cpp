// A convenience wrapper over one PoolManager pool of a packaged template.
#include "Framework/Pool/GamePool.h"

#include "Framework/Pool/PoolManager.h"
#include "engine/core/Log.h"

namespace Kestrel {

GamePool::GamePool(const std::string& name, eAssetType type, AssetManager& assets)
    : templateName(name), templateObj(assets.LoadFromResource<TemplateAsset>(type, name)) {
    if (!templateObj) {
        engine::Log::Error("GamePool: no template " +
                           PathUtils::GetResourceResourcePath(type, name));
    }
    // AddPool refuses a name that is taken, so an old pool has to go before Get can add one with
    // this template.
    if (PoolManager::inst()->HasPool(name)) PoolManager::inst()->Dispose(name);
}

engine::Transform* GamePool::Get(engine::Transform* parent, const glm::vec3& localPosition,
                                 const std::function<void(engine::Transform&)>& onReset) {
    if (!templateObj) return nullptr;
    PoolManager& manager = *PoolManager::inst();
    // Checked on each call, because the pool may have been disposed since the last one.
    if (!manager.HasPool(templateName)) manager.AddPool(templateName, templateObj);
    engine::Transform* t = manager.Spawn(templateName);
    if (!t) return nullptr;
    engine::SceneObject& object = t->sceneObject();
    // A copy that the pool hands out again is listed again, so one object can have several
    // entries.
    gos.emplace_back(&object);
    object.SetParent(parent ? &parent->sceneObject() : nullptr, false);
    t->localPosition = localPosition;
    t->localScale = glm::vec3(1.0f);
    // PoolManager finds the pool of a copy by the object's name, so a name changed during earlier
    // use is restored.
    object.SetName(templateName);
    object.SetActive(true);
    // Runs last, so the callback can override the position, scale, name and active state set
    // above.
    if (onReset) onReset(*t);
    return t;
}

void GamePool::Unspawn(engine::Transform* t, const std::string& name) {
    PoolManager& manager = *PoolManager::inst();
    if (!manager.HasPool(name)) {
        engine::Log::Error("Not in pool!");
        return;
    }
    manager.GetPool(name)->Despawn(t);
}

void GamePool::Dispose(bool destroyPool) {
    // This covers copies already returned to the pool as well, since Unspawn doesn't take them out
    // of `gos`.
    for (auto& go : gos) {
        if (go) engine::Destroy(go.get());
    }
    gos.clear();
    if (destroyPool) PoolManager::inst()->Dispose(templateName);
}

}  // namespace Kestrel
