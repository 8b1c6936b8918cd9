// What the UI event system tells gestures: whether a screen point is over a graphic that
// catches touches.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class IUiHitTest {
public:
    virtual ~IUiHitTest() = default;
    // True when the topmost graphic under `screen` (pixels, origin top left) catches touches.
    virtual bool IsOverCatchingGraphic(const glm::vec2& screen) const = 0;
};

}  // namespace engine
