// A quadratic Bezier curve in 3D travelled in a fixed time.
#pragma once

#include <glm/vec3.hpp>

class Bezier {
public:
    Bezier(const glm::vec3& start, const glm::vec3& end, const glm::vec3& middle, float time)
        : m_middle(middle), m_start(start), m_end(end), m_time(time) {}

    // The point `sec` seconds after the start: the start at 0 or before, the end at m_time or
    // after. A curve of no duration is at its end at once.
    glm::vec3 GetPointAt(float sec) const;

    glm::vec3 m_middle;  // the control point
    glm::vec3 m_start;
    glm::vec3 m_end;
    float m_time;  // seconds for the whole curve
};
