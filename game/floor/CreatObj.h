// A grid of slots for stacked goods: z first, then x, then layers upwards.
//
// Content type "CreatObj": {"XNum", "ZNum", "YNum", "XOffset", "ZOffset", "YOffset",
// "EulerAngles", "obj"}.
#pragma once

#include <glm/vec3.hpp>
#include <string>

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
    // The template that Creat lays out in every slot (a name under assets/Templates).
    std::string obj;

    glm::vec3 GetPos(int index) const;
    float GetEulerAngles() const { return EulerAngles; }

    // Authoring aids, not called in play. Creat replaces the children with one instance of `obj`
    // per slot (layer by layer, x, then z innermost), named after the template's root with a
    // running number from 1, turned EulerAngles degrees about the vertical axis; with no `obj` it
    // logs "obj == null" and changes nothing. Clean destroys every child (at the end of the frame).
    void Creat();
    void Clean();

    static void RegisterContentType();

protected:
    // The markers are an authoring aid and never show in play.
    void Awake() override { sceneObject().SetActive(false); }
};
