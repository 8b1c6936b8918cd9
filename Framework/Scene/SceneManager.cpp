// Scene changes behind a loading routine.
#include "Framework/Scene/SceneManager.h"

#include <exception>
#include <stdexcept>

#include "Framework/Asset/ICacheManager.h"
#include "Framework/Core/SupportBehavior.h"
#include "engine/content/SceneLoading.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Kestrel {

namespace {

// Starts one load and turns a refused start into an error the routine reports.
std::shared_ptr<engine::SceneLoadOperation> StartLoad(const std::string& name, bool additive,
                                                      std::string& error) {
    try {
        return engine::SceneLoading::LoadSceneAsync(name, additive);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

void SceneManager::ChangeScene(const std::string& scene, ProgressCallback progressCb,
                               FinishCallback finishCb, float minSec) {
    SceneData data;
    data.sceneNames.push_back(scene);
    // No failCb is passed here, so a failed load started by scene name shows up only in the error
    // log.
    ChangeScene(data, std::move(progressCb), std::move(finishCb), minSec);
}

void SceneManager::ChangeScene(const std::vector<std::string>& scenes, ProgressCallback progressCb,
                               FinishCallback finishCb, float minSec) {
    SceneData data;
    data.sceneNames = scenes;
    ChangeScene(data, std::move(progressCb), std::move(finishCb), minSec);
}

void SceneManager::ChangeScene(const SceneData& scene, ProgressCallback progressCb,
                               FinishCallback finishCb, float minSec, FailCallback failCb) {
    SupportBehavior* driver = SupportBehavior::inst();
    // Without a driver to run the routine, the request is dropped and no callback is called.
    if (!driver) return;
    driver->StartRoutine(
        LoadRoutine(scene, std::move(progressCb), std::move(finishCb), minSec, std::move(failCb)));
}

void SceneManager::AddPreLoadAssets(const SceneData& scene) {
    if (!cacheMgr) return;
    cacheMgr->PreLoadAssetBundle({{eAssetType::Audio, scene.requireAudios},
                                  {eAssetType::Template, scene.requireTemplates},
                                  {eAssetType::UI, scene.requireUIs}});
}

// The scene data and callbacks are taken by value because the routine outlives the ChangeScene
// call; the lambdas below may capture by reference since they live in the same coroutine frame.
engine::Routine SceneManager::LoadRoutine(SceneData scene, ProgressCallback progressCb,
                                          FinishCallback finishCb, float minSec,
                                          FailCallback failCb) {
    const double startTime = engine::Time::time();
    isLoadingScene = true;
    // Requested before the first scene starts, so assets can load alongside the scenes; the
    // routine waits for them only after the last scene.
    AddPreLoadAssets(scene);
    auto report = [&](float value) {
        if (progressCb) progressCb(value);
    };
    auto fail = [&](const std::string& error) {
        // Cleared before failCb runs, so the callback already sees the change as over.
        isLoadingScene = false;
        engine::Log::Error("Scene change failed: " + error);
        if (failCb) failCb(error);
    };

    const std::size_t count = scene.sceneNames.size();
    // Also keeps the division below from having a zero count.
    if (count == 0) {
        fail("no scene to load");
        co_return;
    }
    const float share = 1.0f / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string error;
        // Only the first scene is loaded non-additively and so replaces what was there; a refused
        // start gives a null op, which skips the wait and leaves its reason in error.
        auto op = StartLoad(scene.sceneNames[i], i > 0, error);
        while (op && !op->isDone && op->error.empty()) {
            // Each scene owns an equal share of the scene part: with two scenes, the second at
            // progress 0.4 gives (0.5 + 0.2) * SCENE_PERCENT.
            report((static_cast<float>(i) * share + op->progress * share) * SCENE_PERCENT);
            co_await engine::NextFixedStep{};
        }
        if (op && !op->error.empty()) error = op->error;
        if (!error.empty()) {
            // Stops at the first failure: later scenes are not started, and those already loaded
            // are not unloaded here.
            fail(error);
            co_return;
        }
    }
    while (cacheMgr && cacheMgr->IsLoadingAsset()) {
        // Asset progress continues from where the scene part ends, hence the SCENE_PERCENT offset.
        report(cacheMgr->GetLoadingProgress() * CACHE_PERCENT + SCENE_PERCENT);
        co_await engine::NextFixedStep{};
    }
    // Counts from the start of the routine, so loading time is included: with minSec 2 and a load
    // of 1.5 seconds, about 0.5 remain. No progress is reported during this wait, so finishCb, not
    // a progress value, marks the end.
    while (engine::Time::time() - startTime < minSec) {
        co_await engine::NextFixedStep{};
    }
    isLoadingScene = false;
    if (finishCb) finishCb();
}

}  // namespace Kestrel
