// The start-up road from the boot scene to the first frame of play.
#include "game/scene/Boot.h"

#include "Framework/Audio/AudioManager.h"
#include "Framework/Core/Mgr.h"
#include "Framework/FrameworkComponents.h"
#include "Framework/Protos/StaticProtoDataManager.h"
#include "Framework/Save/SaveManager.h"
#include "engine/content/SceneLoading.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GameComponents.h"
#include "game/data/DicStatic.h"
#include "game/scene/BaseGameScene.h"
#include "game/scene/SceneStatic.h"
#include "game/state/DataStatic.h"
#include "game/state/SettingInfo.h"

namespace {
struct State {
    int worldId = 0;
    bool inPlay = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void Boot::Start() {
    Kestrel::RegisterFrameworkComponents();
    RegisterGameComponents();
    engine::SceneLoading::LoadScene("S0", false);
}

std::string Boot::SceneNameFor(int worldId) {
    if (worldId == 2) return "S2";
    if (worldId == 1) return "S1";
    return "";
}

void Boot::OnManagersReady() {
    if (Mgr::protoMgr) DicStatic::Init(*Mgr::protoMgr);
    if (Mgr::audioMgr) {
        Mgr::audioMgr->readSettings = [] {
            const SettingInfo s = Kestrel::SaveManager::Load<SettingInfo>();
            return Kestrel::AudioManager::Switches{s.sound, s.bgm};
        };
    }
    DataStatic::Init();
    S().worldId = DataStatic::player.GetWorldID();
    const std::string sceneName = SceneNameFor(S().worldId);
    if (sceneName.empty()) {
        // The empty name still goes to the scene change, which refuses it; the run stops here
        // with the cause named.
        engine::Application::Fail("Boot stopped: the saved world id " +
                                  std::to_string(S().worldId) +
                                  " names no scene (world 1 plays S1, world 2 plays S2)");
    }
    SceneStatic::ChangeTo(sceneName, &Boot::OnSceneLoaded);
}

void Boot::OnSceneLoaded() {
    auto scenes = engine::World::Get().FindObjectsOfType<BaseGameScene>();
    if (scenes.empty()) {
        engine::Application::Fail("Scene \"" + CurrentSceneName() +
                                  "\" has no BaseGameScene root to start");
        return;
    }
    if (scenes.size() > 1) {
        engine::Log::Error("Scene \"" + CurrentSceneName() +
                           "\" has more than one BaseGameScene; the first is started");
    }
    // A scene that cannot start (its task chain throws on a bad record, say) would leave the game
    // running without it and the loading panel up: the boot fails, naming the scene and cause.
    try {
        scenes.front()->Init();
    } catch (const std::exception& error) {
        engine::Application::Fail("Scene \"" + CurrentSceneName() +
                                  "\" failed to start: " + error.what());
        return;
    }
    S().inPlay = true;
}

int Boot::WorldId() {
    return S().worldId;
}

std::string Boot::CurrentSceneName() {
    return engine::World::Get().ActiveScene().name();
}

bool Boot::IsInPlay() {
    return S().inPlay;
}

void Boot::Reset() {
    S() = State{};
}
