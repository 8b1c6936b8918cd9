// The short hop of a box into a vehicle: a 0.5 s Catmull-Rom arc through the raised midpoint
// to its slot, ending parented to the holder's "StartPoint" at the slot with the grid's yaw.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"

class GoodsHop {
public:
    static constexpr float kSeconds = 0.5f;
    static constexpr float kRise = 1.0f;

    // Starts the hop of `box` to local slot `slot` of `startPoint`, turned `yawDegrees`.
    static void Start(engine::Transform& box, engine::SceneObject& startPoint, glm::vec3 slot,
                      float yawDegrees);
};
