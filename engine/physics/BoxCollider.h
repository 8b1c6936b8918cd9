// A box collider or trigger volume on a scene object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};  // full size in the object's local space, before its scale

    ColliderShape Shape() const override { return ColliderShape::Box(size * 0.5f); }
};

}  // namespace engine
