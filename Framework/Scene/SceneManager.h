// Scene changes: asynchronous loads polled each fixed step, asset preloading, a minimum time.
#pragma once

#include <string>

#include "Framework/Core/IMgr.h"
#include "Framework/Scene/ISceneManager.h"
#include "engine/core/Routine.h"

namespace Kestrel {

class ICacheManager;

class SceneManager : public IMgr, public ISceneManager {
public:
    // Shares of the progress bar given to scene loading and to asset caching.
    static constexpr float SCENE_PERCENT = 0.7f;
    static constexpr float CACHE_PERCENT = 0.3f;

    // `cacheMgr` preloads the scenes' assets; not owned, may be null (nothing is preloaded).
    explicit SceneManager(ICacheManager* cacheMgr) : cacheMgr(cacheMgr) {}

    void Init() override {}
    bool IsInited() override { return true; }
    bool CanSkip() override { return false; }
    void Dispose() override {}

    void ChangeScene(const std::string& scene, ProgressCallback progressCb, FinishCallback finishCb,
                     float minSec) override;
    void ChangeScene(const std::vector<std::string>& scenes, ProgressCallback progressCb,
                     FinishCallback finishCb, float minSec) override;
    // Runs the loading routine on the per-frame driver, one step per fixed step: the first scene
    // replaces everything, the rest are added, the cache preloads, and the change lasts at least
    // minSec seconds of game time before finishCb runs. Progress is reported while a step waits:
    // scene loads fill 0 to 0.7, the cache 0.7 to 1. A scene that cannot be loaded (an empty list,
    // an unknown name) ends the routine: failCb gets the error and finishCb never runs.
    void ChangeScene(const SceneData& scene, ProgressCallback progressCb, FinishCallback finishCb,
                     float minSec, FailCallback failCb = {}) override;
    // Hands the scene's asset lists to the cache in one request.
    void AddPreLoadAssets(const SceneData& scene);
    bool IsLoadingScene() override { return isLoadingScene; }

    bool isLoadingScene = false;
    ICacheManager* cacheMgr = nullptr;
    std::string currentScene;

private:
    engine::Routine LoadRoutine(SceneData scene, ProgressCallback progressCb,
                                FinishCallback finishCb, float minSec, FailCallback failCb);
};

}  // namespace Kestrel
