// Turns a moving object to face the way it moved since the last frame (horizontal plane only).
//
// Content type "LookatFrontCom": {}.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class LookatFrontCom : public engine::Component {
public:
    glm::vec3 lastPos{0.0f};

    static void RegisterContentType();

protected:
    void OnEnable() override;
    void Update() override;
};
