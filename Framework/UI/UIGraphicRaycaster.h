// The raycaster the UI manager puts on every panel's canvas, with the blocking mask it sets.
#pragma once

#include <cstdint>

#include "engine/ui/GraphicRaycaster.h"

namespace Kestrel {

class UIGraphicRaycaster : public engine::GraphicRaycaster {
public:
    void SetLayerMask(std::uint32_t m) { blockingMask = m; }
};

}  // namespace Kestrel
