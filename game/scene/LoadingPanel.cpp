// The loading screen of scene changes.
#include "game/scene/LoadingPanel.h"

namespace {
struct State {
    engine::Ref<engine::SceneObject> object;
    float progress = 0;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void LoadingPanel::Open() {
    if (!S().object) {
        engine::SceneObject* object = engine::SceneObject::Create("LoadingPanel");
        engine::DontDestroyOnLoad(object);
        S().object = object;
    }
    S().progress = 0;
}

void LoadingPanel::SetProgress(float t) {
    S().progress = t;
}

void LoadingPanel::Close() {
    if (S().object) engine::Destroy(S().object.get());
    S().object.reset();
}

bool LoadingPanel::IsOpen() {
    return S().object && !S().object->IsPendingDestroy();
}

float LoadingPanel::progress() {
    return S().progress;
}

void LoadingPanel::Reset() {
    S() = State{};
}
