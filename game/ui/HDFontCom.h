// Draws a text at a larger font size and scales it back down, so it stays sharp when magnified;
// its direct children keep their places. Content type "HDFontCom".
#pragma once

#include <glm/glm.hpp>
#include <map>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class HDFontCom : public engine::Component {
public:
    int originSize = 0;
    glm::vec3 scale{1, 1, 1};
    glm::vec3 rectTransform{1, 1, 1};  // the recorded size (x, y)
    float HDPlus = 1;
    engine::Text* txt = nullptr;
    std::map<engine::SceneObject*, glm::vec3> scales, positions;

    void Record();
    void MakeHD(float plus);
    void OnReset();

    static void RegisterContentType();
};
