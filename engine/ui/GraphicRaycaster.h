// Lets the event system hit the graphics of its canvas. A canvas without one (and without one
// on a canvas above it) shows but catches nothing.
//
// Content type "GraphicRaycaster": {"ignoreReversedGraphics", "blockingMask": [layer names]}.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {
public:
    // Graphics turned away from the viewer (mirrored, or rotated past 90 degrees) are not hit.
    bool ignoreReversedGraphics = true;
    // Layers of 3D objects that would stand in front of the UI; kept for the UI manager's
    // settings, the screen-space UI is never behind anything.
    std::uint32_t blockingMask = 0;

    static void RegisterContentType();
};

}  // namespace engine
