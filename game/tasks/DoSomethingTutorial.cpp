/*
 * Hands a delayed call of Run to the support behaviour, and Run finishes the step.
 */
#include "game/tasks/DoSomethingTutorial.h"

#include "Framework/Core/SupportBehavior.h"

DoSomethingTutorial::DoSomethingTutorial(TutorialPanel* owner, std::function<void()> cb,
                                         float delay)
    : callback(std::move(cb)), delaySec(delay) {
    panel = owner;
}

DoSomethingTutorial::~DoSomethingTutorial() {
    // The queued call is bound to this object, so it is removed in case the step is destroyed
    // before the delay ends.
    if (SupportBehavior::Exists())
        SupportBehavior::inst()->RemoveCb(engine::Bind(this, &DoSomethingTutorial::Run));
}

void DoSomethingTutorial::Start() {
    if (SupportBehavior* driver = SupportBehavior::inst()) {
        driver->AddCbAfter(delaySec, engine::Bind(this, &DoSomethingTutorial::Run), true);
    }
}

void DoSomethingTutorial::Run() {
    if (callback) callback();
    // Set last, so the step does not count as finished until the callback has returned.
    isFinish = true;
}
