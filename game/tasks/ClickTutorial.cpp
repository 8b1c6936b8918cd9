/*
 * Points the player at a target through a hole in the mask and waits for an accepted event. Start
 * finds the target, places the hole and hooks the event and the frame update. OnUpdate keeps the
 * hole on a floor target, while OnEvt decides whether the step is finished. Exit dims the screen
 * and unhooks.
 */
#include "game/tasks/ClickTutorial.h"

#include "Framework/Core/SupportBehavior.h"
#include "game/tasks/TutorialPanel.h"

ClickTutorial::ClickTutorial(TutorialPanel* owner, Events event,
                             std::function<engine::SceneObject*()> target,
                             std::function<bool(const EvtArgs&)> finish, bool ui,
                             glm::vec3 position, bool hand)
    : evt(event),
      screenPosition(position),
      evtFinishFunc(std::move(finish)),
      getTargetFunc(std::move(target)),
      isUI(ui),
      showHand(hand) {
    panel = owner;
    type = eTutorialType::MaskClickToContinue;
}

ClickTutorial::~ClickTutorial() {
    Unhook();
}

void ClickTutorial::Start() {
    // Looked up here and not in the constructor, so the target need not exist yet when the step is
    // built.
    clickTarget = getTargetFunc ? getTargetFunc() : nullptr;
    // A widget keeps the position given to the constructor; for a floor target that value is
    // overwritten.
    if (!isUI) screenPosition = CountScreenPosition();
    panel->SetTopLayer();
    EvtDispatcher::AddListener(evt, engine::Bind(this, &ClickTutorial::OnEvt));
    if (clickTarget) panel->SetPermeateTarget(clickTarget.get());
    panel->SetMaskHoleTo(screenPosition.x, screenPosition.y, screenPosition.z, showHand);
    if (SupportBehavior* driver = SupportBehavior::inst())
        driver->m_onUpdate.Add(engine::Bind(this, &ClickTutorial::OnUpdate));
    hooked_ = true;
}

void ClickTutorial::Exit() {
    panel->ShowMask(true, false);
    Unhook();
}

void ClickTutorial::Unhook() {
    // Exit and the destructor both come here; the flag lets only the first call after Start remove
    // the listeners.
    if (!hooked_) return;
    hooked_ = false;
    EvtDispatcher::RemoveListener(evt, engine::Bind(this, &ClickTutorial::OnEvt));
    if (SupportBehavior::Exists())
        SupportBehavior::inst()->m_onUpdate.Remove(engine::Bind(this, &ClickTutorial::OnUpdate));
}

void ClickTutorial::OnEvt(const EvtArgs& args) {
    // Without a filter the first event finishes the step; with one, its answer for these arguments
    // is stored.
    isFinish = evtFinishFunc ? evtFinishFunc(args) : true;
}

void ClickTutorial::OnUpdate() {
    // A widget's hole stays where Start put it, and a floor hole keeps its last place once the
    // target is empty.
    if (isUI || !clickTarget) return;
    screenPosition = CountScreenPosition();
    panel->MoveHoleTo(screenPosition.x, screenPosition.y, screenPosition.z);
}

glm::vec3 ClickTutorial::CountScreenPosition() const {
    if (!clickTarget) return {};
    // A target at (2, 0, 3) is projected from (2, 1.5, 3).
    const auto projected =
        panel->ProjectToPanel(clickTarget->transform().position() + glm::vec3(0, 1.5f, 0));
    return projected.value_or(glm::vec3(0));
}
