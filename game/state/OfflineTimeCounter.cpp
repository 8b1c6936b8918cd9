/*
 * Bridges the engine's focus and quit notices to the stored player record. Losing focus or
 * quitting writes the leave time and then autosaves; starting or regaining focus reads that time
 * back and turns it into minutes away. The two halves meet in storage through PlayerStatic, not in
 * a member, so the measurement still works after the process was stopped and started again.
 */
#include "game/state/OfflineTimeCounter.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/state/DataStatic.h"
#include "game/state/PlayerStatic.h"
#include "game/state/SaveFailureReport.h"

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

// The delegates are built from the same object and methods as in Awake, so that the listeners
// registered there are the ones removed.
void OfflineTimeCounter::OnDestroy() {
    engine::Application::RemoveFocusListener(
        engine::Delegate<void(bool)>(this, &OfflineTimeCounter::OnFocus));
    engine::Application::RemoveQuitListener(engine::Action(this, &OfflineTimeCounter::OnQuit));
    // A second instance being destroyed must not clear the pointer to the first.
    if (inst == this) inst = nullptr;
}

void OfflineTimeCounter::OnFocus(bool focused) {
    if (focused) {
        MeasureOfflineTime();
    } else if (auto problem = SaveOnLeave()) {
        engine::Log::Error("Saving on leave failed: " + *problem);
    }
}

void OfflineTimeCounter::OnQuit() {
    // Progress since the last autosave is lost when this save fails: the run did not do its job.
    if (auto problem = SaveOnLeave()) {
        engine::Application::Fail("The save on quit failed: " + *problem);
    }
    sceneObject().SetActive(false);
}

std::optional<std::string> OfflineTimeCounter::SaveOnLeave() {
    try {
        // Stored at once, so the leave time is already kept if the autosave below throws.
        PlayerStatic::RecordLastLeaveGame();
        // Before the boot has finished there is no session to save, and the leave time alone is
        // recorded.
        if (DataStatic::IsInit) DataStatic::AutoSave();
        return std::nullopt;
    } catch (const std::exception& error) {
        DataStatic::saveFailures.CountFailure();
        return SaveFailureReport::Describe(error.what());
    }
}

void OfflineTimeCounter::MeasureOfflineTime() {
    lastOfflineMins = PlayerStatic::GetOfflineMins();
    engine::Log::Info("Offline for " + std::to_string(lastOfflineMins) + " min");
}
