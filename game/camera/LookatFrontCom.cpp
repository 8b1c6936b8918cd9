// Turns a moving object to face the way it moved.
#include "game/camera/LookatFrontCom.h"

#include "engine/content/ComponentRegistry.h"
#include "game/util/SceneObjectExtension.h"

void LookatFrontCom::OnEnable() {
    // A pooled object comes back somewhere else: its first frame is not a move.
    lastPos = transform().position();
}

void LookatFrontCom::Update() {
    const glm::vec3 pos = transform().position();
    if (pos != lastPos) SceneObjectExtension::LookAtXZ(transform(), pos + (pos - lastPos));
    lastPos = pos;
}

void LookatFrontCom::RegisterContentType() {
    engine::ComponentRegistry::Register<LookatFrontCom>("LookatFrontCom");
}
