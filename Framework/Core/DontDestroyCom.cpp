// Keeps its object across scene changes.
#include "Framework/Core/DontDestroyCom.h"

#include "engine/core/SceneObject.h"

void DontDestroyCom::Awake() {
    // Only a root object can move to the persistent scene; a child goes with its root.
    if (!sceneObject().parent()) engine::DontDestroyOnLoad(&sceneObject());
}
