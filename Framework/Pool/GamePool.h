// A convenience wrapper over one PoolManager pool of a packaged template.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Asset/AssetManager.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Kestrel {

class GamePool {
public:
    // Loads template `name` of kind `type` through `assets` and disposes an existing pool of
    // that name. A missing template logs an error naming it; Get then yields null.
    GamePool(const std::string& name, eAssetType type, AssetManager& assets);

    // A copy under `parent` at `localPosition` with unit scale, named after the template,
    // active, after `onReset` ran on it. The pool (unlimited) is added on first use.
    engine::Transform* Get(engine::Transform* parent, const glm::vec3& localPosition,
                           const std::function<void(engine::Transform&)>& onReset = {});
    // Returns a copy to the pool `name`; error "Not in pool!" when there is no such pool.
    static void Unspawn(engine::Transform* t, const std::string& name);
    // Destroys the copies this wrapper handed out and, with `destroyPool`, the pool too.
    void Dispose(bool destroyPool);

    std::string templateName;
    std::shared_ptr<TemplateAsset> templateObj;
    std::vector<engine::Ref<engine::SceneObject>> gos;
};

}  // namespace Kestrel
