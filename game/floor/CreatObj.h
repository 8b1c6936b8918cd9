// A grid of slots for stacked goods: z first, then x, then layers upwards.
//
// Content type "CreatObj": {"XNum", "ZNum", "YNum", "XOffset", "ZOffset", "YOffset",
// "EulerAngles"}.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class CreatObj : public engine::Component {
public:
    int XNum = 1;
    int ZNum = 1;
    int YNum = 1;
    float XOffset = 0;
    float ZOffset = 0;
    float YOffset = 0;
    // Rotation of stacked goods about the vertical axis, degrees.
    float EulerAngles = 0;

    glm::vec3 GetPos(int index) const;
    float GetEulerAngles() const { return EulerAngles; }

    static void RegisterContentType();

protected:
    // The markers are an authoring aid and never show in play.
    void Awake() override { sceneObject().SetActive(false); }
};
