// A camera step: no dimming while the camera shows a target, until an event is raised or, with
// no event, for a given number of seconds.
#pragma once

#include <glm/glm.hpp>

#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/tasks/BaseTutorial.h"

class CamFollowTutorial : public BaseTutorial {
public:
    CamFollowTutorial(TutorialPanel* panel, engine::SceneObject* target,
                      engine::SceneObject* camera, Events evt, float cameraAnimSec);
    ~CamFollowTutorial() override;
    void Start() override;
    void Exit() override;

    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> camera;
    Events evt;
    // Kept for the camera rig; the step itself does not move the camera.
    glm::vec3 cameraOffset{-30, 40, -30};
    glm::vec3 cameraAngle{40, 45, 0};
    float cameraSize = 25;
    float cameraAnimSec;

private:
    void OnEvt(const EvtArgs& args);
    void OnUpdate();
    void Unhook();
    float remaining_ = 0;
    bool hooked_ = false;
};
