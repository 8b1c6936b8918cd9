// The camera a screen-space canvas is drawn with: UI world space is screen pixels (origin bottom
// left), so it maps points between UI world space and the screen (origin top left).
//
// Content type "UiCamera": {"orthographicSize", "depth", "cullingMask": [layer names]}.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class UiCamera : public Component {
public:
    float orthographicSize = 5.0f;
    float depth = 100.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool clearDepthOnly = true;

    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec2& screen) const;

    static void RegisterContentType();
};

}  // namespace engine
