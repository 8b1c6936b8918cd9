// Clips the graphics below it to its rectangle (scroll views, bars). The graphic on the mask's
// own object is drawn unless showMaskGraphic is off; touches outside the rectangle miss what is
// clipped. Content type "Mask": {"showMaskGraphic"}.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;

    static void RegisterContentType();
};

}  // namespace engine
