/*
 * Puts a tappable object on the layer the tap ray tests and gives subclasses the ColliderCB hook
 * to override.
 */
#include "game/camera/Click.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

void Click::ColliderCB(engine::Transform&) {}

void Click::Awake() {
    if (!GetComponent<engine::Collider>()) {
        engine::Log::Error(sceneObject().name() + "没有碰撞体！");
    }
    const int layer = engine::Layers::NameToLayer(Layer);
    if (layer < 0) {
        engine::Log::Error(sceneObject().name() + ": no layer named \"" + Layer + "\"");
        // An unknown layer name leaves the object on its present layer. A missing collider, by
        // contrast, is only logged.
        return;
    }
    sceneObject().layer = layer;
}

void Click::RegisterContentType() {
    engine::ComponentRegistry::Register<Click>("Click");
}
