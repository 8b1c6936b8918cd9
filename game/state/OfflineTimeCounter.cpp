#include "game/state/OfflineTimeCounter.h"

#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/state/DataStatic.h"
#include "game/state/PlayerStatic.h"

OfflineTimeCounter* OfflineTimeCounter::inst = nullptr;

void OfflineTimeCounter::Init() {
    if (inst) return;
    auto* object = engine::SceneObject::Create("OfflineTimeCounter");
    engine::DontDestroyOnLoad(object);
    inst = object->AddComponent<OfflineTimeCounter>();
}

void OfflineTimeCounter::Awake() {
    engine::Application::AddFocusListener(
        engine::Delegate<void(bool)>(this, &OfflineTimeCounter::OnFocus));
    engine::Application::AddQuitListener(engine::Action(this, &OfflineTimeCounter::OnQuit));
}

void OfflineTimeCounter::Start() {
    MeasureOfflineTime();
}

void OfflineTimeCounter::OnDestroy() {
    engine::Application::RemoveFocusListener(
        engine::Delegate<void(bool)>(this, &OfflineTimeCounter::OnFocus));
    engine::Application::RemoveQuitListener(engine::Action(this, &OfflineTimeCounter::OnQuit));
    if (inst == this) inst = nullptr;
}

void OfflineTimeCounter::OnFocus(bool focused) {
    if (focused) {
        MeasureOfflineTime();
    } else {
        SaveOnLeave();
    }
}

void OfflineTimeCounter::OnQuit() {
    SaveOnLeave();
    sceneObject().SetActive(false);
}

void OfflineTimeCounter::SaveOnLeave() {
    try {
        PlayerStatic::RecordLastLeaveGame();
        if (DataStatic::IsInit) DataStatic::AutoSave();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Saving on leave failed: ") + error.what());
    }
}

void OfflineTimeCounter::MeasureOfflineTime() {
    lastOfflineMins = PlayerStatic::GetOfflineMins();
    engine::Log::Info("Offline for " + std::to_string(lastOfflineMins) + " min");
}
