// A quadratic Bezier curve in 3D travelled in a fixed time.
#include "game/util/Bezier.h"

#include <algorithm>

glm::vec3 Bezier::GetPointAt(float sec) const {
    if (!(m_time > 0)) return m_end;
    const float t = std::clamp(sec / m_time, 0.0f, 1.0f);
    if (t >= 1.0f) return m_end;  // exactly, without rounding in the blend
    const glm::vec3 a = m_start + t * (m_middle - m_start);
    const glm::vec3 b = m_middle + t * (m_end - m_middle);
    return a + t * (b - a);
}
