// The persistent per-frame driver.
#include "Framework/Core/SupportBehavior.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

// Gives plain objects access to the engine's frame events through one persistent component. Its
// three event lists are dispatched from the matching engine callbacks, and delayed callbacks are
// counted down after the Update and FixedUpdate lists. Once quit sets appDestroyed, inst() returns
// null instead of creating the object again, so callers have to check the result.
bool SupportBehavior::appDestroyed = false;
engine::Ref<SupportBehavior> SupportBehavior::m_inst;

SupportBehavior* SupportBehavior::inst() {
    if (appDestroyed) return nullptr;
    if (!m_inst) {
        auto* object = engine::SceneObject::Create("SupBehavior");
        m_inst = object->AddComponent<SupportBehavior>();
        engine::DontDestroyOnLoad(object);
    }
    return m_inst.get();
}

bool SupportBehavior::Exists() {
    return !appDestroyed && static_cast<bool>(m_inst);
}

void SupportBehavior::ResetForTests() {
    appDestroyed = false;
    m_inst.reset();
}

void SupportBehavior::Awake() {
    // inst() may already have stored this component before its Awake ran.
    if (m_inst && m_inst != this) return;
    m_inst = this;
    // Only the component that holds m_inst registers, and OnDestroy applies the same test before
    // it unregisters.
    engine::Application::AddQuitListener(engine::Action(&SupportBehavior::OnAppQuit));
}

void SupportBehavior::OnDestroy() {
    if (m_inst == this) {
        engine::Application::RemoveQuitListener(engine::Action(&SupportBehavior::OnAppQuit));
    }
}

void SupportBehavior::OnAppQuit() {
    appDestroyed = true;
}

void SupportBehavior::Update() {
    m_onUpdate.Dispatch();
    // Real-time tasks advance here and game-time tasks in FixedUpdate, so each task is counted by
    // one clock.
    CountDown(true, engine::Time::unscaledDeltaTime());
}

void SupportBehavior::FixedUpdate() {
    m_onFixedUpdate.Dispatch();
    CountDown(false, engine::Time::deltaTime());
}

void SupportBehavior::LateUpdate() {
    m_onLateUpdate.Dispatch();
}

void SupportBehavior::AddCbAfter(float s, engine::Action cb, bool unscaleTime) {
    m_cbs.Add(std::move(cb), SupportTask{s, unscaleTime});
}

void SupportBehavior::RemoveCb(const engine::Action& cb) {
    m_cbs.RemoveAll(cb);
}

void SupportBehavior::CountDown(bool real, float delta) {
    m_cbs.ForEach([&](auto, const engine::Action& cb, SupportTask& task) {
        if (task.m_unTimeScale != real) return;
        task.m_duration -= delta;
        // A task of 0.5 s with steps of 0.25 fires on the second step, when exactly 0 is left.
        if (task.m_duration > 0) return;
        // This task and every other pending one with an equal callback go before the call.
        const engine::Action fire = cb;
        // Removed before the call, so a callback that schedules itself again keeps its new task.
        RemoveCb(fire);
        if (fire) fire();
    });
}
