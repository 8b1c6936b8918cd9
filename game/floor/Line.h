// A walking route: the Point components of its children, in child order, read at start.
//
// Content type "Line": {"m_Color": [r, g, b, a]} (the colour an editor draws the route in).
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"

class Point;

class Line : public engine::Component {
public:
    glm::vec4 m_Color{1.0f};
    std::vector<Point*> m_Points;

    std::vector<glm::vec3> GetLinePoints() const;
    // Each point's RandomPosition, in order.
    std::vector<glm::vec3> GetLineRandomPoints() const;

    static void RegisterContentType();

protected:
    void Start() override;
};
