// Base of everything a tap on the floor can reach: the object goes on the layer the tap ray
// looks at, and CameraClickEvent calls ColliderCB on the nearest one hit.
//
// Content type "Click" (and every subclass): no fields of its own. The object needs a collider
// of its own, or it can never be hit.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class Click : public engine::Component {
public:
    // The layer the object is put on, which the tap ray is cast against.
    static constexpr const char* kLayerName = "Raycast";

    std::string Layer = kLayerName;

    // The object was tapped; `tra` is the tapped object's transform. The base does nothing.
    virtual void ColliderCB(engine::Transform& tra);

    static void RegisterContentType();

protected:
    // Warns once when the object has no collider, then moves it onto the tap layer.
    void Awake() override;
};
