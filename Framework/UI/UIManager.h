// The panel manager of the registry; this much finds or makes the persistent "UIRoot" that panels
// hang under. Panels, masks and the UI camera are added with the panel code.
#pragma once

#include "Framework/Core/IMgr.h"
#include "Framework/UI/eUIType.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Kestrel {

class AssetManager;
class CacheManager;

class UIManager : public IMgr {
public:
    // The managers are not owned; `matchType` is stored only.
    UIManager(AssetManager* assetMgr, CacheManager* cacheMgr, eUIType uiType,
              eUIMatchType matchType)
        : assetMgr(assetMgr), cacheMgr(cacheMgr), uiType(uiType), matchType(matchType) {}

    // Finds an object named "UIRoot" in the loaded scenes, or creates a persistent one.
    void Init() override;
    // True once the asset manager is ready and the UI root exists.
    bool IsInited() override;
    bool CanSkip() override { return false; }
    void Dispose() override {}

    engine::SceneObject* GetUIRoot() const { return uiRoot.get(); }

    AssetManager* assetMgr = nullptr;
    CacheManager* cacheMgr = nullptr;
    eUIType uiType;
    eUIMatchType matchType;
    engine::Ref<engine::SceneObject> uiRoot;
};

}  // namespace Kestrel
