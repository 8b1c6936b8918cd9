// A row of tab buttons: the chosen one takes selectColor and shows its tab, the others take
// unSelectColor and hide theirs. Content type "TabColorAreaCom": {"selectColor",
// "unSelectColor", "buttons": [paths], "tabs": [paths], "currentIndex"}.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class TabColorAreaCom : public engine::Component {
public:
    glm::vec4 selectColor{1, 1, 1, 1};
    glm::vec4 unSelectColor{0.6f, 0.6f, 0.6f, 1};
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::SceneObject>> tabs;
    int currentIndex = 0;

    void OnClickButton(int i);
    void RefreshColors();

    static void RegisterContentType();

protected:
    void Start() override;
};
