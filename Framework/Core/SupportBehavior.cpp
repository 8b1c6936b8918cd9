// The persistent per-frame driver.
#include "Framework/Core/SupportBehavior.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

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
    m_onUpdate.Run();
    CountDown(true, engine::Time::unscaledDeltaTime());
}

void SupportBehavior::FixedUpdate() {
    m_onFixedUpdate.Run();
    CountDown(false, engine::Time::deltaTime());
}

void SupportBehavior::LateUpdate() {
    m_onLateUpdate.Run();
}

void SupportBehavior::AddCbAfter(float s, engine::Action cb, bool unscaleTime) {
    m_cbs.push_back(SupportTask{std::move(cb), s, unscaleTime});
}

void SupportBehavior::RemoveCb(const engine::Action& cb) {
    for (auto i = static_cast<std::ptrdiff_t>(m_cbs.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(m_cbs.size())) continue;
        if (m_cbs[static_cast<std::size_t>(i)].m_cb == cb) {
            m_cbs.erase(m_cbs.begin() + i);
        }
    }
}

void SupportBehavior::CountDown(bool real, float delta) {
    for (auto i = static_cast<std::ptrdiff_t>(m_cbs.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(m_cbs.size())) continue;
        SupportTask& task = m_cbs[static_cast<std::size_t>(i)];
        if (task.m_unTimeScale != real) continue;
        task.m_duration -= delta;
        if (task.m_duration > 0) continue;
        engine::Action cb = std::move(task.m_cb);
        m_cbs.erase(m_cbs.begin() + i);
        RemoveCb(cb);
        if (cb) cb();
    }
}
