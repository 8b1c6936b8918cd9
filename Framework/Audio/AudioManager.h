// The audio manager of the registry: makes the persistent "ear" and "soundRoot" objects; music and
// pooled sound effects are added with the audio code.
#pragma once

#include "Framework/Core/IMgr.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Kestrel {

class AssetManager;

class AudioManager : public IMgr {
public:
    // Neither manager is owned; both decide readiness.
    AudioManager(AssetManager* assetMgr, IMgr* saveMgr) : assetMgr(assetMgr), saveMgr(saveMgr) {}

    // Creates "ear" and "soundRoot" at the origin, persistent, unless they exist.
    void Init() override;
    bool IsInited() override;
    bool CanSkip() override { return false; }
    // Destroys "ear" and "soundRoot".
    void Dispose() override;

    AssetManager* assetMgr = nullptr;
    IMgr* saveMgr = nullptr;
    engine::Ref<engine::SceneObject> ear;
    engine::Ref<engine::SceneObject> soundRoot;
};

}  // namespace Kestrel
