// A waypoint of a walking route: its position, and a random spot around it on the floor.
//
// Content type "Point": {"MaxRandomValue", "IsShowIcon"}.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class Point : public engine::Component {
public:
    // Half the side of the square RandomPosition draws from; set at creation to the larger of
    // MaxRandomValue and 0.5 m.
    float RandomValue = 0.5f;
    float MaxRandomValue = 0.0f;
    // Whether an editor marks the point with an icon; play ignores it.
    bool IsShowIcon = false;

    glm::vec3 Position() const;
    // Position plus independent uniform offsets in [-RandomValue, RandomValue] on x and z, drawn
    // from the game's random source; y unchanged.
    glm::vec3 RandomPosition() const;

    static void RegisterContentType();

protected:
    void Awake() override;
};
