// Turns a moving object along the unit direction of its movement since the last frame
// (horizontal plane only); a frame without movement keeps its facing.
//
// Content type "FaceToForwardCom": {}.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class FaceToForwardCom : public engine::Component {
public:
    glm::vec3 lasPos{0.0f};

    static void RegisterContentType();

protected:
    void Update() override;
};
