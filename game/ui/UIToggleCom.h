// A sliding on/off switch: a click on its button flips it; the knob slides and the background
// changes colour over 0.3 s (at once when immediate), then toggleCallback hears the new state.
//
// Content type "UIToggleCom": {"button" (knob path), "bgImg" (image path), "btn" (button path,
// default own), "disable", "enable" (colours), "disableVec", "enableVec" ([x, y] knob
// positions), "isEnable"}.
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

class UIToggleCom : public engine::Component {
public:
    engine::Ref<engine::SceneObject> button;
    engine::Ref<engine::Image> bgImg;
    glm::vec4 disable{0.6f, 0.6f, 0.6f, 1}, enable{0.3f, 0.69f, 0.31f, 1};
    glm::vec3 disableVec{-30, 0, 0}, enableVec{30, 0, 0};
    bool isEnable = true;
    engine::Ref<engine::Button> btn;
    std::function<void(bool)> toggleCallback;

    void SetEnable(bool flag, bool immediate);
    void Toggle();
    void Refresh(bool immediate);

    static void RegisterContentType();

protected:
    void Start() override;
    void OnDestroy() override;
};
