// Camera moves made for a panel: a machine panel or a plot's manager panel brings its subject into
// view, and when the panel closes the camera eases back to where the player had it, so the next
// tap lands where the player expects. Sits on the camera rig, beside its TouchCameraController.
//
// The place to go back to is the view before the first panel move since the last return: a
// panel that moves the camera again (another tab, another machine) keeps it. A player who drags
// or zooms while the panel is open has chosen a new place, and the camera stays there.
//
// Content type "PanelCameraMove": no fields.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Component.h"

namespace engine {
class TouchCameraController;
}

class PanelCameraMove : public engine::Component {
public:
    static constexpr float kFocusSeconds = 0.5f;
    static constexpr float kReturnSeconds = 0.4f;
    // How far the centre of the view stays before the subject, along the camera's heading on the
    // ground, so the subject sits above the panel.
    static constexpr float kFocusBack = 5.0f;

    // Brings the floor point `subject` into view over kFocusSeconds of game time.
    void Focus(const glm::vec3& subject);
    // Eases back over kReturnSeconds to the view before the panel's moves; nothing when there is
    // none or the player has moved the camera since.
    void Return();
    // True while a place to go back to is remembered.
    bool remembersPlace() const { return home_.has_value(); }

    // The one on the scene's camera rig, or null.
    static PanelCameraMove* Find();
    static void RegisterContentType();

private:
    engine::TouchCameraController* Controller();

    std::optional<glm::vec3> home_;  // the centre of the player's view
    glm::vec3 placed_{0.0f};         // where the last panel move leaves the camera
};
