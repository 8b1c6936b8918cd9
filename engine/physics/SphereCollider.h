// A sphere collider or trigger volume on a scene object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // scaled by the largest axis of the object's scale

    ColliderShape Shape() const override { return ColliderShape::Sphere(radius); }
};

}  // namespace engine
