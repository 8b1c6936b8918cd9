/*
 * Ends a camera step either on an event or by a countdown. Start lifts the mask and hooks both the
 * event and the frame update; OnEvt or OnUpdate then sets isFinish. Exit and the destructor both
 * go through Unhook.
 */
#include "game/tasks/CamFollowTutorial.h"

#include "Framework/Core/SupportBehavior.h"
#include "engine/core/Time.h"
#include "game/tasks/TutorialPanel.h"

CamFollowTutorial::CamFollowTutorial(TutorialPanel* owner, engine::SceneObject* followed,
                                     engine::SceneObject* cam, Events event, float seconds)
    : target(followed), camera(cam), evt(event), cameraAnimSec(seconds) {
    panel = owner;
}

CamFollowTutorial::~CamFollowTutorial() {
    Unhook();
}

void CamFollowTutorial::Start() {
    panel->ShowMask(false, false);
    remaining_ = cameraAnimSec;
    if (SupportBehavior* driver = SupportBehavior::inst())
        driver->m_onUpdate.Add(engine::Bind(this, &CamFollowTutorial::OnUpdate));
    EvtDispatcher::AddListener(evt, engine::Bind(this, &CamFollowTutorial::OnEvt));
    hooked_ = true;
}

void CamFollowTutorial::Exit() {
    Unhook();
}

void CamFollowTutorial::Unhook() {
    if (!hooked_) return;
    // Cleared at once, so the destructor's call after Exit does nothing.
    hooked_ = false;
    EvtDispatcher::RemoveListener(evt, engine::Bind(this, &CamFollowTutorial::OnEvt));
    if (SupportBehavior::Exists())
        SupportBehavior::inst()->m_onUpdate.Remove(
            engine::Bind(this, &CamFollowTutorial::OnUpdate));
}

void CamFollowTutorial::OnEvt(const EvtArgs&) {
    isFinish = true;
}

void CamFollowTutorial::OnUpdate() {
    // The countdown runs only when no event was given. With 2 seconds and frames of 0.5, the
    // fourth update brings the rest to 0 and finishes the step.
    if (evt != Events::None) return;
    remaining_ -= engine::Time::deltaTime();
    if (remaining_ <= 0) isFinish = true;
}
