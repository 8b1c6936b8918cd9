/*
 * Moves the camera for a panel and brings it back afterwards. Focus stores the player's view in
 * home_ only if none is held, and records in placed_ where the move will end. Return compares the
 * camera with placed_ to tell whether the player has moved it since.
 */
#include "game/camera/PanelCameraMove.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/TouchCameraController.h"

engine::TouchCameraController* PanelCameraMove::Controller() {
    return sceneObject().GetComponent<engine::TouchCameraController>();
}

void PanelCameraMove::Focus(const glm::vec3& subject) {
    engine::TouchCameraController* controller = Controller();
    if (!controller) return;
    if (!home_) home_ = controller->FocusPoint();
    glm::vec3 up = controller->transform().up();
    up.y = 0;
    // The flattened up vector is not rescaled, so the shift depends on pitch: the full 5 units
    // looking straight down, 2.5 at 30 degrees below the horizon.
    const glm::vec3 point = subject - up * kFocusBack;
    placed_ = controller->PositionFor(point);
    controller->FocusOn(point, kFocusSeconds);
}

void PanelCameraMove::Return() {
    engine::TouchCameraController* controller = Controller();
    if (!controller || !home_) return;
    // While a focus move is running the camera is naturally away from placed_, so distance counts
    // only once it has ended.
    const bool movedByPlayer = !controller->isFocusing() &&
                               glm::distance(controller->transform().position(), placed_) > 0.01f;
    if (movedByPlayer) {
        home_.reset();
        return;
    }
    // The place is kept until the camera is back: a panel opened on the way moves it again from
    // the same place.
    controller->FocusOn(*home_, kReturnSeconds, [this] { home_.reset(); });
    placed_ = controller->PositionFor(*home_);
}

PanelCameraMove* PanelCameraMove::Find() {
    return engine::World::Get().FindObjectOfType<PanelCameraMove>();
}

void PanelCameraMove::RegisterContentType() {
    engine::ComponentRegistry::Register<PanelCameraMove>("PanelCameraMove");
}
