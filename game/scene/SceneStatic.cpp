// The game's scene change.
#include "game/scene/SceneStatic.h"

#include "Framework/Core/Mgr.h"
#include "Framework/Scene/SceneManager.h"
#include "engine/core/Application.h"
#include "game/scene/LoadingPanel.h"

void SceneStatic::ChangeTo(const std::string& sceneName, std::function<void()> cb) {
    Kestrel::SceneData data;
    data.sceneNames.push_back(sceneName);
    // Owns the callback, because loading can end after ChangeTo has returned.
    auto finish = [cb = std::move(cb)] {
        // The callback runs while the panel is still up, so the work it does to start the scene
        // stays behind the loading screen.
        if (cb) cb();
        LoadingPanel::CloseOpen();
    };
    // Opened before the load starts, so that progress reports find a panel to fill.
    LoadingPanel::Open();
    if (!Mgr::sceneMgr) {
        engine::Application::Fail("Scene change to \"" + sceneName + "\": no scene manager");
        return;
    }
    Mgr::sceneMgr->ChangeScene(
        data, &LoadingPanel::ReportProgress, finish, MIN_LOADING_SEC,
        [sceneName](const std::string& error) {
            engine::Application::Fail("Scene change to \"" + sceneName + "\" failed: " + error);
        });
}
