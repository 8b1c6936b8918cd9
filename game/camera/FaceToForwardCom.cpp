// Turns a moving object along the direction of its movement.
#include "game/camera/FaceToForwardCom.h"

#include <glm/geometric.hpp>

#include "engine/content/ComponentRegistry.h"
#include "game/util/SceneObjectExtension.h"

void FaceToForwardCom::Update() {
    const glm::vec3 pos = transform().position();
    const glm::vec3 moved = pos - lasPos;
    // The zero vector marks the first frame; an unchanged position has no direction to face.
    if (lasPos != glm::vec3(0.0f) && glm::dot(moved, moved) > 0.0f) {
        SceneObjectExtension::LookAtXZ(transform(), pos + glm::normalize(moved));
    }
    lasPos = pos;
}

void FaceToForwardCom::RegisterContentType() {
    engine::ComponentRegistry::Register<FaceToForwardCom>("FaceToForwardCom");
}
