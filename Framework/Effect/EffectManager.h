// Named effects made from packaged templates through the asset manager.
#pragma once

#include <map>
#include <string>

#include "Framework/Core/IMgr.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Kestrel {

class AssetManager;

class EffectManager : public IMgr {
public:
    // `assetMgr` reads the effect templates and decides readiness; not owned.
    explicit EffectManager(AssetManager* assetMgr) : assetMgr(assetMgr) {}

    void Init() override {}
    bool IsInited() override;
    bool CanSkip() override { return false; }
    // Destroys every effect still alive.
    void Dispose() override;

    // Instantiates the template of that name (asset kind Template) under `parent` and keeps it
    // under `name`, replacing (and destroying) an earlier effect of that name. Null when there is
    // no such template.
    engine::SceneObject* CreateEffect(const std::string& name,
                                      engine::SceneObject* parent = nullptr);
    // The live effect of that name, or null.
    engine::SceneObject* GetEffect(const std::string& name) const;
    void DestroyEffect(const std::string& name);

    AssetManager* assetMgr = nullptr;

private:
    std::map<std::string, engine::Ref<engine::SceneObject>> effects_;
};

}  // namespace Kestrel
