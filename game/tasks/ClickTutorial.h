// A pointing step: a round hole in the mask over a floor object or a widget, the hand on it,
// and a wait until a given event is raised with arguments the step accepts.
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/tasks/BaseTutorial.h"

class ClickTutorial : public BaseTutorial {
public:
    ClickTutorial(TutorialPanel* panel, Events evt,
                  std::function<engine::SceneObject*()> getTargetFunc,
                  std::function<bool(const EvtArgs&)> evtFinishFunc, bool isUI,
                  glm::vec3 screenPosition = {}, bool showHand = true);
    ~ClickTutorial() override;

    // Takes the target, puts the panel on top, listens to `evt` and opens the hole (a floor
    // target's hole follows it every frame).
    void Start() override;
    // Dims the whole screen again and stops listening.
    void Exit() override;

    // A floor target's world position 1.5 above its origin, projected by the main camera and
    // taken relative to the screen centre; (0, 0, 0) without the cameras.
    glm::vec3 CountScreenPosition() const;

    Events evt;
    glm::vec3 screenPosition;
    engine::Ref<engine::SceneObject> clickTarget;
    std::function<bool(const EvtArgs&)> evtFinishFunc;
    std::function<engine::SceneObject*()> getTargetFunc;
    bool isUI;
    bool showHand;

private:
    void OnEvt(const EvtArgs& args);
    void OnUpdate();
    void Unhook();
    bool hooked_ = false;
};
